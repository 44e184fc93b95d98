/*
 * Describes the fields of the preloaded asset by name, loads it, and looks up its sound effects.
 * Load fetches the template and takes the component from it; the result is shared and const, so a
 * holder such as AudioFx can keep it and only read it. GetAudioClip then searches the list inside
 * that object.
 */
#include "framework/audio/PreLoadResourcesData.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/core/DataAsset.h"

namespace Quondel {

void PreLoadResourcesData::AudioInfo::Describe(Fields<AudioInfo>& fields) {
    fields.Add("Name", &AudioInfo::Name);
    fields.Add("Audio", &AudioInfo::Audio);
    fields.Add("Volume", &AudioInfo::Volume);
}

void PreLoadResourcesData::Describe(Fields<PreLoadResourcesData>& fields) {
    using Self = PreLoadResourcesData;
    fields.Add("PossessionSGoldSprite", &Self::PossessionSGoldSprite);
    fields.Add("PossessionJewelSprite", &Self::PossessionJewelSprite);
    fields.Add("PossessionCandySprite", &Self::PossessionCandySprite);
    fields.Add("PossessionHammerSprite", &Self::PossessionHammerSprite);
    fields.Add("PossessionSkeinSprite", &Self::PossessionSkeinSprite);
    fields.Add("PossessionSweepTicketSprite", &Self::PossessionSweepTicketSprite);
    fields.Add("PossessionAdvHammerSprite", &Self::PossessionAdvHammerSprite);
    fields.Add("PossessionAdvSkeinSprite", &Self::PossessionAdvSkeinSprite);
    fields.Add("ErrorImage", &Self::ErrorImage);
    fields.Add("AudioClips", &Self::AudioClips);
}

std::shared_ptr<const PreLoadResourcesData> PreLoadResourcesData::Load() {
    return PX::DataAssetOf<PreLoadResourcesData>(Resources::Load<Template>("PreLoadResources"));
}

// The reference points into AudioClips or at a static empty record, so hold it only while the
// table lives and its list is unchanged. Among equal names the first one wins.
const PreLoadResourcesData::AudioInfo& PreLoadResourcesData::GetAudioClip(std::string_view name) const {
    // With a handful of effects, a search that allocates nothing is quicker than an index.
    static const AudioInfo none;
    const auto found =
        std::ranges::find_if(AudioClips, [name](const AudioInfo& info) { return EqualsIgnoreCase(info.Name, name); });
    // The empty record has no clip and a volume of 0.
    return found == AudioClips.end() ? none : *found;
}

}  // namespace Quondel
