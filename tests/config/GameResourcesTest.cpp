/*
 * Checks how GameResources turns rewards and ids into sprites, and that shipped skeletons and a
 * sound can be found. The fixture adds the preload component and a small sprite for each
 * possession kind before it takes the shared instance; tests add further sprites when they need
 * them. A lookup that failed is remembered until DoEndScene, so the order of adding a sprite and
 * asking for it matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/resources/GameResources.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameResourcesTest : public testing::Test {
protected:
    GameResourcesTest() {
        engine_->Components.Add<PreLoadResourcesData>();
        for (const PossessionType possession : EnumValues<PossessionType>()) {
            AddSprite(Format("Sprite/Icon/Possession/{0}", possession));
        }
        resources_ = GameResources::Instance();
    }

    void AddSprite(const std::string& path) { engine_.AddContent(path + ".svg", R"(<svg width="8" height="8"/>)"); }

    LogCapture log_;
    TestEngine engine_;
    Ref<GameResources> resources_;
};

TEST_F(GameResourcesTest, RewardsHaveTheirIcons) {
    using enum InGameRewardType;
    // The identity is 77 throughout. Ghost files pad it to three digits (077), hero and costume
    // files do not, and the possession and random kinds leave it out of the path.
    const std::pair<InGameRewardType, std::string> cases[] = {
        {Ghost, "Ghost/077"},
        {Gold, "Possession/Gold"},
        {AdvanceSkein, "Possession/AdvanceSkein"},
        {HeroChar, "Hero/Hero77"},
        {GhostRandomS, "RandomIcon/Ghost/GhostRandomS"},
        {RandomEquipItem, "Coupon/RandomSpecialItem"},
        {EquipItemRandomRarePlus, "RandomIcon/Weapon/EquipItemRandomRarePlus"},
        {FightInstantBuffTicket, "RandomIcon/Weapon/FightInstantBuffTicket"},
        {HeroCostume, "Costume/77"},
    };
    for (const auto& [kind, name] : cases) {
        const std::string path = "Sprite/Icon/" + name;
        if (!Resources::Exists<Sprite>(path)) AddSprite(path);
        EXPECT_EQ(Require(resources_->GetRewardIcon({kind, 77})).Path(), path);
    }
    // These two lookups give null, not the error image.
    EXPECT_FALSE(resources_->GetRewardIcon({EquipItem, 101}));
    EXPECT_FALSE(resources_->GetGradePosition(GradePosition::REINFORCE_01));
}

TEST_F(GameResourcesTest, AMissingSpriteIsTheErrorImageUntilTheSceneEnds) {
    EXPECT_EQ(Require(resources_->GetGhostIcon(900)).Path(), "Sprite/Icon/Error");
    AddSprite("Sprite/Icon/Ghost/900");
    // The sprite exists by now, but the earlier failure is still remembered. The one logged error
    // also shows that the second request did not try the path again.
    EXPECT_EQ(resources_->GetGhostIcon(900)->Path(), "Sprite/Icon/Error");
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("Sprite/Icon/Ghost/900")));

    resources_->DoEndScene();
    EXPECT_EQ(resources_->GetGhostIcon(900)->Path(), "Sprite/Icon/Ghost/900");
}

TEST_F(GameResourcesTest, TheShippedSkeletonsAndEffectsAreFound) {
    EXPECT_TRUE(GameResources::GetHeroSkeletonAsset(1, true));
    EXPECT_TRUE(GameResources::GetHeroSkeletonAsset(1, false));
    EXPECT_TRUE(GameResources::LoadSDGhostSkeletonDataAsset(7));
    EXPECT_TRUE(resources_->PreLoadRes().GetAudioClip("fx/Hit").Audio);
}

}  // namespace
}  // namespace Quondel
