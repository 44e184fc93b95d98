/*
 * Builds buttons from short markup and checks how the controls attached to them behave: firing a
 * command, turning grey, and deciding whether a price can be paid. The fixture is itself a command
 * receiver, so a click travels through the command manager and ends as a line of text in its own
 * list. The purchase test takes one button through several prices and purses, and its later checks
 * rely on the state left by earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "widgets/buttons/CommandButtonControl.h"
#include "widgets/buttons/GrayScaleButtonControl.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {
namespace {

struct Buttons : testing::Test, IIngameCommandReceiver, Tracked {
    // Records nothing, so only commands that arrive through the typed overload below show up in
    // the list.
    bool OnFireCommand(const std::string&, const std::string&) override { return false; }
    bool OnFireCommand(IngameCommandVal command, const std::string& parameter) override {
        Commands.push_back(Format("{0} {1}", command, parameter));
        return true;
    }

    std::vector<std::string> Commands;
    LogCapture Logged;
    TestPlayer Game;
};

TEST_F(Buttons, ACommandButtonFiresItsCommandOrHidesWithoutOne) {
    // Has to come before the click: without a registered receiver the list would stay empty.
    AppContext::CommandManager()->OnAddCommandReceiver(*this);
    const Ref<Node> button =
        Game.Build("<Button><CommandButtonControl Command='OpenShopView' CommandParm='2'/></Button>");
    Game.Step();
    button->Get<Button>()->Clicked.Fire();
    EXPECT_THAT(Commands, testing::ElementsAre("OpenShopView 2"));
    EXPECT_FALSE(Game.Build("<Button><CommandButtonControl/></Button>")->IsActive());
}

TEST_F(Buttons, AGreyButtonGetsItsColoursBack) {
    const Ref<Node> button = Game.Build("<Button icon='Sprite/UI/Plus'><GrayScaleButtonControl/></Button>");
    // False comes first, so the second pass proves that the grey is taken off again and not merely
    // never put on.
    for (const bool usable : {false, true}) {
        button->Get<GrayScaleButtonControl>()->SetInteractable(usable);
        EXPECT_EQ(button->Get<Button>()->Interactable, usable);
        EXPECT_EQ(button->At<Image>("Content/Icon").Grey, !usable);
    }
}

/// A purse other than the player's, as a fight keeps its own winnings.
struct Winnings final : Tracked, IUserPossessionContext {
    int GetUserPossessionOf(PossessionType type) const override { return type == PossessionType::Gold ? Gold : 0; }
    Event<>& OnUpdatePossession() override { return changed; }

    int Gold = 0;
    Event<> changed;
};

// A buy button pays what its purse holds, whatever else its owner's product may need; the look of an ad is always
// paid, and a button that shows no price yet pays nothing.
TEST_F(Buttons, ABuyButtonCanBuyWhatItsPurseHoldsAndAlwaysWithAnAd) {
    const Ref<Node> node =
        Game.Build("<BuyButton><ShopBuyItemButtonControl AdsBuyRect='Ads'/><Node name='Ads'/></BuyButton>");
    ShopBuyItemButtonControl& buy = *node->Get<ShopBuyItemButtonControl>();
    EXPECT_FALSE(buy.CanBuy());

    buy.SetPriceInfo(PossessionType::Gold, 1500, false);
    EXPECT_EQ(node->At<Text>("Price/Amount").Value, "1,500");
    const struct {
        int Gold;
        bool CanBuy;
    } cases[] = {{1499, false}, {1500, true}, {0, false}};
    // 1499 is one short and 1500 is exact, so the limit is inclusive. The last case leaves the
    // player with 0 gold, which the checks below depend on.
    for (const auto& [gold, canBuy] : cases) {
        Game.SetAmount(PossessionType::Gold, gold);
        EXPECT_EQ(buy.CanBuy(), canBuy) << gold;
    }

    buy.SetPriceInfo(PossessionType::Gold, 1500, true);
    EXPECT_TRUE(buy.CanBuy());
    EXPECT_TRUE(node->Child("Ads")->IsActive());
    buy.SetPriceInfo(PossessionType::Gold, 1500, false);
    EXPECT_FALSE(buy.CanBuy());

    // The player still has 0 gold, so a yes can only come from this purse. The price is not set
    // again: the one already set is judged against the new purse.
    Winnings winnings;
    winnings.Gold = 1500;
    buy.SetPossessionContext(winnings);
    EXPECT_TRUE(buy.CanBuy());
}

}  // namespace
}  // namespace Quondel
