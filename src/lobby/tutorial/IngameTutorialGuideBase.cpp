/*
 * Runs one tutorial guide from its showing to its removal. OnFire stores the config and the owning
 * logic and shows the guide, Confirm asks the rules to record it as cleared, and OnCleared fires
 * the follow-ups and calls Exit. Exit and WhenDestroyed share DoClenaup, which reports the end to
 * the owning logic.
 */
#include "lobby/tutorial/IngameTutorialGuideBase.h"

#include "app/AppContext.h"
#include "engine/animation/Tweens.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {
namespace {
constexpr float FadeOutSeconds = 0.5f;
}

void IngameTutorialGuideBase::Describe(Fields<IngameTutorialGuideBase>& fields) {
    fields.Add("MainCanvas", &IngameTutorialGuideBase::mainCanvas_);
}

void IngameTutorialGuideBase::OnFire(std::shared_ptr<const InGameTutorialConfig> config, IngameTutorialLogic& context) {
    config_ = std::move(config);
    context_ = context;
    SetActive(true);
    GetNode().MoveToFront();
    mainCanvas_->Alpha = 1;
}

void IngameTutorialGuideBase::Confirm() {
    if (!IsActiveLogic()) return;
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!logic) return SetActive(false);
    OnConfirmed(*logic);
    logic->OnExecuteClearTutorial(config_->Type, {this, &IngameTutorialGuideBase::OnCleared});
}

void IngameTutorialGuideBase::OnCleared(bool isNewlyCleared) {
    if (!IsActiveLogic()) return;
    // The local copy keeps the config alive even if the command or the next tutorial ends this
    // guide and empties config_. A tutorial cleared before skips the follow-ups but still exits.
    if (const auto config = config_; isNewlyCleared) {
        if (config->FireCommand != IngameCommandVal::None) {
            AppContext::CommandManager()->OnFireCommand(config->FireCommand, config->OnCommandParm);
        }
        if (LeadsOn()) AppContext::TutorialLogic()->ExecTutorial(config->NextTutorial);
    }
    Exit();
}

void IngameTutorialGuideBase::Exit() {
    // Cleaning up before the fade tells the logic at once; when the node is destroyed later,
    // context_ is already null and nothing is reported twice.
    DoClenaup();
    const auto vanish = [this] {
        SetActive(false);
        GetNode().Destroy();
    };
    Tweens::Fade(*mainCanvas_, 0, FadeOutSeconds).OnComplete({this, vanish});
}

void IngameTutorialGuideBase::WhenDestroyed() {
    // A guide that the logic has let go of goes with its scene without a word.
    if (context_ && !context_->Holds(*this)) context_ = nullptr;
    DoClenaup();
}

void IngameTutorialGuideBase::DoClenaup() {
    // context_ is emptied before the call, so a cleanup triggered from inside OnExitTutorial does
    // not report again.
    if (const Ref<IngameTutorialLogic> context = std::exchange(context_, nullptr)) context->OnExitTutorial(*this);
    config_ = nullptr;
}

}  // namespace Quondel
