/*
 * Puts an error screen under the given parent, writes the message and plays a short pulse on the
 * main view. Exit is bound by name, so that the template can call it.
 */
#include "lobby/dialogs/FatalErrorScreenUI.h"

#include "engine/Engine.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"

namespace Quondel {

void FatalErrorScreenUI::Describe(Fields<FatalErrorScreenUI>& fields) {
    fields.Add("MainView", &FatalErrorScreenUI::mainView_);
    fields.Add("Message", &FatalErrorScreenUI::message_);
    fields.Method("Exit", &FatalErrorScreenUI::Exit);
}

void FatalErrorScreenUI::FireFatalError(const std::string& error, Node& parent) {
    // When the template yields no screen, the error is not shown and the caller is not told.
    if (const auto screen = Instantiate<FatalErrorScreenUI>(Template, parent)) {
        screen->FireOpenUI(error);
    }
}

void FatalErrorScreenUI::FireOpenUI(const std::string& error) {
    message_->Value = error;
    // The view swells to 1.2 times its size and settles back to 1, in steps of 0.2 and 0.5, so the
    // pulse lasts 0.7 in all.
    Tweens::Sequence(*mainView_)
        .Append(Tweens::Scale(*mainView_, 1.2f, 0.2f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(*mainView_, 1, 0.5f).SetEase(Ease::OutSine));
}

void FatalErrorScreenUI::Exit() {
    // Not through the root, which may be what has failed.
    Engine::Current().RequestQuit();
}

}  // namespace Quondel
