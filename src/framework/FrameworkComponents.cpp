/*
 * Hands the framework's component types to the registry that the caller passes in, grouped by
 * area: shared data, localization, dialogs, screen fitting and widgets. The types go in as
 * template arguments, and no state is kept here. A new component needs its header among the
 * includes and its name in one of the lists.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/PreLoadResourcesData.h"
#include "framework/core/SystemData.h"
#include "framework/dialogs/DialogOrdering.h"
#include "framework/dialogs/DialogUIBackImage.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/localization/LocalizedAssets.h"
#include "framework/localization/LocalizedText.h"
#include "framework/ui/FittedLayouts.h"
#include "framework/ui/ScreenFit.h"
#include "framework/widgets/ButtonControl.h"
#include "framework/widgets/InputFieldControl.h"
#include "framework/widgets/UpdateJobScreenUI.h"
#include "framework/widgets/VideoPlayControl.h"

namespace Quondel {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
    registry.Add<PX::SystemData, PreLoadResourcesData>();
    registry.Add<PX::LocalizedFont, PX::LocalizedText, PX::LocalizedTextEx, PX::LocalizedTextRandom>();
    // LocalizedSprite sits one namespace deeper than its neighbours, hence the longer
    // qualification.
    registry.Add<PX::LocalizedOnOffObejct, PX::LocalizedAudioClip, PX::Localized::LocalizedSprite>();

    registry.Add<PX::UI::DialogUI, PX::UI::DialogUISystem, PX::UI::DialogUIBackImage, MessageBox>();
    registry.Add<PX::UI::DialogUINeedSortingOrder, PX::UI::DialogUINeedPositionZOrder>();
    registry.Add<PX::UI::CanvasAspectRatioHelper, PX::UI::FullScreenSafeAreaHelper, PX::UI::UIRectChange>();
    registry
        .Add<PX::UI::LayoutGroupSizeFitter, PX::UI::HorizonLayoutGroupSizeFitter, PX::UI::GridLayoutGroupSizeFitter>();
    // Like MessageBox, these are named without PX because they resolve from Quondel itself.
    registry.Add<ButtonControl, PlatformButtonContorl, InputFieldControl, UpdateJobScreenUI, VideoPlayControl>();
}

}  // namespace Quondel
