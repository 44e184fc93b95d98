#pragma once

#include "base/DateTime.h"
#include "engine/scene/Routine.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;

/// The entry of the boss mode: the boss of the week with what is left of it, the day's plays and ad plays, and the
/// way to the mystery box board that its keys open.
class FightBossModePopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/BossMode/FightBossModePopupDialog";
    static void Describe(Fields<FightBossModePopupDialog>& fields);

    /// Whether the mode is open: far enough in the normal chapters, and on or after its start date.
    static bool IsAvailableStartBossMode();
    /// The first half of that: far enough in the normal chapters.
    static bool IsBossModeReached();
    /// Nothing while the mode is closed.
    static Ref<FightBossModePopupDialog> OpenPopup();
    /// The background of a boss chapter.
    static std::string BackgroundTemplate(int chapter);

    void OnUpdateView() override;
    void OnUpdateTimeView();
    void OnFireStart(bool isAds);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    void UpdateBackground(int chapter);
    Routine TickCountdown();
    void OnFireStartPlay() { OnFireStart(false); }
    void OnFireStartAds() { OnFireStart(true); }
    void OnFireMysteryBox();
    void OnDayChanged(DateTime) { OnUpdateView(); }

    Ref<Text> chapterNameText_;
    Ref<Text> stageNameText_;
    Ref<Text> progressHpText_;
    Ref<Image> hpGauge_;
    Ref<Text> remainTimeText_;
    Ref<Text> rewardCountText_;
    Ref<Text> remainCountText_;
    Ref<Text> remainAdCountText_;
    Ref<Node> startButton_;
    Ref<Node> startAdsButton_;
    Ref<Node> startDisableView_;
    Ref<Node> allClearView_;
    Ref<Node> mysteryBoxRewardNewIcon_;
    Ref<Node> bgViewParent_;
    Ref<Node> bossBG_;
    RoutineHandle countdown_;
    int currentChapter_ = 0;
};

}  // namespace Quondel
