/*
 * Loads game data into a GameDataLogic component on a test engine and checks the digest, the row
 * lookups and the reward helpers built on them. Fixture tests start with nothing loaded and call
 * LoadGameData themselves; those that expect a failure first replace a content file. The reward
 * helpers are free functions without a data argument, so what they draw depends on the load that
 * came before. The last test uses a small ConfigContext of its own instead of a workbook.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/ConfigContext.h"
#include "config/GameDataLogic.h"
#include "config/rewards/RewardUtil.h"
#include "config/workbook/CurrentBundleVersion.h"
#include "framework/FrameworkComponents.h"
#include "framework/io/Security.h"
#include "framework/localization/Translations.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"
#include "support/TestWorkbook.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The log capture and the engine are declared before data_, so they exist when its initialiser
// creates the node, and they outlive it.
class GameData : public testing::Test {
protected:
    GameData() {
        RegisterFrameworkComponents(engine_->Components);
        engine_.AddContent("Levels/Fight/ChapterConfg.json", R"({"BossChapters": [{"Number": 1}]})");
    }

    LogCapture log_;
    TestEngine engine_;
    Ref<GameDataLogic> data_ = Node::Create("GameData")->Add<GameDataLogic>();
};

TEST_F(GameData, TheShippedWorkbookHasTheDigestThatTheBuildExpects) {
    ASSERT_TRUE(data_->LoadGameData());
    EXPECT_TRUE(data_->IsEqualsConfigHash(CurrentBundleVersion::ConfgHash));
    EXPECT_FALSE(data_->IsEqualsConfigHash(PX::Security::GetMd5Hash("another")));
    EXPECT_TRUE(data_->FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightBoss, 1));
}

TEST_F(GameData, AHalfIndexedWorkbookFailsTheDigestCheck) {
    const std::string text = WorkbookWith(R"("ShopProductConfig": [{"Product": 1}, {"Product": 1}])");
    engine_.AddContent("data/gameconfig.json", text);
    EXPECT_FALSE(data_->LoadGameData());
    // This is the digest of the very text that was given to the load, so the refusal comes from
    // the failed indexing and not from a mismatch.
    EXPECT_FALSE(data_->IsEqualsConfigHash(PX::Security::GetMd5Hash(text)));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("ShopProductConfig")));
}

TEST_F(GameData, ABrokenChapterListFailsTheLoad) {
    // The workbook is left as it is here: a broken chapter file alone is enough for its digest to
    // be refused.
    engine_.AddContent("Levels/Fight/ChapterConfg.json", "{");
    EXPECT_FALSE(data_->LoadGameData());
    EXPECT_FALSE(data_->IsEqualsConfigHash(CurrentBundleVersion::ConfgHash));
    EXPECT_THAT(log_.TakeErrors(), ElementsAre(HasSubstr("ChapterConfg")));
}

TEST_F(GameData, TextsFollowTheLanguageAndOldRowsOutliveAReload) {
    data_->LoadGameData();
    const ShopProductConfigManagement& oldShop = data_->ShopProducManagement();
    const auto offer = data_->FindItemExchangeListConfig(1);
    EXPECT_EQ(offer->DescText, "");

    // Loading leaves the text empty; OnStartup is the step that fills it, and from then on the row
    // follows a change of language.
    data_->OnStartup();
    const std::string english = offer->DescText;
    EXPECT_EQ(english, PX::Translations::Instance()->GetTextValue("exchange/desc/001"));
    PX::Translations::Instance()->LoadData(InGameLanguage::Korean);
    EXPECT_NE(offer->DescText, english);

    data_->LoadGameData();
    // A reload builds new rows, while the offer and the shop reference taken before it must stay
    // usable.
    EXPECT_NE(data_->FindItemExchangeListConfig(1), offer);
    EXPECT_EQ(data_->FindItemExchangeListConfig(1)->DescText, offer->DescText);
    EXPECT_EQ(oldShop.Products().size(), data_->ShopProducManagement().Products().size());
}

TEST_F(GameData, ARandomRewardBecomesOneDrawOfItsGradeForEachOfItsCount) {
    using enum InGameRewardType;
    // Gold is not a random kind, so the list is empty, and no data has to be loaded for that
    // answer.
    EXPECT_THAT(NormalizeRandomRewardList({Gold, 0, 5}), IsEmpty());
    data_->LoadGameData();

    for (const auto& [kind, grade] : {std::pair{GhostRandomA, GradePosition::A},
                                      {GhostRandomB, GradePosition::B},
                                      {GhostRandomC, GradePosition::C}}) {
        const auto drawn = NormalizeRandomRewardList({kind, 0, 3});
        ASSERT_EQ(drawn.size(), 3u);
        for (const InGameRewardInfo& ghost : drawn) {
            // The identity is compared with itself: this line checks that a draw is a ghost with a
            // count of 1, and the next one checks its grade.
            EXPECT_EQ(ghost, (InGameRewardInfo{Ghost, ghost.Identity, 1}));
            EXPECT_EQ(data_->FindGhostConfig(ghost.Identity)->Collection()->Grade, grade);
        }
    }
    for (int grade = 1; grade <= 8; ++grade) {
        // The eight graded weapon kinds follow RandomEquipItem by stored value, so adding the
        // grade selects the kind.
        const auto kind = static_cast<InGameRewardType>(ToNumber(RandomEquipItem) + grade);
        const InGameRewardInfo weapon = NormalizeRandomRewardList({kind, 0, 1}).at(0);
        EXPECT_EQ(ToNumber(data_->GameItemDirector().TryGetEquipItemInfoBaseConfig(weapon.Identity)->Grade), grade);
    }

    // An identity of 999 matches nothing, yet still gives one default reward for each of its
    // count. A negative count gives an empty list, and GhostRandomS comes back undrawn with its
    // count of 2.
    const InGameRewardInfo nothing, neverDrawn{GhostRandomS, 0, 2};
    EXPECT_THAT(NormalizeRandomRewardList({GhostRandomAll, 999, 2}), ElementsAre(nothing, nothing));
    EXPECT_THAT(NormalizeRandomRewardList({RandomEquipItem, 1, -1}), IsEmpty());
    EXPECT_THAT(NormalizeRandomRewardList(neverDrawn), ElementsAre(neverDrawn));
}

TEST_F(GameData, EveryKindOfRewardThatHasANameIsTranslated) {
    using enum InGameRewardType;
    data_->LoadGameData();
    data_->OnStartup();
    std::vector<InGameRewardType> nameless;
    for (const InGameRewardType kind : EnumValues<InGameRewardType>()) {
        // A key that the table lacks would be a logged error.
        if (RewardItemName({kind, kind == EquipItem ? 101 : 1}).empty()) nameless.push_back(kind);
    }
    EXPECT_THAT(nameless,
                ElementsAre(None, ActiveItem, AdvanceHammer, AdvanceSkein, HeroCostume, FightInstantBuffTicket));
}

TEST(RewardUtil, ABuffOrCostumeThatThePlayerHasCannotBeAcquiredAgain) {
    struct Player : ConfigContext {
        bool IsInstantBuffPaid(int id) const override { return id == 1; }
        bool IsCostumeActivated(int id) const override { return id == 2; }
    } player;
    const ConfigContext::Use use(player);

    using enum InGameRewardType;
    // Both ids go through both kinds, which shows that the paid buff and the activated costume do
    // not answer for each other.
    for (const int id : {1, 2}) {
        EXPECT_EQ(IsAcqureIngameItem({FightInstantBuffTicket, id}), id != 1);
        EXPECT_EQ(IsAcqureIngameItem({HeroCostume, id}), id != 2);
        EXPECT_TRUE(IsAcqureIngameItem({Ghost, id}));
    }
}

}  // namespace
}  // namespace Quondel
