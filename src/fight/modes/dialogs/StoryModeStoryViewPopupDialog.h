#pragma once

#include "config/modes/StoryModeConfigManagement.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class SkeletonRenderer;
class Text;

/// Tells one dialogue of a story stage, a line per tap, each spoken by a ghost that acts it out. It cannot be skipped.
class StoryModeStoryViewPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/StoryMode/StoryMode_InGameMentPopup";
    /// How long the speaker takes to grow to a line's size.
    static constexpr float ScaleSeconds = 0.1f;

    static void Describe(Fields<StoryModeStoryViewPopupDialog>& fields);

    /// `close` runs after the last line, or at once when the dialogue has none or the dialog cannot open.
    static Ref<StoryModeStoryViewPopupDialog> OpenPopup(int chapter, int stage, StoryShowType type, Action close);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void TryInit(int chapter, int stage, StoryShowType type);
    void OnShowMent();
    void OnFireNext();

    Ref<SkeletonRenderer> npcSpine_;
    Ref<SkeletonRenderer> npcSpineShadow_;
    Ref<Text> mentText_;

    Rows<const StoryModeStageStoryConfig> storyList_;
    std::size_t currentIndex_ = 0;
};

}  // namespace Quondel
