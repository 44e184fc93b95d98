#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "widgets/buttons/CommandButtonControl.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

struct Buttons : testing::Test, IIngameCommandReceiver, Tracked {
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
    for (const bool usable : {false, true}) {
        button->Get<GrayScaleButtonControl>()->SetInteractable(usable);
        EXPECT_EQ(button->Get<Button>()->Interactable, usable);
        EXPECT_EQ(button->At<Image>("Content/Icon").Grey, !usable);
    }
}

}  // namespace
}  // namespace Quondel
