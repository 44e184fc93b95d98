/*
 * Plays through the boss mode dialog and the mystery box board as a player would, by opening,
 * tapping and reading what is shown. Tests prepare a state by writing into the live player records
 * and the shared workbook, both of which are const to other code. Keys buy boxes, and an attack
 * ends at a hook that notes the scene's name. BoxPrices and KeyItem change the workbook for one
 * scope and put it back afterwards.
 */
#include "fight/modes/dialogs/FightBossModePopupDialog.h"
#include "fight/modes/dialogs/MysteryBoxPopupDialog.h"
#include "framework/dialogs/DialogUISystem.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct BossDialogs : TestScene {
    BossDialogs() {
        // The hook takes the place of loading a level, so an attack leaves its scene name here and
        // the dialog remains open behind it.
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loadedScenes.push_back(scene);
        };
        ReachStage(Config().EnterStage);
    }

    static const BossModeConfig& Config() { return *Workbook().BossModeConfigs().Config; }
    // Dereferenced without a check, so the boss record has to exist by then.
    UserBossModeInfo& Saved() { return const_cast<UserBossModeInfo&>(*game_.Logic().TryGetBossModeInfo()); }
    void ReachStage(int stage) {
        const_cast<UserFightNormalInfo&>(*game_.Logic().FightNormalInfo()).StageNumber = stage;
    }
    int Keys() {
        const auto keys = game_.Logic().GetUserCommonItemInfo(10001);
        return keys ? keys->Count : 0;
    }
    // The database call takes a change and not a total, hence the difference: from 5 keys to 0 it
    // is given -5.
    void SetKeys(int count) { game_.Db().OnUpdateCommonItem(10001, count - Keys()); }
    bool Open() {
        const bool opened = FightBossModePopupDialog::OpenPopup() != nullptr;
        game_.Run(0.6f);
        return opened;
    }

    std::vector<std::string> loadedScenes;
};

TEST_F(BossDialogs, TheModeOpensFarEnoughInAndFromItsStartDate) {
    const struct {
        int Stage;
        int DaysToStart;
        bool Open;
    } cases[] = {
        {Config().EnterStage - 1, -1, false}, {Config().EnterStage, -1, true}, {Config().EnterStage, 2, false}};
    for (const auto& [stage, daysToStart, open] : cases) {
        ReachStage(stage);
        VersionChecksum version;
        version.BossModeUseConfigTime = true;
        version.BossModeStartDateTime = game_.Now().AddDays(daysToStart);
        game_.Logic().OnFireCheckVersionConfig(version);
        EXPECT_EQ(FightBossModePopupDialog::IsAvailableStartBossMode(), open) << stage << daysToStart;
    }
}

TEST_F(BossDialogs, TheStartButtonsFollowTheDaysPlays) {
    const int limit = Config().DayPlayLimitCount;
    const int adLimit = Config().DayPlayAdLimitCount;
    const struct {
        int Plays;
        int AdPlays;
        std::vector<std::string> Shown;
        std::string Left;
    } cases[] = {
        {0, 0, {"Start"}, Format("{0} / {0}", limit)},
        {limit, 0, {"StartAds"}, Format("0 / {0}", limit)},
        {limit + 2, adLimit, {"NoPlays"}, Format("0 / {0}", limit)},
    };
    for (const auto& [plays, adPlays, expected, left] : cases) {
        Saved().TodayPlay = plays;
        Saved().TodayPlayAd = adPlays;
        ASSERT_TRUE(Open());
        std::vector<std::string> shown{"Start", "StartAds", "NoPlays"};
        std::erase_if(shown, [](const std::string& name) { return !Shows(name); });
        EXPECT_EQ(shown, expected) << plays << adPlays;
        EXPECT_THAT(TextsOf("Plays/Count"), ElementsAre(left));
        Tap("Close");
    }
}

TEST_F(BossDialogs, AnAttackCountsThePlayAndAnAdAttackTheAdPlay) {
    // One free play is left, so this attack uses it up and the dialog, once opened again, offers
    // the ad button.
    Saved().TodayPlay = Config().DayPlayLimitCount - 1;
    ASSERT_TRUE(Open());
    EXPECT_THAT(TextsOf("ChapterName"), ElementsAre(testing::Not(testing::HasSubstr("_"))));
    Tap("Start");
    EXPECT_THAT(loadedScenes, ElementsAre("FightBossModeScene"));
    EXPECT_EQ(Saved().TodayPlay, Config().DayPlayLimitCount);

    // The dialog has to be closed and reopened for its buttons to be chosen from the new counts.
    Tap("Close");
    ASSERT_TRUE(Open());
    Tap("StartAds");
    EXPECT_EQ(loadedScenes.size(), 2u);
    EXPECT_EQ(Saved().TodayPlayAd, 1);
}

TEST_F(BossDialogs, ABeatenBossOffersNoAttack) {
    // The dialog still opens for a boss without health, but the tap loads no scene.
    Saved().Hp = 0;
    ASSERT_TRUE(Open());
    Tap("Start");
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(BossDialogs, KeysOpenEveryBoxOfTheBoardAndThenANewBoardComesIn) {
    SetKeys(1000);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shows("Boxes/New"));
    Tap("Boxes/Open");
    // Read before the first box is opened, because the phase changes when the board is replaced.
    const int phase = game_.Logic().MysteryBoxInfo()->Phase;
    const int boxes = Workbook().MysteryBoxConfigs().SystemConfig->BoxCount;
    ASSERT_EQ(Sight::Find("Box").size(), static_cast<std::size_t>(boxes));
    for (int i = 0; i < boxes; ++i) {
        const int keys = Keys();
        Tap(Format("Box[{0}]/BtnBase/BoxIcon", i + 1));
        // The keys are gone as soon as the box is pressed, before its content is revealed by the
        // tap on Inside.
        EXPECT_LT(Keys(), keys);
        EXPECT_FALSE(Shows("Rewards"));
        EXPECT_FALSE(Shows("Opened"));
        Tap("Inside");
        EXPECT_TRUE(Shows("Rewards"));
        // The box stands open behind what it held.
        EXPECT_TRUE(Shows("Opened"));
        EXPECT_FALSE(Shows("Inside"));
        Tap("Close");
        // The count is left out after the last box, since by then the board is already making way
        // for the next.
        if (i + 1 < boxes) {
            EXPECT_EQ(Sight::Find("CompletionBase").size(), static_cast<std::size_t>(i + 1));
        }
    }
    EXPECT_TRUE(Shows("Refresh"));
    // The new board comes by itself after a while, with no box opened and another phase.
    game_.Run(2);
    EXPECT_FALSE(Shows("Refresh"));
    EXPECT_FALSE(Shows("CompletionBase"));
    EXPECT_NE(game_.Logic().MysteryBoxInfo()->Phase, phase);
}

TEST_F(BossDialogs, WithoutKeysNoBoxOpens) {
    SetKeys(0);
    game_.Db().OnUpdateCommonItem(10001, 0);
    MysteryBoxPopupDialog::OpenPopup();
    game_.Run(0.6f);
    EXPECT_FALSE(MysteryBoxPopupDialog::IsPossibleReward());
    Tap("BtnBase/BoxIcon");
    EXPECT_FALSE(Shows("Rewards"));
    EXPECT_EQ(Sight::Find("CompletionBase").size(), 0u);
}

/// Every box of the workbook at these prices in each phase, while it lives; an empty list prices none.
class BoxPrices {
public:
    // The same list goes to each box, and its former prices are kept in the order of the workbook.
    explicit BoxPrices(const std::vector<int>& prices) {
        for (const auto& box : Workbook().MysteryBoxConfigs().MysteryBoxConfigs) {
            shipped_.push_back(std::exchange(Writable(*box).Price, prices));
        }
    }
    // Prices go back by position, so the workbook's list of boxes must keep its order and length
    // while this object lives.
    ~BoxPrices() {
        auto price = shipped_.begin();
        for (const auto& box : Workbook().MysteryBoxConfigs().MysteryBoxConfigs) Writable(*box).Price = *price++;
    }
    // A copy would write the prices back a second time, at the end of its own life.
    BoxPrices(const BoxPrices&) = delete;
    BoxPrices& operator=(const BoxPrices&) = delete;

private:
    static MysteryBoxConfig& Writable(const MysteryBoxConfig& box) { return const_cast<MysteryBoxConfig&>(box); }
    std::vector<std::vector<int>> shipped_;
};

/// The board's key item, for as long as it lives: one that the workbook lacks stands for a workbook without the key.
class KeyItem {
public:
    // The exchange puts in the new number and hands back the old one in a single step, for the
    // destructor to restore.
    explicit KeyItem(int number) : shipped_(std::exchange(Writable().Item, number)) {}
    ~KeyItem() { Writable().Item = shipped_; }
    KeyItem(const KeyItem&) = delete;
    KeyItem& operator=(const KeyItem&) = delete;

private:
    static MysteryBoxSystemConfig& Writable() {
        return const_cast<MysteryBoxSystemConfig&>(*Workbook().MysteryBoxConfigs().SystemConfig);
    }
    int shipped_;
};

// A box is marked while it is shut and the keys held reach its price, even one that has no price in this phase; the
// board counts for the lobby's mark only a box with a price, and a press opens only a box that costs keys.
TEST_F(BossDialogs, ABoxIsMarkedWhileTheKeysReachItsPriceAndOpensFromTheBoardOnlyForKeys) {
    constexpr int UnknownItem = 99999;
    const std::size_t boxes = Workbook().MysteryBoxConfigs().SystemConfig->BoxCount;
    enum class Press { DoesNothing, SaysNotEnough, Opens };
    using enum Press;
    // Three equal prices make the result the same in whichever of the three phases the board is. A
    // price of -1 shows why marked and counted are separate: with one key the box is marked, yet
    // neither it nor the board counts. If the first box is open, the board still counts through
    // the others, which have the same price.
    const struct {
        const char* Name;
        std::vector<int> Prices;
        std::optional<int> Keys;  // none: no record of them
        bool IsFirstOpen = false;
        bool HasKeyConfig = true;
        bool IsFirstMarked, IsFirstCounted, IsBoardCounted;
        Press Pressed;
    } cases[] = {
        {"-2", {-2, -2, -2}, 1, false, true, true, true, true, DoesNothing},
        {"-2, without a record of the keys", {-2, -2, -2}, {}, false, true, false, false, false, DoesNothing},
        {"-1, not sold in this phase", {-1, -1, -1}, 1, false, true, true, false, false, DoesNothing},
        {"free", {0, 0, 0}, 1, false, true, true, true, true, DoesNothing},
        {"free, without a record of the keys", {0, 0, 0}, {}, false, true, false, false, false, DoesNothing},
        {"the keys reach it", {3, 3, 3}, 3, false, true, true, true, true, Opens},
        {"one key too few", {3, 3, 3}, 2, false, true, false, false, false, SaysNotEnough},
        {"open, the keys reach it", {3, 3, 3}, 5, true, true, false, false, true, DoesNothing},
        {"open and free", {0, 0, 0}, 1, true, true, false, false, true, DoesNothing},
        {"a key that the workbook lacks", {3, 3, 3}, 5, false, false, false, false, false, DoesNothing},
        {"free, for a key that the workbook lacks", {0, 0, 0}, 5, false, false, false, false, false, DoesNothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const BoxPrices priced(c.Prices);
        ASSERT_EQ(game_.Logic().TryGetMysteryBoxList().size(), boxes);
        const_cast<UserMysteryBoxInfo&>(*game_.Logic().MysteryBoxInfo()).Acquire.clear();
        // The logic counts boxes from 0 and the paths on screen from 1, so this is the box found
        // as Box[1].
        if (c.IsFirstOpen) game_.Db().OnUpdateMysteryBoxAcquire(0);
        // Takes away the keys the previous case left over; a case without a key record adds none
        // afterwards.
        SetKeys(0);
        // KeyItem can't be copied, so the optional is built in place, and it restores the item at
        // the end of this round. It has to stand before the keys are added, because the next line
        // reads the item's number from the workbook.
        const std::optional<KeyItem> key = c.HasKeyConfig ? std::nullopt : std::optional<KeyItem>(UnknownItem);
        if (c.Keys) game_.Db().OnUpdateCommonItem(Workbook().MysteryBoxConfigs().SystemConfig->Item, *c.Keys);
        MysteryBoxPopupDialog::OpenPopup();
        game_.Run(0.6f);

        EXPECT_EQ(Shows("Box[1]/New"), c.IsFirstMarked);
        // With all prices equal, either the whole board is marked or, when the first box is
        // already open, the other boxes - 1 are. They too need the key's entry in the workbook and
        // a record of the keys.
        const std::size_t othersMarked = c.IsFirstOpen && c.HasKeyConfig && c.Keys ? boxes - 1 : 0;
        EXPECT_EQ(Sight::Find("Box/New").size(), c.IsFirstMarked ? boxes : othersMarked);
        EXPECT_EQ(game_.Logic().IsMysteryBoxAffordable(0), c.IsFirstCounted);
        EXPECT_EQ(MysteryBoxPopupDialog::IsPossibleReward(), c.IsBoardCounted);

        const int keys = Keys();
        Tap("Box[1]/BtnBase/BoxIcon");
        EXPECT_EQ(Shows("Inside"), c.Pressed == Opens);
        // Only the cases that open have to pay, and their price is 3: of 3 keys, 0 remain.
        EXPECT_EQ(Keys(), c.Pressed == Opens ? keys - 3 : keys);
        ASSERT_EQ(Shows("OkMessageBox"), c.Pressed == SaysNotEnough);
        if (c.Pressed == SaysNotEnough) {
            EXPECT_THAT(TextsOf("OkMessageBox"), testing::Contains(testing::HasSubstr("Not enough Mystery Key")));
            Tap("OkMessageBox/ok");
        }
        // A press may have left several dialogs on top of each other. They are closed from the
        // last one down, and the run after that lets them go before the next case looks at the
        // screen.
        while (PX::UI::DialogUISystem::Instance()->CurrentDialog())
            PX::UI::DialogUISystem::Instance()->CloseLastDialog();
        game_.Run(0.6f);
    }
}

}  // namespace
}  // namespace Quondel
