#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "framework/localization/Translations.h"
#include "support/FrameworkTest.h"

namespace Quondel::PX {
namespace {

using enum InGameLanguage;

class TranslationsTest : public FrameworkTest {
protected:
    TranslationsTest() {
        AddTable("English", R"([" Error/Default ", "Failed"], ["silent", "null"], ["blank", ""], ["count", "x{0}"],
                               ["replaced", "old", "new"], ["kept", "old", ""], ["yes", "Yes"])");
        AddTable("Korean", R"(["yes", "네"], ["count", "{0}개"])");
        AddTable("Japanese", R"(["yes", "はい"], ["count", "{0}個"])");
    }

    void AddTable(const std::string& language, const std::string& rows) {
        engine_.AddContent("translations/" + language + ".json", R"({"translations": [)" + rows + "]}");
    }

    static Translations& Texts() { return *Translations::Instance(); }

    static void Choose(InGameLanguage language) {
        Application::SetLanguage(language);
        Texts().LoadData(language);
    }
};

TEST_F(TranslationsTest, LooksKeysUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"error/default", "Failed"}, {"ERROR/DEFAULT", "Failed"}, {"silent", ""}, {"replaced", "new"}, {"kept", "old"},
        {"blank", "fallback"},       {"unknown", "fallback"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Texts().GetTextValue(key, "fallback"), text) << key;
    EXPECT_EQ(Texts().Format("count", 3), "x3");
    EXPECT_EQ(Texts().GetTextValuef("error/{0}", "default"), "Failed");
}

TEST_F(TranslationsTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
    EXPECT_EQ(Texts().GetTextValue("No/Such"), "No/Such");
    Texts().GetTextValue("No/Such");
    ExpectError("No/Such");
}

TEST_F(TranslationsTest, ABrokenOrMissingTableIsNamedAndKeepsTheOldTexts) {
    AddTable("Korean", R"(["yes", "네"], ["half"])");
    AddTable("Japanese", "[");
    int updates = 0;
    Texts().OnUpdated.Add([&] { ++updates; });
    Texts().LoadData(English);

    const std::pair<InGameLanguage, const char*> cases[] = {
        {Korean, "error!! "}, {Japanese, "Parsing error!!"}, {ChineseTraditional, ""}};
    for (const auto& [language, error] : cases) {
        Texts().LoadData(language);
        ExpectError("translations/" + EnumName(language));
        EXPECT_TRUE(Texts().LoadingError().starts_with(error)) << Texts().LoadingError();
        EXPECT_EQ(Texts().GetTextValue("yes"), "Yes");
    }
    EXPECT_EQ(updates, 0);
}

TEST_F(TranslationsTest, ADownloadIsUsedAndKeptUnlessAnotherLanguageOvertookIt) {
    const std::string table = R"({"meta": {"version": "7"}, "translations": [["yes", "예"]]})";
    TranslationsLoader::Reply reply;
    TranslationsLoader::Download() = [&](const std::string& url, TranslationsLoader::Reply given) {
        EXPECT_EQ(url, "&lang=korean");
        reply = given;
    };
    Texts().LoadData(Korean, true);
    Texts().LoadData(Japanese);
    reply(table);
    EXPECT_EQ(Texts().GetTextValue("yes"), "はい");

    Texts().LoadData(Korean, true);
    EXPECT_TRUE(Texts().IsLoading());
    reply(table);
    EXPECT_FALSE(Texts().IsLoading());
    EXPECT_EQ(Texts().GetTextValue("yes"), "예");

    TranslationsData stored;
    EXPECT_TRUE(TranslationsLoader(stored, "", Korean).LoadFromFile());
    EXPECT_EQ(stored.MetaData.Version, 7);
}

TEST_F(TranslationsTest, AChangeOfLanguageReachesEveryLabelAndFont) {
    const Ref<Node> screen = engine_.Build(R"(<Node>
        <Node name="Label"><Has.Text/><LocalizedText Key="yes"/></Node>
        <Node name="Closed"><Has.Text/><LocalizedTextEx Key="count" InputParam="3"/></Node>
        <Node name="Tip"><Has.Text/><LocalizedTextRandom Keys="yes"/></Node>
    </Node>)");
    engine_.Step();
    EXPECT_EQ(screen->At<Text>("Label").Value, "Yes");
    EXPECT_EQ(screen->At<Text>("Closed").Value, "x3");
    EXPECT_EQ(Font::Default()->Path(), "font/HU_TamsoryFont_SB");

    screen->At("Closed").SetActive(false);
    Choose(Japanese);
    EXPECT_EQ(screen->At<Text>("Label").Value, "はい");
    EXPECT_EQ(screen->At<Text>("Closed").Value, "3個");
    EXPECT_EQ(screen->At<Text>("Tip").Value, "はい");
    EXPECT_EQ(Font::Default()->Path(), "font/NotoSansJP-Bold");
    EXPECT_EQ(screen->At<Text>("Label").Font, Font::Default());
}

TEST_F(TranslationsTest, WhatExistsInOneLanguageComesBackWithIt) {
    engine_.AddContent("Logo_kr.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    const Ref<Node> screen = engine_.Build(R"(<Node>
        <Node name="Notice"><LocalizedOnOffObejct UsingLanguage="Korean"/></Node>
        <Node name="Logo"><Has.Image/><LocalizedSprite AssetFilePath="Logo" UsingLanguage="Korean Japanese"/></Node>
    </Node>)");
    engine_.Step();
    for (const InGameLanguage language : {English, Korean, Japanese, Korean}) {
        Choose(language);
        EXPECT_EQ(screen->At("Notice").IsActive(), language == Korean);
        EXPECT_EQ(screen->At<Image>("Logo").IsEnabled(), language == Korean);
    }
}

}  // namespace
}  // namespace Quondel::PX
