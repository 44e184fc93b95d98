#pragma once

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class GrayScaleButtonControl;
class ScrollView;
class Text;

inline namespace Datastructure {
struct ChallengeModeChapterConfig;
}

/// A chapter of a challenge part in its list: open or locked, and whether it can be swept.
class ChallengeModeChapterCell final : public Component {
public:
    static void Describe(Fields<ChallengeModeChapterCell>& fields);

    struct Look {
        bool IsLocked = false;
        bool ShowsUnlock = false;
        bool CanSweep = false;
    };
    void Set(const ChallengeModeChapterConfig& chapter, Look look, Action select);
    void SetSelected(bool selected);
    Node& Anchor() const { return GetNode(); }

private:
    Ref<ButtonControl> nor_;
    Ref<Node> lock_;
    Ref<Node> lockOpenEff_;
    Ref<Text> lv_;
    Ref<Node> sweepMent_;
    Ref<Node> selectLine_;
};

/// The recommended damage of the chosen chapter, which follows the choice.
class ChallengeModeNeedAttackPoint final : public Component {
public:
    static constexpr std::string_view Template = "prefabs/Popup/ToolTip_NeedAttackPoint";
    static void Describe(Fields<ChallengeModeNeedAttackPoint>& fields);

    Ref<Text> NeedAttackPoint;
};

/// The entry of one challenge part: its chapters, today's plays, and the fight, sweep, rewards and purchase of a play
/// for the chosen chapter. Each part has a template of its own.
class FightChallengeModePopupDialog final : public GameDialog {
public:
    static void Describe(Fields<FightChallengeModePopupDialog>& fields);
    static std::string TemplateOf(int part);

    /// Null when the part has no template. `closeCallBack` runs when it closes.
    static Ref<FightChallengeModePopupDialog> OpenPopup(int partNum, Action closeCallBack = nullptr);

    void TryInit(int partNum);
    void OnUpdateView() override;
    int CurrentChapterNumber() const { return currentChapterNumber_; }

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    /// The cell's look from the part's record; shows a newly reached chapter's unlock once.
    ChallengeModeChapterCell::Look LookOf(const ChallengeModeChapterConfig& chapter, int userIndex);
    void FillCells();
    void OnSelectChapter(Ref<ChallengeModeChapterCell> cell, int chapterNum);
    void OnLoadRecommandDamagePrefab();
    /// The place in the part of the chapter that the player has reached; 1 when it is none of the part's.
    int UserIndex() const;

    void OnFireStart();
    void OnFireSweep();
    void OnFireReward();
    void OnFireCharge();

    Ref<Text> currentChapterText_;
    Ref<Text> currentPartText_;
    Ref<Text> currentCountText_;
    Ref<ChallengeModeChapterCell> chapterPrefab_;
    Ref<Node> chapterSweepView_;
    Ref<ButtonControl> stageStartButton_;
    Ref<GrayScaleButtonControl> chapterSweepButton_;
    Ref<ScrollView> chapterStageScrollView_;

    InHierarchyPrefabFactory<ChallengeModeChapterCell> chapterListViewUis_;
    Ref<ChallengeModeChapterCell> lastChallengeModeObject_;
    Ref<ChallengeModeNeedAttackPoint> recommandDamagePrefab_;
    int currentPartNumber_ = -1;
    int currentChapterNumber_ = -1;
    /// The chapter whose unlock this opening shows.
    int unlockShownChapter_ = -1;
};

}  // namespace Quondel
