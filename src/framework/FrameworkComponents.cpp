#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/PreLoadResourcesData.h"
#include "framework/core/SystemData.h"
#include "framework/localization/LocalizedAssets.h"
#include "framework/localization/LocalizedText.h"

namespace Quondel {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<PX::SystemData, PreLoadResourcesData>();
    registry.Add<PX::LocalizedFont, PX::LocalizedText, PX::LocalizedTextEx, PX::LocalizedTextRandom>();
    registry.Add<PX::LocalizedOnOffObejct, PX::LocalizedAudioClip, PX::Localized::LocalizedSprite>();
}

}  // namespace Quondel
