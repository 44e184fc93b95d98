/*
 * Opens the challenge mode's dialogs on their own, without a fight, and checks what they show,
 * which buttons can be tapped and what a purchase or a sweep takes from the player. Tests first
 * shape the record of part 1 with Reach and set the player's tickets or jewels, then open the
 * dialog, tap through it and read the amounts back. Scene loads are recorded instead of carried
 * out, so the way out of a dialog can be checked as a name.
 */
#include "config/text/GameText.h"
#include "fight/modes/dialogs/ChallengeModeChapterRewardPopupDialog.h"
#include "fight/modes/dialogs/ChallengeModeResultPopupDialog.h"
#include "fight/modes/dialogs/FightChallengeModePopupDialog.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/Workbook.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct ChallengeDialogs : TestScene {
    ChallengeDialogs() {
        PX::SceneLogic::Hooks().LoadLevel = [this](Ref<PX::SceneLogic>, const std::string& scene) {
            loadedScenes.push_back(scene);
        };
    }

    // The live record with its const removed: writes take effect for the next dialog opened, and
    // reads show what a dialog has changed.
    UserFightChallengeModeInfo& Part1() {
        return const_cast<UserFightChallengeModeInfo&>(*game_.Logic().GetUserChallengeModePartInfo(1));
    }
    // The cleared count is kept in RewardIndex. Reach(2, 1, 3) stands for chapter 2 reached, the
    // first clear of chapter 1 done and three plays left.
    void Reach(int chapter, int cleared, int plays) {
        Part1().ChapterNumber = chapter;
        Part1().RewardIndex = cleared;
        Part1().RemainPlayCount = plays;
    }
    void Open() {
        FightChallengeModePopupDialog::OpenPopup(1);
        // Lets the opening animation pass before anything is looked up or tapped.
        game_.Run(0.6f);
    }
    // Judges the first match only. A path that matches nothing throws from at(0), so a missing
    // button is not mistaken for a greyed one.
    static bool CanTap(std::string_view path) { return Sight::IsTappable(*Sight::Find(path).at(0)); }

    std::vector<std::string> loadedScenes;
};

TEST_F(ChallengeDialogs, ANewPlayerHasOnlyTheFirstChapterOpenAndNothingToSweep) {
    // With tickets in hand, the missing sweep can only come from having no cleared chapter.
    game_.SetAmount(PossessionType::SweepTicket, 3);
    Open();
    EXPECT_FALSE(Shows("Chapter[1]/lock"));
    EXPECT_TRUE(Shows("Chapter[2]/lock"));
    EXPECT_TRUE(Shows("Chapter[1]/SelectLine"));
    EXPECT_FALSE(Shows("SweepMent"));
    EXPECT_FALSE(Shows("SweepView"));
    EXPECT_THAT(TextsOf("NeedAttackPoint"), ElementsAre("40"));
    Tap("Start");
    EXPECT_THAT(loadedScenes, ElementsAre("FightChallengeModeScene"));
}

TEST_F(ChallengeDialogs, ANewlyReachedChapterShowsItsUnlockOnTheNextOpeningOnly) {
    game_.SetAmount(PossessionType::SweepTicket, 1);
    Reach(2, 1, 3);
    Open();
    EXPECT_TRUE(Shows("Chapter[2]/lockOpenEff"));
    // The newest chapter is the one selected on opening, so tests about chapter 1 have to tap it
    // first.
    EXPECT_TRUE(Shows("Chapter[2]/SelectLine"));
    EXPECT_TRUE(Shows("Chapter[1]/SweepMent"));
    Tap("Close");
    // The first opening has used up the unlock effect, so the second one must not play it again.
    Open();
    EXPECT_FALSE(Shows("lockOpenEff"));
}

TEST_F(ChallengeDialogs, ABoughtPlayOpensTheStartAgainUntilTheDayLimit) {
    Reach(1, 0, 0);
    // Far more than the prices add up to, so that only the day limit can end the buying.
    game_.SetAmount(PossessionType::Jewel, 10'000);
    Open();
    EXPECT_FALSE(CanTap("Start"));
    // The list holds one price for each purchase of a day: its length is the limit, and its order
    // is the order in which the prices are asked.
    const auto& prices = Workbook().AppConfig().FightChallengeModeChargeJewelAmount;
    ASSERT_FALSE(prices.empty());
    for (const int price : prices) {
        Tap("Charge");
        EXPECT_THAT(TextsOf("Buy"), ElementsAre(Format("X {0}", price)));
        const int before = game_.Amount(PossessionType::Jewel);
        Tap("Buy");
        EXPECT_EQ(before - game_.Amount(PossessionType::Jewel), price);
    }
    EXPECT_TRUE(CanTap("Start"));
    EXPECT_EQ(Part1().RemainPlayCount, std::ssize(prices));
    // All prices are used up, so the button now answers with a message instead of the purchase
    // dialog.
    Tap("Charge");
    EXPECT_FALSE(Shows("Buy"));
    EXPECT_TRUE(Shows("Message"));
}

TEST_F(ChallengeDialogs, APlayOrASweepOneShortIsGreyedAndExactlyEnoughIsTakenToTheLast) {
    const int price = Workbook().AppConfig().FightChallengeModeChargeJewelAmount.at(0);
    Reach(2, 1, 0);
    // The short round comes first and closes everything again. The round with the exact price
    // leaves the purchase dialog open for the tap on Buy after the loop.
    for (const int jewels : {price - 1, price}) {
        game_.SetAmount(PossessionType::Jewel, jewels);
        Open();
        Tap("Charge");
        EXPECT_EQ(CanTap("Buy"), jewels == price) << jewels;
        if (jewels < price) {
            // Back closes the purchase dialog on top; the mode dialog beneath it is then closed by
            // its own button.
            player_.Press(Key::Back);
            game_.Run(0.6f);
            Tap("Close");
        }
    }
    Tap("Buy");
    EXPECT_EQ(game_.Amount(PossessionType::Jewel), 0);
    EXPECT_EQ(Part1().RemainPlayCount, 1);
    Tap("Close");

    // The play bought above is the only one left, so the ticket alone decides whether the sweep is
    // offered. The round with one ticket leaves the dialog open for the sweep that follows.
    for (const int tickets : {0, 1}) {
        game_.SetAmount(PossessionType::SweepTicket, tickets);
        Open();
        Tap("Chapter[1]/Nor");
        EXPECT_EQ(CanTap("Sweep"), tickets == 1) << tickets;
        EXPECT_EQ(Shows("Chapter[1]/SweepMent"), tickets == 1) << tickets;
        if (tickets == 0) Tap("Close");
    }
    Tap("Sweep");
    game_.Run(1);
    EXPECT_EQ(game_.Amount(PossessionType::SweepTicket), 0);
    EXPECT_EQ(Part1().RemainPlayCount, 0);
}

TEST_F(ChallengeDialogs, ASweepPaysTheRepeatRewardsForAPlayAndATicket) {
    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(1);
    Reach(2, 1, 1);
    // Two tickets against a single play: after the sweep a ticket is left over, so it is the lack
    // of plays that greys the repeat button.
    game_.SetAmount(PossessionType::SweepTicket, 2);
    Open();
    Tap("Chapter[1]/Nor");
    ASSERT_TRUE(CanTap("Sweep"));
    Tap("Sweep");
    game_.Run(1);
    EXPECT_EQ(Sight::Find("Reward").size(), chapter->RepeatRewards.size());
    EXPECT_FALSE(Shows("First"));
    EXPECT_THAT(TextsOf("Plays/Count"), ElementsAre("0 / 3"));
    EXPECT_FALSE(CanTap("Again"));
    EXPECT_EQ(game_.Amount(PossessionType::SweepTicket), 1);
}

TEST_F(ChallengeDialogs, TheChapterRewardsMarkTheFirstClearUntilItIsDone) {
    const auto chapter = Workbook().StageConfigsDirector().GetChallengeModeConfig(1);
    // Before the first clear the dialog lists both kinds of reward and marks only the first-clear
    // ones. Afterwards just the repeat rewards remain, with no mark.
    const auto all = chapter->InGameRewards.size() + chapter->RepeatRewards.size();
    const struct {
        int Cleared;
        std::size_t Cells;
        std::size_t Marked;
    } cases[] = {{0, all, chapter->InGameRewards.size()}, {1, chapter->RepeatRewards.size(), 0}};
    for (const auto& [cleared, cells, marked] : cases) {
        Reach(2, cleared, 3);
        ChallengeModeChapterRewardPopupDialog::OpenPopup(1);
        game_.Run(0.6f);
        EXPECT_EQ(Sight::Find("Reward").size(), cells) << cleared;
        EXPECT_EQ(Sight::Find("Reward/First").size(), marked) << cleared;
        EXPECT_THAT(TextsOf("Level"), ElementsAre("Lv.01"));
        Tap("Close");
    }
}

TEST_F(ChallengeDialogs, TheResultListShowsWheneverThereIsACellFirstClearOnesIncluded) {
    const InGameRewardInfo jewels{InGameRewardType::Jewel, 0, 40};
    const struct {
        std::vector<InGameRewardInfo> FirstClear;
        std::vector<InGameRewardInfo> Acquired;
        // First-clear items are kept apart from the acquired ones, so a result holding only those
        // must still show its list.
        bool Shown;
    } cases[] = {{{}, {}, false}, {{jewels}, {}, true}, {{}, {jewels}, true}};
    for (const auto& [firstClear, acquired, shown] : cases) {
        auto result = std::make_shared<FightResultInfo>(
            FightResultInfo{.ChapterNumber = 1,
                            .StageNumber = 1,
                            .IsClearStage = true,
                            .AcquireItems = acquired,
                            .Part = FightResultInfo::Challenge{.PartNumber = 1, .FirstClearItems = firstClear}});
        ChallengeModeResultPopupDialog::OpenPopup(result, nullptr);
        // Long enough for the confirm button, which is locked at first, to accept the tap below.
        game_.Run(1.5f);
        EXPECT_EQ(Shows("Rewards"), shown) << firstClear.size() << acquired.size();
        Tap("Confirm");
    }
}

TEST_F(ChallengeDialogs, AResultThatCannotOpenStillAnswersItsOpenerOnceAndLeadsToTheLobby) {
    // An empty node takes the place of the template that this result uses, so the dialog lacks its
    // parts and cannot be built.
    game_.AddContent(std::string(ChallengeModeResultPopupDialog::Templates[1]) + ".xml", "<Node/>");
    int answered = 0;
    const auto result = std::make_shared<FightResultInfo>(FightResultInfo{.ChapterNumber = 1, .StageNumber = 1});
    // The failed opening returns false at once, but the callback waits until the message box has
    // been confirmed.
    EXPECT_FALSE(ChallengeModeResultPopupDialog::OpenPopup(result, [&] { ++answered; }));
    game_.Run(0.6f);
    EXPECT_THAT(TextsOf("OkMessageBox"), testing::Contains(Translate("error/default"_key)));
    EXPECT_EQ(answered, 0) << "not before the player has read it";

    Tap("OkMessageBox/ok");
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(loadedScenes, ElementsAre("MainScene"));
}

}  // namespace
}  // namespace Quondel
