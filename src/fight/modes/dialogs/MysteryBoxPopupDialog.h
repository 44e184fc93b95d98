#pragma once

#include <vector>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"
#include "engine/scene/Routine.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class ClipPlayer;
class Image;
class Text;

/// One box of the board: its picture, its price in keys, whether the keys reach it, and whether it was opened.
class MysteryBoxCell final : public Component {
public:
    static void Describe(Fields<MysteryBoxCell>& fields);

    void OnUpdateView(int phase, int index, int uniqueNum, bool isAcquire);

    int Index = 0;
    int UniqueNum = 0;
    bool IsAcquire = false;
    Ref<ButtonControl> OpenButton;

private:
    Ref<Image> boxImage_;
    Ref<Image> boxImage2_;
    Ref<Node> newMark_;
    Ref<Text> priceText_;
    Ref<Node> acquireView_;
};

/// The board of mystery boxes that the boss's keys open. When the last box is taken, a new board comes in.
class MysteryBoxPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/BossMode/FightBossModeRewardPopupDialog";
    static void Describe(Fields<MysteryBoxPopupDialog>& fields);

    static Ref<MysteryBoxPopupDialog> OpenPopup();
    /// Whether the keys open some box of the board now. Brings in a new board when this one is done.
    static bool IsPossibleReward();

    void OnUpdateView() override;
    void OnFireAcquire(int index, int uniqueNum);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnWillClose() override;
    void OnOpened(int uniqueNum, const std::vector<InGameRewardInfo>& rewards, bool isChangePhase);
    void OnFireBossMode();
    void OnDayChanged(DateTime) { OnUpdateView(); }
    Routine OnRefresh();

    Ref<Text> phaseText_;
    Ref<Node> refreshView_;
    Ref<ClipPlayer> refreshAnimation_;
    Ref<MysteryBoxCell> boxPrefab_;
    InHierarchyPrefabFactory<MysteryBoxCell> boxList_;
    std::vector<Ref<MysteryBoxCell>> boxUIs_;
    RoutineHandle refresh_;
};

/// One reward behind an opened box.
class MysteryBoxRewardCell final : public Component {
public:
    static void Describe(Fields<MysteryBoxRewardCell>& fields);
    void Set(const InGameRewardInfo& reward);

private:
    Ref<Image> icon_;
    Ref<Image> weaponIconBG_;
    Ref<Text> num_;
};

/// What an opened box held, behind a closed box that a tap opens.
class MysteryBoxRewardPopupDialog final : public GameDialog {
public:
    static void Describe(Fields<MysteryBoxRewardPopupDialog>& fields);
    static std::string TemplateOf(int boxUniqueNum);

    static Ref<MysteryBoxRewardPopupDialog> OpenPopup(int boxUniqueNum, const std::vector<InGameRewardInfo>& rewards,
                                                      Action onClose);
    void TryInit(const std::vector<InGameRewardInfo>& rewards);

private:
    void WhenCreated() override;
    void OnWillClose() override;
    void OnFireOpen();
    void ShowOpened(bool opened);

    Ref<MysteryBoxRewardCell> rewardPrefab_;
    Ref<Node> rewardView_;
    /// The box as it was brought, and as it stands once the player has opened it.
    Ref<Node> closedBox_;
    Ref<Node> openedBox_;
    InHierarchyPrefabFactory<MysteryBoxRewardCell> rewardUIs_;
};

}  // namespace Quondel
