#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/InGameLanguage.h"
#include "framework/localization/LocalizedBehaviour.h"

namespace Quondel {
class AudioClip;
class Sprite;
}  // namespace Quondel

namespace Quondel::PX {

/// Base of what exists in some languages only.
class LocalizedAsset : public LocalizedBehaviour {
public:
    static void Describe(Fields<LocalizedAsset>& fields);

    std::vector<InGameLanguage> UsingLanguage;
    /// Stands in for a language that is not listed.
    InGameLanguage DefaultLanguage = InGameLanguage::None;

    bool ContainsInGameLanguage(InGameLanguage language) const;

protected:
    InGameLanguage ShownLanguage() const;
    /// The path with that language's ending: "Title_kr".
    std::string LocalPath(std::string_view path) const;
};

/// Shows its node in the listed languages, and hides it in the others.
class LocalizedOnOffObejct : public LocalizedAsset {
public:
    void OnChangeLanguage() override;
};

/// Speaks one of its clips, in the player's language, each time it is shown.
class LocalizedAudioClip : public LocalizedAsset {
public:
    static void Describe(Fields<LocalizedAudioClip>& fields);

    std::vector<std::string> AudioList;
    bool IsAutoPlay = false;

    std::shared_ptr<AudioClip> TryGetAudioClip() const;

private:
    void WhenEnabled() override;
};

namespace Localized {

/// Gives the Image on its node the language's picture, or switches it off when there is none.
class LocalizedSprite : public LocalizedAsset {
public:
    static void Describe(Fields<LocalizedSprite>& fields);

    std::string AssetFilePath;

    std::shared_ptr<Sprite> LoadSprite() const;
    void OnChangeLanguage() override;
};

}  // namespace Localized
}  // namespace Quondel::PX
