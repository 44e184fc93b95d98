#pragma once

#include "engine/scene/Component.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel::inline NetDatastructure {
struct UserStoryModeInfo;
}

namespace Quondel {

class ButtonControl;
class Image;
class Text;

/// A stage on an episode's map: its number, whether it is ahead, to play now or cleared, and the way into it.
class StoryModeStageCell final : public Component {
public:
    static void Describe(Fields<StoryModeStageCell>& fields);

    /// `isLast` names the episode's final stage, its boss.
    void Set(int chapter, int stage, bool isLast, const UserStoryModeInfo& story);

private:
    Ref<Text> number_;
    Ref<Node> normalBase_;
    Ref<Node> openBase_;
    Ref<Node> completeBase_;
    Ref<ButtonControl> goButton_;
};

/// An episode of the episode list: cleared, current or locked.
class StoryModeEpisodeCell final : public Component {
public:
    static void Describe(Fields<StoryModeEpisodeCell>& fields);

    void Set(bool cleared, bool locked);

private:
    Ref<Node> clear_;
    Ref<Node> lock_;
};

/// The player's current episode as a map of its stages. The same class decides whether the story is open at all.
class StoryModeMainPopupDialog final : public GameDialog {
public:
    static void Describe(Fields<StoryModeMainPopupDialog>& fields);

    static bool IsAvailableStoryModeMode();
    /// Whether a story pass has a reward earned and not yet taken.
    static bool IsAvailableGetPassReward();
    /// Does nothing while the story is closed.
    static Ref<StoryModeMainPopupDialog> OpenPopup();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnUpdateView() override;
    void InitView();
    void OnFireChapterList();
    void OnFirePass();

    Ref<Text> chapterNum_;
    Ref<Text> chapterName_;
    Ref<Node> stageListView_;
    Ref<Node> passNewMark_;
    int passGroup_ = 1;
    int curChapter_ = 1;
};

/// Every episode, marked cleared, current or locked.
class StoryModeChapterListPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/StoryMode/StoryMode_EpisodeListPopup";
    static void Describe(Fields<StoryModeChapterListPopupDialog>& fields);
    static Ref<StoryModeChapterListPopupDialog> OpenPopup();

private:
    void OnUpdateView() override;

    Ref<Node> chapterListView_;
};

/// One stage with its reward, and the start of its fight.
class StoryModeStartPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/StoryMode/StoryMode_StartPopup";
    static void Describe(Fields<StoryModeStartPopupDialog>& fields);
    static Ref<StoryModeStartPopupDialog> OpenPopup(int chapter, int stage);

    /// Asks the rules to start that stage's fight, and enters it.
    void OnFireOpenStart(int chapter, int stage);

private:
    void TryInit(int chapter, int stage);
    void OnUpdateView() override;
    void OnFireStart() { OnFireOpenStart(chapter_, stage_); }

    Ref<Text> stageName_;
    Ref<Text> rewardCount_;
    Ref<Image> rewardImage_;
    Ref<Node> startButton_;
    Ref<Node> lockView_;
    Ref<Node> completeView_;
    int chapter_ = 1;
    int stage_ = 1;
};

}  // namespace Quondel
