#include "support/TestScene.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Counts how often it was drawn, and may close itself at opening as a dialog whose subject is gone does.
struct NoteDialog final : GameDialog {
    static constexpr std::string_view Template = "Test/Note";

    static Ref<NoteDialog> OpenPopup(std::string text, Action onClose, bool subjectGone = false) {
        const auto take = [&](NoteDialog& dialog) {
            dialog.text = text;
            dialog.subjectGone = subjectGone;
        };
        return Open<NoteDialog>("Note", take, std::move(onClose));
    }

    static Ref<NoteDialog> OpenMissing(Action onClose) {
        return OpenFrom<NoteDialog>("Test/Nothing", "Missing", nullptr, std::move(onClose));
    }

    void OnWillOpen() override {
        if (subjectGone) return CloseDialog();
        GameDialog::OnWillOpen();
    }
    void OnUpdateView() override { drawn.push_back(text); }

    std::string text;
    bool subjectGone = false;
    std::vector<std::string> drawn;
};

struct GameDialogs : TestScene {
    GameDialogs() {
        game_->Components.Add<NoteDialog>();
        game_.AddContent("Test/Note.xml", R"(<Dialog title="common/ok"><NoteDialog/></Dialog>)");
    }

    /// How often each caller has been answered.
    std::vector<int> answers = std::vector<int>(4, 0);
    Action Caller(int index) {
        return [this, index] { ++answers[index]; };
    }
};

TEST_F(GameDialogs, EveryCallerIsAnsweredOnceWhenTheDialogStartsToClose) {
    const Ref<NoteDialog> note = NoteDialog::OpenPopup("first", Caller(0));
    game_.Run(1);
    NoteDialog::OpenPopup("second", Caller(1));  // while it is open: new arguments, no new drawing
    EXPECT_EQ(note->text, "second");
    EXPECT_THAT(note->drawn, ElementsAre("first"));
    EXPECT_THAT(answers, ElementsAre(0, 0, 0, 0));

    note->CloseDialog();
    EXPECT_THAT(answers, ElementsAre(1, 1, 0, 0));  // at the start of the fade, not its end
    NoteDialog::OpenPopup("third", Caller(2));      // still fading out: it stays closed
    EXPECT_THAT(answers, ElementsAre(1, 1, 1, 0));
    EXPECT_FALSE(note->IsVisible());

    game_.Run(1);
    NoteDialog::OpenPopup("fourth", Caller(3));
    EXPECT_THAT(note->drawn, ElementsAre("first", "fourth"));
    note->CloseDialog();
    EXPECT_THAT(answers, ElementsAre(1, 1, 1, 1));
}

TEST_F(GameDialogs, ACallerIsAnsweredAtOnceWhenThereIsNothingToShow) {
    EXPECT_FALSE(NoteDialog::OpenMissing(Caller(0)));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("Path = [Test/Nothing]")));

    const Ref<NoteDialog> note = NoteDialog::OpenPopup("gone", Caller(1), true);
    EXPECT_FALSE(note->IsVisible());
    EXPECT_THAT(answers, ElementsAre(1, 1, 0, 0));
}

}  // namespace
}  // namespace Quondel
