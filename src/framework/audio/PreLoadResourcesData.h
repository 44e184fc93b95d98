#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

class AudioClip;
class Sprite;

/// The pictures and sound effects that stay loaded for the whole run: the data asset "PreLoadResources".
class PreLoadResourcesData : public Component {
public:
    struct AudioInfo {
        /// In lower case.
        std::string Name;
        std::shared_ptr<AudioClip> Audio;
        float Volume = 0;

        static void Describe(Fields<AudioInfo>& fields);
    };

    static void Describe(Fields<PreLoadResourcesData>& fields);

    /// Null, with a logged error, when the asset is missing.
    static std::shared_ptr<const PreLoadResourcesData> Load();

    std::shared_ptr<Sprite> PossessionSGoldSprite;
    std::shared_ptr<Sprite> PossessionJewelSprite;
    std::shared_ptr<Sprite> PossessionCandySprite;
    std::shared_ptr<Sprite> PossessionHammerSprite;
    std::shared_ptr<Sprite> PossessionSkeinSprite;
    std::shared_ptr<Sprite> PossessionSweepTicketSprite;
    std::shared_ptr<Sprite> PossessionAdvHammerSprite;
    std::shared_ptr<Sprite> PossessionAdvSkeinSprite;
    /// Shown in place of a missing sprite.
    std::shared_ptr<Sprite> ErrorImage;
    std::vector<AudioInfo> AudioClips;

    /// Without regard to letter case. An empty record when there is none of that name.
    const AudioInfo& GetAudioClip(std::string_view name) const;
};

}  // namespace Quondel
