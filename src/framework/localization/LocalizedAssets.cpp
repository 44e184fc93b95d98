/*
 * Picks language-dependent clips and pictures by adding a language's ending to a resource path.
 * That language is the player's when the component lists it, and the default one otherwise. On/off
 * nodes and pictures follow every language change, whereas a clip reads the language at the moment
 * it is asked for.
 */
#include "framework/localization/LocalizedAssets.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioFx.h"
#include "framework/containers/ContainerExtension.h"
#include "framework/core/Application.h"

namespace Quondel::PX {

void LocalizedAsset::Describe(Fields<LocalizedAsset>& fields) {
    fields.Add("UsingLanguage", &LocalizedAsset::UsingLanguage);
    fields.Add("DefaultLanguage", &LocalizedAsset::DefaultLanguage);
}

bool LocalizedAsset::ContainsInGameLanguage(InGameLanguage language) const {
    return std::ranges::count(UsingLanguage, language) > 0;
}

InGameLanguage LocalizedAsset::ShownLanguage() const {
    const InGameLanguage language = Application::Language();
    return ContainsInGameLanguage(language) ? language : DefaultLanguage;
}

std::string LocalizedAsset::LocalPath(std::string_view path) const {
    return Format("{0}_{1}", path, ToPreFix(ShownLanguage()));
}

void LocalizedOnOffObejct::OnChangeLanguage() {
    // Asks about the player's language itself, so DefaultLanguage has no say here: with an empty
    // list the node is hidden in every language.
    SetActive(ContainsInGameLanguage(Application::Language()));
}

void LocalizedAudioClip::Describe(Fields<LocalizedAudioClip>& fields) {
    fields.Inherit<LocalizedAsset>();
    fields.Add("AudioList", &LocalizedAudioClip::AudioList);
    fields.Add("IsAutoPlay", &LocalizedAudioClip::IsAutoPlay);
}

std::shared_ptr<AudioClip> LocalizedAudioClip::TryGetAudioClip() const {
    // Without a listed language there is no clip, even if DefaultLanguage is set.
    if (AudioList.empty() || UsingLanguage.empty()) return nullptr;
    return Resources::TryLoad<AudioClip>(LocalPath(UTIL::PickRandom(AudioList)));
}

void LocalizedAudioClip::WhenEnabled() {
    if (IsAutoPlay) AudioFx::Instance()->Play(TryGetAudioClip(), AudioFx::VoiceChannel);
}

namespace Localized {

void LocalizedSprite::Describe(Fields<LocalizedSprite>& fields) {
    fields.Inherit<LocalizedAsset>();
    fields.Add("AssetFilePath", &LocalizedSprite::AssetFilePath);
}

std::shared_ptr<Sprite> LocalizedSprite::LoadSprite() const {
    // With DefaultLanguage left at None, an unlisted language gives no picture, and no path is
    // tried.
    return ShownLanguage() == InGameLanguage::None ? nullptr : Resources::TryLoad<Sprite>(LocalPath(AssetFilePath));
}

void LocalizedSprite::OnChangeLanguage() {
    const Ref<Image> image = GetNode().Get<Image>();
    // An empty path leaves the Image as it was, both its picture and whether it is enabled.
    if (!image || AssetFilePath.empty()) return;
    image->Sprite = LoadSprite();
    image->SetEnabled(image->Sprite != nullptr);
}

}  // namespace Localized
}  // namespace Quondel::PX
