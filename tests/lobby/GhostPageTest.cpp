/*
 * Plays the lobby's ghost page and its capture hunt through a test player, from the loading of the
 * lobby to the taps on cards, tiers and reveals. The ghosts, levels and counts are set through the
 * database before the page opens, and each result is checked on screen and, where it matters, in
 * the logic or the fight's damage. The opening helper clears whatever lies over the page first,
 * since a dialog or guide left there would take the taps. Most expected numbers are read from the
 * workbook, but some, such as the bonuses of the first card, are written out and follow its data.
 */
#include <gmock/gmock.h>

#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "fight/world/hero/FightHeroCharInfo.h"
#include "framework/dialogs/DialogUISystem.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/GhostCaptureRewardPopupDialog.h"
#include "lobby/pages/ghost/GhostCollectionBoxUI.h"
#include "lobby/pages/ghost/MainPageGhostView.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::Each;
using testing::ElementsAre;

class GhostPage : public testing::Test, public TestPlayer {
protected:
    using TestPlayer::Run;

    // The day's gift is taken and the first guides are done; the ghost page's own guide is not.
    GhostPage() {
        Logic().OnExecuteGetAttendanceReward(nullptr);
        for (const auto step : {TutorialDefFlags::FirstLobby, TutorialDefFlags::WeaponViewFirst}) {
            Db().OnUpdateClearTutorial(step);
        }
    }

    // Loads the lobby at a page and leaves it free for taps: it closes the dialogs that open over
    // it, then taps away the page's guide if that shows. A test of the guide itself has to load
    // the level directly.
    void Open(PageView page = PageView::GhostView) {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), page);
        Run(2);
        // The day's news opens over the lobby.
        for (int i = 0; i < 5 && PX::UI::DialogUISystem::Instance()->CurrentDialog(); ++i) {
            // One dialog is closed at a time, with a pause in which the next may open. The limit
            // of five ends the loop even if a dialog stays open.
            PX::UI::DialogUISystem::Instance()->CurrentDialog()->CloseDialog();
            Run(0.6f);
        }
        if (Shows("CollectionView/Next")) Tap("CollectionView/Next");
    }

    /// Each ghost of the workbook, that many times.
    void OwnEveryGhost(int copies) {
        for (int i = 0; i < copies; ++i) Logic().DevOnFireAllAcquireGhost(nullptr);
    }

    // The first collection of the workbook is the one that Card[1] shows.
    static std::shared_ptr<const GhostCollectionConfig> FirstCollection() {
        return Workbook().GhostCollectionDirector().GhostCollection.at(0);
    }

    // The bonus is checked as the fight sees it. The value is asked for anew at each call, so a
    // call before and one after a level-up can be compared.
    std::int64_t FightDamage() {
        return FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal)->NormalDamage();
    }

    // The first text of the first match. A path that finds nothing fails at the at() call and is
    // not compared as an empty text.
    static std::string TextAt(std::string_view path) { return Sight::TextsOf(*Sight::Find(path).at(0)).at(0); }
    static std::vector<std::string> TextsAt(std::string_view path) {
        std::vector<std::string> texts;
        for (const Ref<Node>& node : Sight::Find(path)) texts.push_back(Sight::TextsOf(*node).at(0));
        return texts;
    }
    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    // The wait lets the tap's effect play out, so that the next line can check it or tap again.
    void Tap(std::string_view path) {
        player_.Tap(path);
        Run(0.6f);
    }

    LogCapture log_;
    // The first star gives the fixture and the second is TestPlayer's own operator, which yields
    // the game that this player acts on.
    Player player_{**this};
};

TEST_F(GhostPage, ACollectionNotYetMetShowsWhatItsFirstLevelTakesInGrey) {
    // The count has its thousands grouped, as the top bar's have.
    Db().OnUpdateGhostChar(FirstCollection()->Ghosts[0]->UniqueNumber, 1500);
    Open();

    EXPECT_EQ(TextAt("Card[1]/G1/Count/Value"), "<color=#00ffff>1,500</color>/1");
    for (const char* unmet : {"Card[1]/G2", "Card[1]/G3", "Card[1]/G4"}) {
        EXPECT_TRUE(Shows(Format("{0}/Lock", unmet)));
        EXPECT_FALSE(Shows(Format("{0}/Count", unmet)));
    }
    // A ghost not yet met appears as a black shape, not as an empty place.
    EXPECT_EQ(Sight::Find("Card[1]/G2/Figure").at(0)->Get<SkeletonRenderer>()->Color, Color::Black());
    const Ref<Node> damage = Sight::Find("Card[1]/Damage/Value").at(0);
    // At level 0 the card shows what level 1 would give, and the grey tells it from a bonus in
    // force; the total below stays at +0.
    EXPECT_EQ(damage->Get<Text>()->Value, Format("+{0}", FirstCollection()->Damage));
    EXPECT_TRUE(damage->Get<Text>()->Grey);
    EXPECT_TRUE(Shows("Card[1]/Actions/Proceeding"));
    EXPECT_FALSE(Shows("Card[1]/Actions/LevelUp") || Shows("Card[1]/Level"));
    EXPECT_EQ(TextAt("Bonus/Line/Value"), "+0");
}

TEST_F(GhostPage, LevellingSpendsTheGhostsAndRaisesTheBonusAndTheFight) {
    // Three copies are just enough for two levels: level 1 takes one of each ghost and leaves 2,
    // level 2 takes two and leaves 0.
    OwnEveryGhost(3);
    const std::int64_t before = FightDamage();
    Open();
    EXPECT_TRUE(Shows("Menu/Ghost/New"));
    EXPECT_EQ(TextAt("Card[1]/Damage/Value"), "+4");  // level 0 shows what level 1 gives
    EXPECT_FALSE(Shows("Card[1]/Level"));

    Tap("Card[1]/Actions/LevelUp");
    EXPECT_EQ(TextAt("Card[1]/Level/Value"), "Lv.1");
    // Both counts change with a level: two copies are left, and the next level takes two. The
    // count is coloured because it is enough; the 0/3 further down has no colour and the button
    // goes.
    EXPECT_THAT(TextsAt("Card[1]/Ghosts/Count/Value"), Each(std::string("<color=#00ffff>2</color>/2")));
    EXPECT_EQ(TextAt("Bonus/Line/Value"), "+4");
    EXPECT_EQ(FightDamage(), before + 4);

    Tap("Card[1]/Actions/LevelUp");
    EXPECT_EQ(TextAt("Card[1]/Level/Value"), "Lv.2");
    EXPECT_THAT(TextsAt("Card[1]/Ghosts/Count/Value"), Each(std::string("0/3")));
    EXPECT_TRUE(Shows("Card[1]/Actions/Proceeding"));
    EXPECT_FALSE(Shows("Card[1]/Actions/LevelUp"));
    // The bonus is that of the level reached, not a sum over the levels: 6 at level 2, not 4 + 6.
    // The fight's damage rises by the same amount.
    EXPECT_EQ(TextAt("Bonus/Line/Value"), "+6");
    EXPECT_EQ(FightDamage(), before + 6);
    EXPECT_EQ(Logic().FindUserGhostChar(FirstCollection()->Ghosts[0]->UniqueNumber)->Count, 0);
}

TEST_F(GhostPage, AtTheLastLevelEveryGhostShowsMaxAndTheCardIsComplete) {
    OwnEveryGhost(1);
    // The level-ups are taken in the order of their keys, so the last entry holds the highest
    // level. The collection must have at least one, as std::prev of an empty range is not valid.
    const int last = std::prev(FirstCollection()->LevelUps.end())->second->Level;
    Db().OnUpdateGhostCollectionLevelUp(FirstCollection()->GroupNumber, last);
    Open();
    // With no level left to pay for, Max replaces the count, however few copies are owned.
    EXPECT_THAT(TextsAt("Card[1]/Ghosts/Count/Value"), ElementsAre("Max", "Max", "Max", "Max"));
    EXPECT_TRUE(Shows("Card[1]/Actions/Complete"));
    EXPECT_FALSE(Shows("Card[1]/Actions/Proceeding") || Shows("Card[1]/Actions/LevelUp"));
    EXPECT_EQ(TextAt("Bonus/Line/Value"), Format("+{0}", FirstCollection()->FindDamage(last)));
}

TEST_F(GhostPage, OnlyTheCardsOnScreenAnimateTheirGhosts) {
    OwnEveryGhost(1);
    Open();
    const auto figureOf = [](const Ref<Node>& card) {
        return card->At<SkeletonRenderer>("Ghosts/G1/Figure").IsEnabled();
    };
    // The search also finds the template from which the cards are made, and finds it first, so the
    // first real card is at index 1.
    const auto cards = Scenes::FindAll<GhostCollectionBoxUI>();
    ASSERT_EQ(cards.size(), Workbook().GhostCollectionDirector().GhostCollection.size() + 1);  // with the template
    const Ref<Node> first = cards.at(1)->GetNode();
    const Ref<Node> last = cards.back()->GetNode();
    EXPECT_TRUE(figureOf(first));
    EXPECT_FALSE(figureOf(last));

    // 0 is the bottom of the list. The first card leaves the screen and must stop its figures,
    // while the last comes into view and starts them.
    Scenes::FindAll<MainPageGhostView>().at(0)->GetNode().GetInTree<ScrollView>()->SetVerticalPosition(0);
    Run(0.1f);
    EXPECT_FALSE(figureOf(first));
    EXPECT_TRUE(figureOf(last));
}

TEST_F(GhostPage, ItsGuideShowsOnceAtTheFirstOpening) {
    // Loaded by hand, because Open() taps the guide away before a test can see it.
    MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::GhostView);
    Run(2);
    ASSERT_TRUE(Shows("CollectionView/Next"));
    Tap("CollectionView/Next");
    EXPECT_TRUE(Logic().IsClearTutorial(TutorialDefFlags::CollectionView));
    Run(1);
    Open();
    EXPECT_FALSE(Shows("CollectionView"));
}

class GhostHunt : public GhostPage {
protected:
    /// The lobby's first page with that many ghosts defeated today, and the hunt opened by its button.
    void OpenHunt(int captured) {
        Db().OnUpdateGhostCaptureRewardGaugeInfo(captured);
        Open(PageView::FightNormalView);
        Tap("CaptureReward");
    }
    static const GhostCaptureRewardInfo& Tiers() { return *Workbook().GhostCaptureRewardInfoConfig(); }
};

TEST_F(GhostHunt, TheGaugeFillsLightsASparkAtEachMarkAndGlowsFromHalfway) {
    // The steps are fractions of the workbook's maximum, in rising order. Sparks light at 20, 50
    // and 80 percent and the glow joins at 50; twice the maximum must still read 100%.
    const int max = Tiers().MaxGaugeCount;
    const struct {
        int Captured;
        std::string Shown;
        int Sparks;
        bool Glows;
    } steps[] = {{0, "0%", 0, false},
                 {max / 5, "20%", 1, false},
                 {max / 2, "50%", 2, true},
                 {max * 4 / 5, "80%", 3, true},
                 {max * 2, "100%", 3, true}};
    GhostCaptureRewardPopupDialog::OpenPopup();
    for (const auto& [captured, shown, sparks, glows] : steps) {
        // This call adds to the count, so the difference from the present count is passed to reach
        // the wanted total.
        Db().OnUpdateGhostCaptureRewardGaugeInfo(captured - Logic().GetUserGhostCaptureRewardInfo()->CaptureCount);
        // Redrawn by the test itself, so that each step can be checked after a single short run.
        Scenes::FindAll<GhostCaptureRewardPopupDialog>().at(0)->OnUpdateView();
        Run(0.1f);
        SCOPED_TRACE(captured);
        EXPECT_EQ(TextAt("Gauge/Label"), shown);
        // A spark that is not lit is not found, so the three counts add up to the number of lit
        // sparks.
        EXPECT_EQ(std::ssize(Sight::Find("Bar/Spark1")) + std::ssize(Sight::Find("Bar/Spark2")) +
                      std::ssize(Sight::Find("Bar/Spark3")),
                  sparks);
        EXPECT_EQ(Shows("GaugeGlow"), glows);
    }
}

TEST_F(GhostHunt, ATierPaysOnceWhatItShowsAndTheBadgeFollowsTheClaims) {
    // Exactly the count that the second tier needs: the first two tiers can be claimed, and the
    // third shows neither a button nor a mark.
    OpenHunt(Tiers().NeedGaugeCount[1]);
    EXPECT_TRUE(Shows("Tier1/GetItemBtn") && Shows("Tier2/GetItemBtn"));
    EXPECT_FALSE(Shows("Tier3/GetItemBtn") || Shows("Tier3/CompleteItem"));

    const int gold = Amount(PossessionType::Gold);
    // The row's own text is kept and compared with the reveal and with the gold gained, so what is
    // promised, shown and paid must be one amount.
    const std::string shown = TextAt("Tier1/ItemIcon/Count");
    Tap("Tier1/GetItemBtn");
    EXPECT_EQ(TextAt("PossessionReward/RewardItem/Count"), shown);
    EXPECT_NE(Sight::Find("PossessionReward/RewardItem").at(0)->Get<Image>()->Sprite, nullptr) << "its cell";
    EXPECT_EQ(Format("{0:N0}", Amount(PossessionType::Gold) - gold), shown);

    // The row waits for the reveal to close, and a second claim of it is refused.
    Sight::Find("Tier1/GetItemBtn").at(0)->Get<Button>()->Click();
    Run(0.2f);
    EXPECT_TRUE(Shows("ShortTimeMessageBox"));
    EXPECT_EQ(Format("{0:N0}", Amount(PossessionType::Gold) - gold), shown);
    // Gives the short notice time to go before the reveal is closed with a tap.
    Run(1.5f);
    Tap("PossessionReward/Btn_Ok");
    EXPECT_TRUE(Shows("Tier1/CompleteItem"));
    EXPECT_FALSE(Shows("Tier1/GetItemBtn"));

    Tap("GhostCaptureRewardPopupDialog/Close");
    // The second tier is still to be claimed, so the badge stays; it goes after that claim, the
    // third tier being out of reach.
    EXPECT_TRUE(Shows("CaptureReward/New"));
    Tap("CaptureReward");
    Tap("Tier2/GetItemBtn");
    Tap("PossessionReward/Btn_Ok");
    Tap("GhostCaptureRewardPopupDialog/Close");
    EXPECT_FALSE(Shows("CaptureReward/New"));
}

TEST_F(GhostHunt, ADrawnGhostIsRevealedAmongTheGhosts) {
    OpenHunt(Tiers().NeedGaugeCount[2]);
    Tap("Tier3/GetItemBtn");
    const auto cells = Sight::Find("GhostReward/RewardItemGroup/Icon");
    ASSERT_EQ(cells.size(), 1u);
    // Alone in a row of three, it stands in the middle of the reveal.
    const Rect cell = cells[0]->Parent()->WorldBounds();
    EXPECT_NEAR(cell.Centre().x, Sight::Find("GhostReward/InBase").at(0)->WorldBounds().Centre().x, cell.Width() / 20);
    const auto owned = Logic().GetUserGhostCaptureRewardInfo();
    EXPECT_TRUE(owned->IsRewardTaken(Tiers().RewardGroup[2]));
    int ghosts = 0;
    // Which ghost is drawn is left to chance, so the copies of all ghosts are added up and must
    // come to one. A ghost without a record counts as none.
    for (const auto& ghost : Workbook().GhostCollectionDirector().Ghosts) {
        if (const auto record = Logic().FindUserGhostChar(ghost->UniqueNumber)) ghosts += record->Count;
    }
    EXPECT_EQ(ghosts, 1);
}

TEST_F(GhostHunt, AtMidnightTheGaugeAndItsClaimsStartAfresh) {
    OpenHunt(Tiers().NeedGaugeCount[0]);
    Tap("Tier1/GetItemBtn");
    Tap("PossessionReward/Btn_Ok");
    ASSERT_TRUE(Shows("Tier1/CompleteItem"));

    // Five seconds past the next midnight, with the dialog still open: it has to empty its gauge
    // and drop its claims without being opened again.
    SetClock(Now().Date().AddDays(1).AddSeconds(5));
    Run(0.1f);
    EXPECT_EQ(TextAt("Gauge/Label"), "0%");
    EXPECT_FALSE(Shows("Tier1/CompleteItem") || Shows("Tier1/GetItemBtn"));
    // The badge's question is asked directly too, so that yesterday's count cannot leave a reward
    // on offer.
    EXPECT_FALSE(GhostCaptureRewardPopupDialog::IsRewardAvailable());
}

/// A card alone, for the heights that its template gives.
struct GhostCard : TestScene {};

TEST_F(GhostCard, IsAsTallAsItsBonusesNeedAddingRowsOnlyFromThree) {
    // The template gives three heights: 500 without bonuses, 600 with some, and 40 for a row.
    Node& node = Place(R"(<GhostCollectionCard DefaultHeight="500" HasAttributeDefaultHeight="600"
                                               AttributePieceHeight="40"/>)");
    GhostCollectionBoxUI& card = *node.Get<GhostCollectionBoxUI>();
    const ItemAttribute bonus{ItemAttributeIDs::MaxHp, 10, 2};
    const struct {
        std::vector<ItemAttribute> Bonuses;
        // One or two bonuses fit into the 600. From three on, every bonus counts for a row and not
        // just those past the second: 600 + 3 * 40 = 720.
        float Height;
    } cases[] = {{{}, 500}, {{bonus}, 600}, {{bonus, bonus}, 600}, {{bonus, bonus, bonus}, 720}};
    for (const auto& [bonuses, height] : cases) {
        // The same card is filled again for each case, so its height must be worked out from the
        // template's values and not from the height it had before.
        card.TryInit(std::make_shared<GhostCollectionConfig>(GhostCollectionConfig{.Attributes = bonuses}), nullptr);
        EXPECT_EQ(node.Size().y, height) << bonuses.size();
        EXPECT_EQ(Shows("Attributes/Line"), !bonuses.empty());
    }
}

}  // namespace
}  // namespace Quondel
