/*
 * Turns a click into a back step: after the click sound, one template field decides whether the
 * current scene or the dialog system gets it. Both are looked up at the click, and if the chosen
 * one is absent nothing more happens.
 */
#include "widgets/buttons/BackButtonControl.h"

#include "app/SceneLogic.h"
#include "framework/audio/AudioFx.h"
#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

void BackButtonControl::Describe(Fields<BackButtonControl>& fields) {
    fields.Add("IsDefaultBackBtn", &BackButtonControl::IsDefaultBackBtn);
}

void BackButtonControl::OnClick() {
    // Leaves before the sound, so a button hidden by itself or by a parent stays silent too.
    if (!IsActiveInHierarchy()) return;
    if (const Ref<AudioFx> effects = AudioFx::Instance()) effects->Play("fx/button");

    if (IsDefaultBackBtn) {
        if (const Ref<PX::SceneLogic> scene = PX::SceneLogic::Current()) scene->OnBackBtn();
    } else if (const Ref<PX::UI::DialogUISystem> dialogs = PX::UI::DialogUISystem::Instance()) {
        dialogs->OnBackButtonCloseLastDialog();
    }
}

}  // namespace Quondel
