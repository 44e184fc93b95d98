/*
 * Shows message boxes from a pool kept per template path and lets each answer through one
 * callback. GetInstance picks an inactive box or creates one and lists it as shown; the caller
 * sets Timeout and OnButtonAction before Message, which displays the box and starts the countdown
 * after any opening animation. A button, the timeout or the back key leads to CloseDialog, and
 * Hide makes the box free again by deactivating it.
 */
#include "framework/dialogs/MessageBox.h"

#include <map>

#include "engine/EngineLocal.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/SceneCanvases.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {
namespace {

using Boxes = std::vector<Ref<MessageBox>>;

struct Pool {
    std::map<std::string, Boxes, std::less<>> ByTemplate;
    /// Oldest first.
    Boxes Shown;
};

EngineLocal<Pool> pool;

/// A box that was shown while its scene faded out has died with that scene, and is still listed.
Boxes& Living(Boxes& boxes) {
    std::erase(boxes, nullptr);
    return boxes;
}

}  // namespace

void MessageBox::Describe(Fields<MessageBox>& fields) {
    fields.Add("MainView", &MessageBox::mainView_);
    fields.Add("MessageText", &MessageBox::messageText_);
    fields.Add("Buttons", &MessageBox::buttons_);
    fields.Add("IsSelfAnimation", &MessageBox::isSelfAnimation_);
    fields.Add("OpenSeconds", &MessageBox::OpenSeconds);
    fields.Add("Pops", &MessageBox::Pops);
    fields.Add("CloseSeconds", &MessageBox::CloseSeconds);
}

void MessageBox::ShowMessage(std::string_view message, float closeTime, std::string_view path) {
    Show(path, message, closeTime, nullptr);
}

void MessageBox::ShowOKMessage(std::string_view message, Action action) {
    if (const Ref<MessageBox> box = GetInstance(OkPath)) box->ShowOK(message, std::move(action));
}

void MessageBox::ShowOK(std::string_view message, Action action) {
    // Boxes are reused, so a timeout left from an earlier message must be cleared.
    Timeout = 0;
    // Ignores which button was pressed, so the action also runs when the box is closed without
    // one.
    OnButtonAction = [action](std::string_view) { action(); };
    Message(message);
}

void MessageBox::ShowYesNoMessageT(std::string_view message, Delegate<void(bool)> action) {
    // A button of any name but "yes" answers false.
    Show(QuestionPath, message, 0, [action](std::string_view name) { action(name == "yes"); });
}

void MessageBox::ShowFatalQuestion(std::string_view message, Action onYes) {
    Show(FatalQuestionPath, message, 0, [onYes](std::string_view name) {
        if (name == "yes") onYes();
    });
}

void MessageBox::Show(std::string_view path, std::string_view message, float timeout,
                      Delegate<void(std::string_view)> onButton) {
    const Ref<MessageBox> box = GetInstance(path);
    if (!box) return;
    box->Timeout = timeout;
    box->OnButtonAction = std::move(onButton);
    box->Message(message);
}

Ref<MessageBox> MessageBox::GetInstance(std::string_view path) {
    Boxes& boxes = Living(pool->ByTemplate[std::string(path)]);
    // A box that is fading out is still active, so it is not taken for a new message before Hide
    // has run.
    const auto free = std::ranges::find_if(boxes, [](const auto& box) { return !box->GetNode().IsActive(); });
    // A failed creation leaves a null entry, which Living removes at the next request for this
    // path.
    const Ref<MessageBox> box = free != boxes.end() ? *free : boxes.emplace_back(CreateInstance(path));
    if (!box) return nullptr;
    box->GetNode().MoveToFront();
    pool->Shown.push_back(box);
    return box;
}

Ref<MessageBox> MessageBox::CreateInstance(std::string_view path) {
    const Ref<PX::SceneCanvases> scene = PX::SceneCanvases::Current();
    return scene ? Instantiate<MessageBox>(path, scene->PopupTopCanvasContentView) : nullptr;
}

bool MessageBox::CloseLastMessageBox() {
    const Boxes& shown = Living(pool->Shown);
    // Looks at the newest box alone. If that one refuses the back key, older boxes are not tried
    // and the caller may offer the key elsewhere.
    if (shown.empty() || !shown.back()->IsOnBackButtonCloseAction) return false;
    shown.back()->CloseDialog();
    return true;
}

// Forgets the boxes without closing them: no pending answer is given here.
void MessageBox::ClearInstance() {
    *pool = {};
}

void MessageBox::WhenCreated() {
    for (const Ref<ButtonControl>& button : buttons_) button->Action = {this, [this, button] { OnButton(*button); }};
}

void MessageBox::Message(std::string_view message) {
    // Tweens and a countdown from an earlier message could otherwise fade or close the box while
    // it shows this one.
    Tweens::Kill(*mainView_);
    Tweens::Kill(Group());
    SetActive(true);
    messageText_->Value = message;
    CancelCall(&MessageBox::CloseDialog);
    // No fade runs here, so the box is opaque and its countdown starts at once.
    if (isSelfAnimation_ || OpenSeconds <= 0) {
        Group().Alpha = 1;
        return StartTimeout();
    }

    Group().Alpha = 0;
    auto fade = Tweens::Fade(Group(), 1, OpenSeconds);
    if (!Pops) {
        fade.OnComplete({this, &MessageBox::StartTimeout});
        return;
    }
    // Grows to 1.2 and settles at 1, taking 0.2 and then 0.5. The countdown follows this sequence,
    // so it begins after 0.7 whatever OpenSeconds is.
    Tweens::Sequence(*mainView_)
        .Append(Tweens::Scale(*mainView_, 1.2f, 0.2f).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(*mainView_, 1, 0.5f).SetEase(Ease::OutSine))
        .OnComplete({this, &MessageBox::StartTimeout});
}

void MessageBox::StartTimeout() {
    if (Timeout > 0) CallAfter(Timeout, &MessageBox::CloseDialog);
}

void MessageBox::OnButton(const ButtonControl& button) {
    // A box hidden by its scene answers nothing.
    if (closing_ || !IsActiveInHierarchy()) return;
    // Taken out before use, so that CloseDialog does not answer a second time.
    const Delegate<void(std::string_view)> answer = std::exchange(OnButtonAction, nullptr);
    // Copied, so the name does not depend on the button's node while the answer runs.
    const std::string name = button.GetNode().Name;
    if (IsHiddenBeforeAnswer) {
        CloseDialog();
        return answer(name);
    }
    answer(name);
    CloseDialog();
}

void MessageBox::CloseDialog() {
    // The answer runs before this call from OnButton, and may have done away with the box.
    if (!IsLive()) return;
    CancelCall(&MessageBox::CloseDialog);
    // Closing by timeout or back key still answers here. After a button press the callback has
    // already been taken.
    std::exchange(OnButtonAction, nullptr)("");
    // Off the list before the fade, so a back key pressed meanwhile goes to the next box.
    std::erase(pool->Shown, this);

    StopTweens();
    if (CloseSeconds <= 0) return Hide();
    // Makes OnButton ignore presses until Hide resets it.
    closing_ = true;
    Tweens::Fade(Group(), 0, CloseSeconds).OnComplete({this, &MessageBox::Hide});
}

void MessageBox::Hide() {
    Group().Alpha = 0;
    closing_ = false;
    SetActive(false);
}

void MessageBox::StopTweens() {
    // The clip player is stopped only for a box that animates itself; tweens are killed in either
    // case.
    if (const Ref<ClipPlayer> own = GetNode().Get<ClipPlayer>(); own && isSelfAnimation_) own->Stop();
    Tweens::Kill(*mainView_);
    Tweens::Kill(Group());
}

CanvasGroup& MessageBox::Group() const {
    return *GetNode().GetOrAdd<CanvasGroup>();
}

}  // namespace Quondel
