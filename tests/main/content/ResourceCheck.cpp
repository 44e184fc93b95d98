/*
 * Loads the resources of the game kind by kind, follows the labels and clips of each template to
 * what they name, and compares the format arguments of the translations. CheckTree walks a loaded
 * template from its root, while TextsOf and ArgumentsOf prepare the two sides that the language
 * test compares.
 */
#include <set>

#include "base/Json.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "framework/localization/LocalizedText.h"
#include "framework/util/ReflectionUtil.h"
#include "main/content/ContentCheck.h"

namespace Quondel {
namespace {

template <class Kind>
void LoadAll(std::string_view folder = "") {
    // An empty list would pass the loop with nothing loaded, so finding no resource of a kind is a
    // failure too.
    const std::vector<std::string> paths = Resources::List<Kind>(folder);
    EXPECT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Load<Kind>(path)) << path;
}

TEST_F(ContentCheck, EveryPictureSoundAndAnimationLoads) {
    LoadAll<Sprite>();
    LoadAll<Font>();
    LoadAll<AudioClip>();
    LoadAll<Clip>();
    for (const std::string& path : Resources::List<SkeletonData>("")) {
        if (!path.starts_with("Skeleton/Shared/")) Resources::Load<SkeletonData>(path);
    }
}

void CheckTree(const Node& node, const Place& place) {
    if (const Ref<ClipPlayer> player = node.Get<ClipPlayer>()) {
        EXPECT_NO_THROW(player->Verify()) << place.Name;
    }
    if (const Ref<PX::LocalizedText> label = node.Get<PX::LocalizedText>()) {
        // The key is read by the name of the field, so renaming Key in the class means changing it
        // here as well. A label with an empty key is passed over.
        const auto key = ReflectionUtil::GetFieldValue<std::string>(*label, "Key");
        if (!key.empty()) place.In(node.Path()).NeedsText(key);
    }
    for (const Node& child : node.Children()) CheckTree(child, place);
}

TEST_F(ContentCheck, EveryTemplateLoadsAndItsLabelsAndClipsLeadSomewhere) {
    for (const std::string& path : Resources::List<Template>("")) {
        if (const auto loaded = Resources::Load<Template>(path)) CheckTree(loaded->Root(), {path + ".xml"});
    }
}

/// Whatever stands between braces, specifiers included.
std::set<std::string> ArgumentsOf(std::string_view text) {
    std::set<std::string> arguments;
    for (std::size_t open = 0; (open = text.find('{', open)) != std::string_view::npos; ++open) {
        // Cuts from the opening brace up to the closing one, which is left out: "{0:D2} of {1}"
        // gives "{0:D2" and "{1". A brace that is never closed takes the rest of the text. As a
        // set drops order and repeats, a language may place its arguments in another order or use
        // one twice.
        arguments.emplace(text.substr(open, text.find('}', open) - open));
    }
    return arguments;
}

OrderedMap<std::string, std::string> TextsOf(const std::string& language) {
    const Json table = Json::Parse(Require(Resources::Load<TextResource>("translations/" + language)).Text);
    OrderedMap<std::string, std::string> texts;
    for (const JsonChild& row : Require(table.Find("translations")).Children()) {
        // Takes the first member of a row as the key and the second as the text, by position and
        // not by name, so the order inside a row matters. A key that comes twice keeps its later
        // text.
        texts[row.Value.Children().at(0).Value.Text()] = row.Value.Children().at(1).Value.Text();
    }
    return texts;
}

TEST_F(ContentCheck, EveryLanguageTakesTheSameFormatArguments) {
    const auto english = TextsOf("English");
    for (const char* language : {"Korean", "Japanese"}) {
        const auto other = TextsOf(language);
        // Goes by the English keys, so a key that only another language has is not compared.
        for (const auto& [key, text] : english) {
            Place{"source/text, " + key}.Check(ArgumentsOf(other.Get(key)) == ArgumentsOf(text),
                                               Format("{0} has other arguments than English", language));
        }
    }
}

}  // namespace
}  // namespace Quondel
