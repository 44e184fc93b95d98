#pragma once

#include <vector>

#include "framework/widgets/AnimatableNumberUi.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ClipPlayer;
class Text;

inline namespace Datastructure {
struct FightNormalStageRankConfig;
}

/// A jump over stages, and what it pays.
struct StageSkipInfo {
    int Chapter = 0;
    /// Where the fight lands.
    int PassedStage = 0;
    /// The stage just cleared.
    int CurrentStage = 0;
    int ResultGold = 0;
    int ResultHammer = 0;
    /// The seconds that earned the rank.
    float Time = 0;
};

/// Shows the rank of a boss's defeat, counts up the stages that it skips with their rewards, and closes itself. Its
/// opening clip must call InternalMainViewAnimEnd.
class FightStageSkipPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/FightStageSkipPopupDialog";

    static void Describe(Fields<FightStageSkipPopupDialog>& fields);

    /// `close` runs when the show is over or skipped, or at once when the dialog cannot open.
    static Ref<FightStageSkipPopupDialog> OpenPopup(const FightNormalStageRankConfig& rank, const StageSkipInfo& skip,
                                                    Action close);

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnWillClose() override;

    void TryInit(const FightNormalStageRankConfig& rank, const StageSkipInfo& skip);
    void InternalMainViewAnimEnd();
    Routine CountUp();
    void SetProgress(double share);

    std::vector<Ref<Node>> rankMarks_;
    Ref<Node> effect_;
    Ref<ClipPlayer> effectPlayer_;
    Ref<Text> timeText_;
    Ref<Text> stageText_;
    Ref<Text> goldText_;
    Ref<Text> hammerText_;
    int stepCount_ = 10;
    float stepInterval_ = 0.28f;

    AnimatableNumberUi stage_{*this};
    AnimatableNumberUi gold_{*this};
    AnimatableNumberUi hammers_{*this};
    StageSkipInfo skip_;
    int passCount_ = 1;
};

}  // namespace Quondel
