/*
 * Loads a one-room scene into the test engine and drives dialogs, message boxes, the busy overlay,
 * the screen cover, saving and fatal errors through it. The fixture registers the component types
 * and the markup before it loads the room, because the markup refers to both the components and
 * the note template. Tests then open something, advance time with Run or Step and read the state
 * back. Fades take engine time, so the durations decide whether a check meets a fade half done or
 * finished.
 */
#include <gmock/gmock.h>

#include "app/SceneLogic.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "framework/dialogs/DialogOrdering.h"
#include "framework/dialogs/DialogUISystem.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/FadeInOutScreen.h"
#include "framework/widgets/UpdateJobScreenUI.h"
#include "support/FrameworkTest.h"

namespace Quondel {
namespace {

using PX::UI::DialogUISystem;
using testing::ElementsAre;

struct RoomLogic : PX::SceneLogic {
    int Saves = 0;

    std::string_view SceneName() const override { return "Room"; }
    // The base call comes first, so the ordinary saving still takes place and the count grows
    // after it.
    void SaveData() override {
        SceneLogic::SaveData();
        ++Saves;
    }
};

struct NoteDialog : PX::UI::DialogUI {
    // Hooks append their word here with a trailing space, so one string comparison checks both
    // which hooks ran and their order.
    std::string Trace;
    // Set to false to make the dialog refuse the back key and stay open.
    bool TakesBackKey = true;

    bool OnBackButtonCloseAction() override { return TakesBackKey; }
    void OnWillOpen() override { Trace += "will-open "; }
    void OnOpen() override { Trace += "open "; }
    void OnClose() override {
        DialogUI::OnClose();
        Trace += "close ";
    }
};

struct Scene : FrameworkTest {
    Scene() {
        engine_->Components.Add<RoomLogic, NoteDialog>();
        engine_.AddContent("Scenes/Room.xml", R"(<Node><MainCamera/>
            <Node><RoomLogic MainCanvas="#Main" PopupCanvas="#Popup" PopupTopCanvas="#PopupTop"/></Node>
            <SceneCanvas id="Main"/><PopupCanvas id="Popup"/><PopupTopCanvas id="PopupTop"/></Node>)");
        engine_.AddContent("Note.xml", R"(<Dialog title="common/ok"><NoteDialog/></Dialog>)");
        Enter();
    }

    // Loads the room and gives it half a second to come up. Tests call it again to replace the
    // current room, which ends whatever was shown in the old one.
    void Enter() {
        Scenes::Load("Room");
        engine_.Run(0.5f);
    }

    // The template is fixed, so the name alone tells dialogs apart: opening the same name again
    // gives back the same dialog.
    static Ref<NoteDialog> Open(std::string_view name, Action onHide = nullptr) {
        return DialogUISystem::OpenDialogWithPrefab<NoteDialog>("Note", name, nullptr, onHide);
    }

    // Press and release both come before the one Step, so the whole tap is handled in a single
    // frame.
    void Tap(const Node& node) {
        const Vec2 point = Canvas::LocalToScreen(node, node.LocalRect().Centre());
        Input::Press(point);
        Input::Release(point);
        engine_.Step();
    }

    void PressBack() {
        Input::PressKey(Key::Back);
        engine_.Step();
    }

    // Looks the current room up at each call, so it stays right after Enter has replaced the
    // scene. It needs a living room.
    static Node& Top() { return *RoomLogic::Current()->PopupTopCanvasContentView; }
};

TEST_F(Scene, ADialogFadesInAndOutAndIsReusedButNotWhileItCloses) {
    int hides = 0;
    const Ref<NoteDialog> note = Open("A", [&] { ++hides; });
    engine_.Run(0.25f);
    // Half the alpha after 0.25 s means a fade of about half a second; the further 0.3 s then
    // carries it past the end.
    EXPECT_NEAR(note->DialogCanvas().Alpha, 0.5f, 0.01f);
    engine_.Run(0.3f);
    EXPECT_EQ(note->Trace, "will-open open ");

    Tap(note->GetNode().At("Frame/Close"));
    // The callback runs with the tap, before the fade-out is over.
    EXPECT_EQ(hides, 1);
    // During the fade-out Open returns the same dialog but does not open it again, so the count of
    // open dialogs stays 0.
    EXPECT_EQ(Open("A"), note);
    EXPECT_EQ(DialogUISystem::CurrentOpenDialogCount(), 0);
    engine_.Run(0.35f);
    EXPECT_FALSE(note->IsActiveInHierarchy());

    EXPECT_EQ(Open("A"), note);
    note->CloseDialog();  // still at alpha 0, so at once
    // The second round has no "open", as the dialog was closed before its fade-in had ended.
    EXPECT_EQ(note->Trace, "will-open open close will-open close ");
    // The second opening passed no callback, and the one from the first must not be kept: hides
    // stays 1.
    EXPECT_EQ(hides, 1);
}

TEST_F(Scene, DialogsStackAndTheTopOneShieldsTheRest) {
    Open("A");
    const Ref<NoteDialog> b = Open("B"), c = Open("C");
    const Ref<DialogUISystem> system = DialogUISystem::Instance();
    EXPECT_TRUE(Graphic::TopmostAt({5, 5})->GetNode().IsWithin(c->GetNode()));

    // Taking away the middle dialog leaves C on top, and the blur is still used by two, A and C.
    b->CloseDialog();
    EXPECT_EQ(system->CurrentDialog(), c);
    EXPECT_EQ(system->UsingBlurPostEffectCount(), 2);

    engine_.Run(0.6f);
    system->SetActive(false);
    // C is fully shown by now, so closing it would normally start a fade. With the system switched
    // off, no close action may be left running.
    c->CloseDialog();
    EXPECT_FALSE(c->IsActiveCloseAction());
}

TEST_F(Scene, WhatWaitsForTheDialogsRunsInTheFrameThatHidesTheLastOfThem) {
    const Ref<DialogUISystem> system = DialogUISystem::Instance();
    std::string ran;
    const Ref<NoteDialog> a = Open("A"), b = Open("B");
    system->WhenNoneShown([&] { ran += "first "; });
    system->WhenNoneShown([&] {
        ran += "second ";
        Open("C");
    });
    system->WhenNoneShown([&] { ran += "third "; });
    engine_.Run(0.6f);
    b->CloseDialog();
    engine_.Run(0.6f);
    a->CloseDialog();
    // The limit of 60 frames keeps a dialog that never hides from hanging the test.
    for (int frame = 0; a->IsActiveInHierarchy() && frame < 60; ++frame) {
        EXPECT_EQ(ran, "") << "while a dialog is still fading out, at frame " << frame;
        engine_.Step();
    }
    // The queue stops as soon as a callback shows a dialog again: C is open, so the third keeps
    // waiting.
    EXPECT_EQ(ran, "first second ") << "the third waits for what the second opened";

    system->FindDialog("C")->CloseDialog();  // still at alpha 0, so hidden at once
    EXPECT_EQ(ran, "first second third ");
    // Nothing is shown any more, so the callback runs inside the call itself.
    system->WhenNoneShown([&] { ran += "at once"; });
    EXPECT_EQ(ran, "first second third at once");
}

TEST_F(Scene, ADialogOverAnOrderedOneIsSortedAboveItUntilItCloses) {
    engine_.AddContent("Ordered.xml", R"(<Use template="Note"><DialogUINeedSortingOrder SortingOrder="10"/></Use>)");
    DialogUISystem::OpenDialogWithPrefab<NoteDialog>("Ordered", "Ordered");
    const Ref<NoteDialog> second = Open("A"), third = Open("B");
    // The ordered dialog lies at 10; the next one gets 12 and the one over it 15, so each sorts
    // above those below.
    EXPECT_EQ(second->GetNode().Get<Canvas>()->SortingOrder, 12);
    EXPECT_EQ(third->GetNode().Get<Canvas>()->SortingOrder, 15);
    third->CloseDialog();
    engine_.Step();
    // The extra Canvas serves the sorting alone and must be gone a frame after the close.
    EXPECT_FALSE(third->GetNode().Get<Canvas>());
}

TEST_F(Scene, AMissingDialogTemplateIsNamedAndTheGameGoesOn) {
    // A missing template gives an empty Ref instead of an exception, and the next dialog still
    // opens.
    EXPECT_FALSE(DialogUISystem::OpenDialogWithPrefab<NoteDialog>("Prefab/Popup/Nothing", "Nothing"));
    ExpectError("Prefab/Popup/Nothing");
    EXPECT_TRUE(Open("A"));
}

TEST_F(Scene, TheBackKeyClosesBoxesBeforeDialogsAndSparesOneThatRefuses) {
    const Ref<NoteDialog> lower = Open("A"), upper = Open("B");
    std::vector<bool> answers;
    MessageBox::ShowYesNoMessageT("Sure?", [&](bool yes) { answers.push_back(yes); });

    // The first key press goes to the box, which takes it as a no; both dialogs stay. The second
    // closes the upper dialog, and the third reaches the lower one, which refuses.
    PressBack();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(upper->IsVisible());
    PressBack();
    EXPECT_FALSE(upper->IsVisible());
    lower->TakesBackKey = false;
    PressBack();
    EXPECT_TRUE(lower->IsVisible());
}

TEST_F(Scene, ABoxAnswersOnceAndIsReusedOnlyAfterItsFade) {
    std::vector<bool> answers;
    MessageBox::ShowYesNoMessageT("Sure?", [&](bool yes) { answers.push_back(yes); });
    engine_.Run(1);
    Tap(Top().At("YesNoMessageBox/MainView/Row/yes"));
    // The box is still fading when this second tap lands, and its answer has already been given.
    Tap(Top().At("YesNoMessageBox/MainView/Row/no"));
    EXPECT_THAT(answers, ElementsAre(true));

    // The first box is still fading, so this one needs a box of its own. After 0.4 s the first is
    // free again and the third message takes it: two children, not three.
    MessageBox::ShowYesNoMessageT("While the first fades", nullptr);
    engine_.Run(0.4f);
    MessageBox::ShowYesNoMessageT("After it", nullptr);
    EXPECT_EQ(Top().ChildCount(), 2);
}

TEST_F(Scene, AToastLetsThePointerThroughAndLeavesByItself) {
    MessageBox::ShowMessage("Saved", 1.5f);
    engine_.Run(2.1f);
    const Node& toast = Top().At("ShortTimeMessageBox");
    EXPECT_EQ(toast.Get<CanvasGroup>()->Alpha, 1);
    // A hit test on the toast finds nothing, so a tap there does not stop at it.
    EXPECT_FALSE(Graphic::TopmostAt(Canvas::LocalToScreen(toast.At("MainView"), {})));
    // At 2.1 s the toast was still at full alpha; by 2.6 s it has faded and switched itself off.
    engine_.Run(0.5f);
    EXPECT_FALSE(toast.IsActive());
}

TEST_F(Scene, ABoxThatDiedWithItsSceneDoesNotTakeTheNextBackKey) {
    MessageBox::ShowOKMessage("Shown during the fade-out");
    // Reloading the room destroys the box without an answer. The back key must then reach the
    // dialog, and the next message must get a new box.
    Enter();
    const Ref<NoteDialog> note = Open("A");
    PressBack();
    EXPECT_FALSE(note->IsVisible());
    MessageBox::ShowOKMessage("Next");
    EXPECT_EQ(Top().ChildCount(), 1);
}

TEST_F(Scene, TheBusyOverlayCountsJobsAndItsTimerEndsOnlyOne) {
    const Ref<UpdateJobScreenUI> overlay = Scenes::FindAll<UpdateJobScreenUI>().at(0);
    // An end without a begin must not count below zero. From -1 the two jobs would make 1, and the
    // timer's single end would already hide the overlay.
    RoomLogic::OnFireEndJob();
    RoomLogic::OnFireBeginJob(0, 1);
    RoomLogic::OnFireBeginJob(0, 1);
    engine_.Run(3);
    EXPECT_TRUE(overlay->IsActiveLogic());
    RoomLogic::OnFireEndJob();
    engine_.Run(0.6f);
    EXPECT_FALSE(overlay->IsActiveInHierarchy());
}

TEST_F(Scene, TheCoverTurnsRoundHalfwayAndLiesAboveTheBoxes) {
    Canvas& canvas = *RoomLogic::Current()->PopupCanvas;
    MessageBox::ShowOKMessage("Below the cover");
    PX::UI::FadeInOutScreen::StartFadeIn(canvas, 1);
    engine_.Run(0.5f);
    EXPECT_EQ(Graphic::TopmostAt({5, 5})->GetNode().Name, "FadeInOut");

    bool dark = false;
    // The cover is halfway, so turning round needs half of the full second. After 0.55 s it has
    // reached dark, and the new fade-in has run for about 0.05 s, which leaves the alpha near
    // 0.95.
    PX::UI::FadeInOutScreen::StartFadeOut(canvas, 1, [&] {
        dark = true;
        PX::UI::FadeInOutScreen::StartFadeIn(canvas, 1);  // in the very frame in which the old cover ends
    });
    engine_.Run(0.55f);
    EXPECT_TRUE(dark);
    EXPECT_GT(canvas.GetNode().At<Image>("FadeInOut").Color.A, 0.9f);
}

TEST_F(Scene, SavesOnceForEachActivation) {
    const Ref<RoomLogic> room = RoomLogic::Current().As<RoomLogic>();
    // Losing the focus saves once. Regaining it makes another save possible, and quitting makes
    // that one: 2 in all.
    engine_->SetFocused(false);
    engine_->SetFocused(true);
    engine_->Quit();
    EXPECT_EQ(room->Saves, 2);
}

TEST_F(Scene, AFatalErrorBetweenScenesIsShownByTheNextOne) {
    std::vector<std::string> shown;
    RoomLogic::Hooks().ShowFatalError = [&](const std::string& error, Node&) { shown.push_back(error); };
    // With no room alive the error has nowhere to go and must be kept until the next room starts.
    RoomLogic::Current()->GetNode().DestroyImmediately();
    RoomLogic::OnFireFatalError("broken");
    Enter();
    EXPECT_THAT(shown, ElementsAre("broken"));
}

TEST_F(Scene, MainViewsKeepToTheSafeArea) {
    Screen::SetWindowSize({1080, 2340});
    // The area is a share of the window: 2252/2340 of a height of 2340 leaves 2252. The room is
    // entered again so that its views are laid out with the new values.
    Platform::Current().SafeArea = {{0, 0}, {1, 2252.0f / 2340}};
    Enter();
    EXPECT_NEAR(Top().Size().y, 2252, 1);
}

}  // namespace
}  // namespace Quondel
