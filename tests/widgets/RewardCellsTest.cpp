/*
 * Places reward cells, an item counter and a hero figure in a test scene and checks what the
 * player would see. Rewards are set directly on a cell, while the counter and the figure follow
 * the game's data: a test first writes to the database and then fires the matching event. Errors
 * that a test provokes on purpose are taken from the log and compared.
 */
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "support/TestScene.h"
#include "widgets/CommonSingleRewardBoxUi.h"
#include "widgets/HeroAvatar.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr InGameRewardInfo Gold{InGameRewardType::Gold, 0, 12345};
constexpr InGameRewardInfo Weapon{InGameRewardType::EquipItem, 102, 1};

struct Widgets : TestScene {
    CommonSingleRewardBoxUi& Cell(std::string_view markup) { return Place(markup).At<CommonSingleRewardBoxUi>(""); }
};

TEST_F(Widgets, ACellShowsItsLastValidReward) {
    CommonSingleRewardBoxUi& cell = Cell("<RewardCell/>");
    cell.TrySetRewardInfo(Weapon);
    EXPECT_EQ(Require(cell.RewardImage->Sprite).Path(), "Sprite/Icon/Weapon/000");

    // The empty reward is refused with an error, so the count still shows the 12345 of the gold,
    // written as 12,345.
    cell.TrySetRewardInfo(Gold);
    cell.TrySetRewardInfo({});
    EXPECT_EQ(cell.RewardCount->Value, "12,345");
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("RewardInfo Error!")));
}

TEST_F(Widgets, ATooltipNamesTheCurrentRewardUntilItsTimeIsUpOrItIsTappedAgain) {
    CommonSingleRewardBoxUi& cell = Cell(R"(<RewardCell name="Prize"/>)");
    cell.TrySetRewardInfo(Weapon);
    // Replaces the weapon before the first tap, so the bubble must name the reward held now and
    // not the first one given.
    cell.TrySetRewardInfo(Gold);

    Tap("Prize/Icon");
    game_.Run(1.2f);
    EXPECT_THAT(TextsOf("Bubble"), ElementsAre("Gold"));
    // 1.2 + 0.8 brings the running time since the tap to 2.0, by which the bubble has gone.
    game_.Run(0.8f);
    EXPECT_FALSE(Shows("Bubble"));

    Tap("Prize/Icon");
    Tap("Prize/Icon");
    EXPECT_FALSE(Shows("Bubble"));

    Tap("Prize/Icon");
    // Hiding the cell closes an open tooltip for good; showing the cell again does not bring it
    // back.
    cell.SetActive(false);
    cell.SetActive(true);
    EXPECT_FALSE(Shows("Bubble"));
}

TEST_F(Widgets, ABoundButtonOpensTheTooltipAndKeepsItOnTheScreen) {
    Cell(R"(<RewardCell name="Prize" anchor="left" ToolTipButton="."><Has.Button/><ButtonControl/></RewardCell>)")
        .TrySetRewardInfo({InGameRewardType::EquipItemRandomLegendary, 0, 1});
    Tap("Prize");
    const Node& bubble = *Sight::Find("Bubble").at(0);
    // The cell sits at the left edge, so the bubble's left side must land within 1 of screen
    // position 0.
    EXPECT_NEAR(Canvas::LocalToScreen(bubble, bubble.LocalRect().Min).x, 0, 1);
}

TEST_F(Widgets, AnItemCounterFollowsTheItem) {
    Place(R"(<ItemCounter name="Cookies" item="3"/>)");
    game_.Step();
    EXPECT_THAT(TextsOf("Cookies"), ElementsAre("0"));

    game_.Db().OnUpdateCommonItem(3, 1200);
    // The counter is read after both the stored amount has changed and this event has announced
    // it.
    game_.Logic().OnFireEventNow(EventNotifyType::UpdateCommonItem);
    EXPECT_THAT(TextsOf("Cookies"), ElementsAre("1,200"));
}

TEST_F(Widgets, TheHerosFigurePreviewsACostumeUntilTheWornOneChanges) {
    Node& parent = Place("<Node/>");
    EXPECT_FALSE(HeroGraphicController::OnLoadHeroGraphicController(parent, 99));
    HeroAvatar& hero = *HeroGraphicController::OnLoadHeroGraphicController(parent, 1);

    hero.OnExecuteSetVirtualSkin(3);
    // An unknown costume is logged and leaves the preview at 3, hence the skin 003.
    hero.OnExecuteSetVirtualSkin(99);
    EXPECT_EQ(hero.HeroGraphic->SkinName(), "003");
    EXPECT_THAT(log_.TakeErrors(), ElementsAre("Costume Id Invaild"));

    // The worn costume becomes 2, and the event makes it replace the previewed 3.
    game_.Db().OnUpdateChangeHeroCostume(1, 2);
    game_.Logic().OnFireEventNow(EventNotifyType::UpdateCostumeItem);
    EXPECT_EQ(hero.HeroGraphic->SkinName(), "002");
}

}  // namespace
}  // namespace Quondel
