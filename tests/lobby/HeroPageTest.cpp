#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "fight/world/hero/FightHeroCharInfo.h"
#include "framework/dialogs/DialogUISystem.h"
#include "lobby/MainSceneLogic.h"
#include "lobby/dialogs/hero/HeroDialogs.h"
#include "lobby/pages/MainPagesView.h"
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "lobby/tutorial/IngameTutorialLogic.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "widgets/buttons/GrayScaleButtonControl.h"
#include "widgets/buttons/ShopBuyItemButtonControl.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HeroPage : public testing::Test, public TestPlayer {
protected:
    using TestPlayer::Run;

    HeroPage() { TakeTheGiftAndTheFirstGuides(); }

    // The day's gift is taken, and the guides are done up to the one that equips the first weapon.
    void TakeTheGiftAndTheFirstGuides() {
        Logic().OnExecuteGetAttendanceReward(nullptr);
        for (const auto step : {TutorialDefFlags::FirstLobby, TutorialDefFlags::WeaponViewFirst,
                                TutorialDefFlags::WeaponViewSecond, TutorialDefFlags::WeaponViewThird}) {
            Db().OnUpdateClearTutorial(step);
        }
    }

    void ConfirmEquipGuide() {
        ASSERT_TRUE(AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::WeaponEquipFirst));
        Run(0.5f);
        Tap("WeaponEquipFirst/Next");
    }

    void Open() {
        MainSceneLogic::LoadLevel(PX::SceneLogic::Current(), PageView::HeroView);
        Run(2);
        // The day's news opens over the lobby.
        for (int i = 0; i < 5 && PX::UI::DialogUISystem::Instance()->CurrentDialog(); ++i) {
            PX::UI::DialogUISystem::Instance()->CurrentDialog()->CloseDialog();
            Run(0.6f);
        }
        page_ = Scenes::FindAll<MainPageHeroView>().at(0);
    }

    /// The weapon of that workbook id, with that many copies.
    std::shared_ptr<const UserEquipItemData> Own(int uniqueId, int count = 1) {
        Db().OnExecuteAddUserEquipItem(uniqueId, count);
        return Db().FindEquipItemByUniqueId(uniqueId);
    }

    void Wear(const UserEquipItemData& weapon, int slot) {
        Db().OnExecuteEquipUserEquipItem(Logic().ActiveHeroNumber(), weapon.Id, slot);
        Logic().OnFireEventNow(EventNotifyType::UpdateEquipItem);
    }

    /// The slots that wear the weapon.
    int TimesWorn(const UserEquipItemData& weapon) {
        return static_cast<int>(std::ranges::count(Logic().GetUserEquipedItemList(), weapon.Id, &Int2::Y));
    }

    /// The open dialogs from the top down, each closed once named.
    static std::vector<std::string> CloseTheOpenDialogs() {
        std::vector<std::string> names;
        const Ref<PX::UI::DialogUISystem> dialogs = PX::UI::DialogUISystem::Instance();
        while (const Ref<PX::UI::DialogUI> top = dialogs->CurrentDialog()) {
            names.push_back(top->GetNode().Name);
            dialogs->CloseLastDialog();
        }
        return names;
    }

    /// A weapon row whose grade and upgrade fields a test sets, and which is put back as it was shipped.
    class UpgradeFields {
    public:
        explicit UpgradeFields(int uniqueId)
            : row_(const_cast<EquipItemInfoBaseConfig&>(
                  Require(Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(uniqueId)))),
              shipped_(row_) {}
        ~UpgradeFields() { Set(shipped_.Grade, shipped_.UpgradeItemId, shipped_.UpgradeItemCount); }
        UpgradeFields(const UpgradeFields&) = delete;
        UpgradeFields& operator=(const UpgradeFields&) = delete;

        void Set(EquipItemGradePosition grade, int upgradeItemId, int upgradeItemCount) {
            row_.Grade = grade;
            row_.UpgradeItemId = upgradeItemId;
            row_.UpgradeItemCount = upgradeItemCount;
        }

    private:
        EquipItemInfoBaseConfig& row_;
        const EquipItemInfoBaseConfig shipped_;
    };

    static FightHeroLevelConfig& LevelRow(int level) {
        return const_cast<FightHeroLevelConfig&>(*Workbook().FindHeroLevelConfig(1, level));
    }

    static std::string TextAt(std::string_view path) { return Sight::TextsOf(*Sight::Find(path).at(0)).at(0); }
    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    static bool IsLit(std::string_view path) {
        return Sight::Find(path).at(0)->Get<GrayScaleButtonControl>()->IsInteractable();
    }
    void Tap(std::string_view path) {
        player_.Tap(path);
        Run(0.6f);
    }

    LogCapture log_;
    Player player_{**this};
    Ref<MainPageHeroView> page_;
};

TEST_F(HeroPage, ShowsTheNumbersThatTheFightWillUse) {
    Db().OnUpdateHeroChar(1, 23);
    Wear(*Own(105, 2), 0);
    Own(201, 3);
    Open();

    const auto fight = FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal);
    EXPECT_EQ(TextAt("Damage/Value"), Format("{0:N0}", fight->NormalDamage()));
    EXPECT_EQ(TextAt("Hp/Value"), Format("{0:N0}", fight->MaxHp()));
    EXPECT_EQ(TextAt("CriticalDamage/Value"), Format("{0:N0}%", fight->CriticalMultiplePer() + 100));
    EXPECT_EQ(TextAt("Level"), "Lv.23");
    EXPECT_EQ(page_->FightInfo().NormalDamage(), fight->NormalDamage());
}

TEST_F(HeroPage, TheDetailedNumbersGroupTheirThousandsAsTheNumbersAboveThem) {
    FightHeroLevelConfig& row = LevelRow(1);
    const int kept = std::exchange(row.HitDamage, 1234);
    Open();
    const std::string total = TextAt("Damage/Value");
    Tap("DetailButton");
    const std::string detail = TextAt("DetailText");
    row.HitDamage = kept;

    EXPECT_THAT(detail, HasSubstr(Format("Attack: {0}\nHero 1,234\n", total)));
    EXPECT_NE(total.find(','), std::string::npos);
}

TEST_F(HeroPage, ListsWornWeaponsFirstThenByGradeKeepingTheSavedOrder) {
    // Ids are (kind + 1) x 100 + grade.
    const std::vector<std::shared_ptr<const UserEquipItemData>> owned{Own(101), Own(203), Own(201), Own(102)};
    Wear(*owned[3], 0);

    std::vector<int> ids;
    for (const auto& item : OrderEquipItemsForList(owned)) ids.push_back(item->ItemUniqueId);
    EXPECT_THAT(ids, ElementsAre(102, 203, 101, 201));
}

TEST_F(HeroPage, EachWeaponCellShowsItsWeaponAsItChangesAndAsTheListMoves) {
    const auto weapon = Own(101, 2);
    Open();
    Tap("OpenWeapons");
    const auto shown = [&](int place) {
        const Ref<Node> cell = Sight::Find("WeaponCell").at(place);
        EXPECT_EQ(cell->Get<HeroEquipItemBoxUi>()->Item(), weapon);
        return std::tuple(cell->At<Text>("Picture/Level").Value, cell->At<Text>("Count").Value,
                          cell->At("New").IsActive());
    };
    // The day's gift is of a higher grade, and comes first until this one is worn.
    EXPECT_EQ(shown(1), std::tuple("+ 1", "2 / 3", false));

    Db().OnExecuteLevelUpUserEquipItem(weapon->Id);
    Own(101);
    Logic().OnFireEventNow(EventNotifyType::UpdateEquipItem);
    EXPECT_EQ(shown(1), std::tuple("+ 2", "<color=#FFFF00>3 / 3</color>", true));

    Wear(*weapon, 0);
    EXPECT_EQ(shown(0), std::tuple("+ 2", "<color=#FFFF00>3 / 3</color>", true));
    EXPECT_NE(Sight::Find("WeaponCell").at(1)->At<Text>("Count").Value, "<color=#FFFF00>3 / 3</color>");
}

// In the list, the count turns yellow and the cell is marked once the copies reach the count that the row names
// while neither upgrade field is negative; the page marks the weapons as ones to upgrade when the row also names a
// weapon to compose into. Composing is refused, as before, without a weapon to compose into or a count of copies.
TEST_F(HeroPage, AWeaponsCountAndMarksFollowItsRowWhateverComposingAllows) {
    UpgradeFields row(101);
    const auto weapon = Own(101);
    Open();
    const std::string yellow20 = "<color=#FFFF00>2 / 0</color>";
    const std::string yellow33 = "<color=#FFFF00>3 / 3</color>";
    const struct {
        int UpgradeItemId, UpgradeItemCount, Copies;
        std::string Count;
        bool IsCellMarked, IsPageMarked, Composes;
    } cases[] = {
        {0, 3, 2, "2 / 3", false, false, false},  {0, 3, 3, yellow33, true, false, false},
        {102, 0, 2, yellow20, true, true, false}, {102, 3, 3, yellow33, true, true, true},
        {-1, 0, 2, "2", false, false, false},     {102, -1, 2, "2", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} of {1} copies for {2}", c.Copies, c.UpgradeItemCount, c.UpgradeItemId));
        row.Set(EquipItemGradePosition::Common, c.UpgradeItemId, c.UpgradeItemCount);
        const_cast<UserEquipItemData&>(*weapon).Count = c.Copies;
        Logic().HasNewEquipItem = false;
        page_->OnFireOpenPage();
        Run(0.6f);
        EXPECT_EQ(Shows("OpenWeapons/New"), c.IsPageMarked);

        Tap("OpenWeapons");
        EXPECT_EQ(Shows("ComposeAll"), c.IsPageMarked);
        const auto cells = Sight::Find("WeaponCell");
        const auto cell = std::ranges::find(
            cells, weapon, [](const Ref<Node>& node) { return node->Get<HeroEquipItemBoxUi>()->Item(); });
        ASSERT_NE(cell, cells.end());
        EXPECT_EQ((*cell)->At<Text>("Count").Value, c.Count);
        EXPECT_EQ((*cell)->At("New").IsActive(), c.IsCellMarked);

        HeroEquipItemBoxInfoPopupDialog::OpenPopup(*page_, weapon);
        Run(0.6f);
        EXPECT_EQ(Shows("WeaponSlotPopup02/Compose"), c.Composes);
        EXPECT_EQ(Logic().ComposeOffer(weapon->Id).IsAllowed(), c.Composes);
        CloseTheOpenDialogs();
        Run(0.6f);
    }
}

// A weapon's card, in its dialog and in the guide that equips the first weapon, writes its count in yellow once the
// copies reach the count that its row names, for any grade below Legendary and whatever the sign of the upgrade
// fields; a Legendary weapon's card shows only the copies held.
TEST_F(HeroPage, AWeaponsCardShowsItsCountInYellowOnceTheCopiesReachItsRowBelowLegendary) {
    using enum EquipItemGradePosition;
    const auto weapon = Logic().GetUserEquipItemList().at(0);
    UpgradeFields row(weapon->ItemUniqueId);
    Open();
    const auto yellow = [](std::string_view counts) { return Format("<color=#FFFF00>{0}</color>", counts); };
    const struct {
        EquipItemGradePosition Grade;
        int UpgradeItemId, UpgradeItemCount, Copies;
        std::string Count;  // after "Owned : "
    } cases[] = {
        {Common, 102, 3, 2, "2 / 3"},
        {Common, 102, 3, 3, yellow("3 / 3")},
        {Common, 102, 3, 4, yellow("4 / 3")},
        {Common, 0, 3, 2, "2 / 3"},
        {Common, 0, 3, 3, yellow("3 / 3")},
        {Common, -1, 3, 2, "2 / 3"},
        {Common, -1, 3, 3, yellow("3 / 3")},
        {Common, 102, 0, 1, yellow("1 / 0")},
        {Common, 102, -1, 1, yellow("1 / -1")},
        {EpicPlus, -1, 0, 2, yellow("2 / 0")},
        {EpicPlus, -1, -1, 1, yellow("1 / -1")},
        {Legendary, 102, 3, 2, "2"},
        {Legendary, 102, 3, 3, "3"},
        {Legendary, -1, 0, 4, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("grade {0}, {1} of {2} copies for {3}", ToNumber(c.Grade), c.Copies, c.UpgradeItemCount,
                            c.UpgradeItemId));
        row.Set(c.Grade, c.UpgradeItemId, c.UpgradeItemCount);
        const_cast<UserEquipItemData&>(*weapon).Count = c.Copies;

        HeroEquipItemBoxInfoPopupDialog::OpenPopup(*page_, weapon);
        Run(0.6f);
        EXPECT_EQ(TextAt("WeaponSlotPopup02/Count"), "Owned : " + c.Count);
        CloseTheOpenDialogs();

        ASSERT_TRUE(AppContext::TutorialLogic()->ExecTutorial(TutorialDefFlags::WeaponEquipFirst));
        Run(0.5f);
        EXPECT_EQ(TextAt("WeaponEquipFirst/Count"), "Owned : " + c.Count);
        Sight::Find("WeaponEquipFirst").at(0)->Destroy();
        Run(0.1f);
    }
}

// The mark looks at the reforge after the hero's own, or at the first for a reforge that the workbook lacks; the
// reforge itself is offered only from one that it has.
TEST_F(HeroPage, TheArrowIsMarkedForTheReforgeAfterItsOwnOrElseTheFirst) {
    const auto& first = Require(Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(1));
    for (const InGamePriceInfo& price : first.LevelUpCost) SetAmount(price.AsPossession(), price.Count);
    Open();
    const struct {
        int Level;
        bool IsMarked, IsOffered;
    } cases[] = {{0, true, true}, {50, true, false}, {10, false, false}};
    for (const auto& [level, isMarked, isOffered] : cases) {
        Db().OnExecuteAdvanceUserBaseArrow(1, level);
        Logic().OnFireEventNow(EventNotifyType::UpdateEquipItem);
        EXPECT_EQ(Shows("BaseSlot/PossibilityMark"), isMarked) << level;
        EXPECT_EQ(Logic().BaseArrowAdvanceOffer(1).IsAllowed(), isOffered) << level;
    }
    // A hero that the player does not own looks at the first too.
    EXPECT_TRUE(Logic().IsBaseArrowAdvancePayable(2));
}

TEST_F(HeroPage, ALockedSlotTakesTheTapSoNothingIsEquippedThere) {
    const auto first = Own(101);
    const auto second = Own(201);
    Wear(*first, 0);
    Open();
    Tap("OpenWeapons");

    // Level 1 opens one slot, which is full: the page waits for a slot to be chosen.
    page_->OnChangeStateItemEquip(true, second);
    EXPECT_TRUE(Shows("ChooseSlot"));
    Tap("Slot3/LockBtn");
    EXPECT_EQ(TimesWorn(*second), 0);
    EXPECT_TRUE(Shows("ChooseSlot"));

    Tap("Slot1/Select");
    EXPECT_EQ(TimesWorn(*second), 1);
    EXPECT_EQ(TimesWorn(*first), 0);
    EXPECT_FALSE(Shows("ChooseSlot"));
}

TEST_F(HeroPage, AWornWeaponIsNeverWornTwice) {
    Db().OnUpdateHeroChar(1, 20);
    const auto weapon = Logic().GetUserEquipItemList().at(0);
    Wear(*weapon, 1);
    Open();

    // By the page: a free slot would take it at once.
    page_->OnChangeStateItemEquip(true, weapon);
    EXPECT_EQ(TimesWorn(*weapon), 1);

    // By the guide that equips the first weapon in the first slot.
    ConfirmEquipGuide();
    EXPECT_EQ(TimesWorn(*weapon), 1);
    EXPECT_TRUE(Logic().IsClearTutorial(TutorialDefFlags::WeaponEquipFirst));
}

TEST_F(HeroPage, TheWeaponGuideEquipsTheFirstWeaponInTheFirstSlot) {
    const auto weapon = Logic().GetUserEquipItemList().at(0);
    Open();
    ConfirmEquipGuide();
    EXPECT_EQ(Logic().GetUserEquipedItemList().at(0).Y, weapon->Id);
    EXPECT_TRUE(Logic().IsClearTutorial(TutorialDefFlags::WeaponEquipFirst));
}

TEST_F(HeroPage, EachCostumeShowsItsState) {
    Open();
    Tap("OpenCostumes");
    const auto cells = Sight::Find("CostumeCell");
    ASSERT_EQ(cells.size(), 4u);
    std::vector<std::string> names;
    for (const Ref<Node>& cell : cells) names.push_back(cell->At<Text>("Info/Name").Value);
    // The worn one is the only wearable costume, so it stands first; the others follow from low grade to high.
    EXPECT_THAT(names, ElementsAre("Night Hood", "Black Cat", "Pond Frog", "Star Wizard"));
    EXPECT_TRUE(Shows("CostumeCell/Actions/Worn"));
    EXPECT_EQ(TextAt("CostumeCell[2]/Actions/Quest/Text"), "Defeat 1,000 ghosts");
    EXPECT_EQ(TextAt("CostumeCell[2]/Actions/Quest/Count"), "0 / 1,000");
    EXPECT_EQ(TextAt("CostumeCell[3]/Actions/Product/Buy/Price/Amount"), "900");
    EXPECT_TRUE(Shows("CostumeCell[4]/Actions/Event/Text"));
    EXPECT_FALSE(Shows("CostumeCell[4]/Actions/Product"));
}

TEST_F(HeroPage, ACostumeOnSaleIsBoughtWithJewels) {
    Open();
    Tap("OpenCostumes");
    const Ref<ShopBuyItemButtonControl> buy =
        Sight::Find("CostumeCell[3]/Actions/Product/Buy").at(0)->Get<ShopBuyItemButtonControl>();
    EXPECT_FALSE(buy->ButtonPtr().Interactable);

    // Jewels that arrive without a purchase, as from a free claim, make it affordable.
    SetAmount(PossessionType::Jewel, 1000);
    EXPECT_TRUE(buy->ButtonPtr().Interactable);
    buy->ButtonPtr().Click();  // it lies below the fold
    Run(0.6f);
    Tap("YesNoMessageBox/yes");
    EXPECT_TRUE(Logic().GetUserCostumeInfo(3)->IsActivated());
    EXPECT_EQ(Amount(PossessionType::Jewel), 100);
    EXPECT_TRUE(Shows("OkMessageBox"));
}

// What the page shows for each price follows the rules' offer: grey or unmarked with one less of any part, and lit
// with exactly the price.
TEST_F(HeroPage, EachPriceShowsGreyWithOneLessAndLitWithExactlyIt) {
    Open();
    const int hero = Logic().ActiveHeroNumber();
    const int worn = Logic().FindUserActiveHeroChar()->Costume;
    const struct {
        const char* Name;
        std::function<Offer()> Ask;
        bool IsCostumeView;
        std::function<bool()> IsOffered;
    } cases[] = {
        {"hero level", [&] { return Logic().HeroLevelUpOffer(hero); }, false, [] { return IsLit("LevelUp"); }},
        {"arrow advance", [&] { return Logic().BaseArrowAdvanceOffer(hero); }, false,
         [] { return Shows("BaseSlot/PossibilityMark"); }},
        {"costume level", [&] { return Logic().CostumeLevelUpOffer(hero, worn); }, true,
         [] { return IsLit("CostumeCell/Actions/Upgrade/LevelUp"); }},
        {"costume advance", [&] { return Logic().CostumeAdvanceOffer(worn); }, true,
         [] { return Shows("CostumeCell/Actions/Advance/New"); }},
    };
    for (const auto& [name, ask, isCostumeView, isOffered] : cases) {
        SCOPED_TRACE(name);
        const Offer offer = ask();
        std::vector<InGamePriceInfo> prices = offer.Prices;
        if (prices.empty()) prices.push_back(Require(offer.Price));
        const auto hold = [&](std::size_t lacking) {
            for (std::size_t i = 0; i < prices.size(); ++i) {
                SetAmount(prices[i].AsPossession(), prices[i].Count - (i == lacking ? 1 : 0));
            }
            Logic().OnFireEventNow(EventNotifyType::UpdateCostumeItem);
            isCostumeView ? page_->OnOpenCostumeItemView() : page_->OnOpenCharView();
        };
        for (std::size_t lacking = 0; lacking < prices.size(); ++lacking) {
            hold(lacking);
            EXPECT_FALSE(isOffered()) << "lacking " << lacking;
        }
        hold(prices.size());
        EXPECT_TRUE(isOffered());
    }
}

TEST_F(HeroPage, OnlyTheTabOfTheOpenViewIsLit) {
    const auto lit = [] {
        std::vector<std::string> tabs;
        for (const std::string tab : {"OpenChar", "OpenWeapons", "OpenCostumes"}) {
            if (Shows(tab + "/On")) tabs.push_back(tab);
        }
        return tabs;
    };
    Open();
    EXPECT_THAT(lit(), ElementsAre("OpenChar"));
    Tap("OpenWeapons");
    EXPECT_THAT(lit(), ElementsAre("OpenWeapons"));
    Tap("OpenCostumes");
    EXPECT_THAT(lit(), ElementsAre("OpenCostumes"));
    Tap("OpenChar");
    EXPECT_THAT(lit(), ElementsAre("OpenChar"));
    // A notice's button opens a view from outside the page.
    page_->OnFireCommand(IngameCommandVal::OpenHeroWeaponView);
    EXPECT_THAT(lit(), ElementsAre("OpenWeapons"));
}

TEST_F(HeroPage, TheShopButtonShowsWithTheWeaponsAndClosesThePageForTheShop) {
    Open();
    EXPECT_FALSE(Shows("GoShopButton"));
    Tap("OpenWeapons");
    EXPECT_TRUE(Shows("GoShopButton"));
    Tap("OpenCostumes");
    EXPECT_FALSE(Shows("GoShopButton"));

    Tap("OpenWeapons");
    Tap("GoShopButton");
    Run(1);
    EXPECT_FALSE(page_->IsVisible());
    EXPECT_EQ(Scenes::FindAll<MainPagesView>().at(0)->CurrentPageView(), PageView::ShopView);
}

TEST_F(HeroPage, LevellingUpPaysAndRaisesTheNumbers) {
    const auto next = Require(Logic().FindUserActiveHeroChar()->Config()).FindLevelConfig(2);
    SetAmount(next->Possession, next->Cost);
    Open();
    Tap("LevelUp");
    EXPECT_EQ(TextAt("Level"), "Lv.2");
    EXPECT_EQ(Amount(next->Possession), 0);
    EXPECT_TRUE(Shows("LevelUpEff"));
    EXPECT_EQ(TextAt("Damage/Value"),
              Format("{0:N0}", FightHeroCharInfo::ForActiveHero(Logic(), FightPlayMode::FightNormal)->NormalDamage()));
    Tap("LevelUp");  // grey now: nothing is paid
    EXPECT_EQ(TextAt("Level"), "Lv.2");
}

TEST_F(HeroPage, AtTheTopLevelThereIsNothingMoreToPayFor) {
    const auto& levels = Require(Logic().FindUserActiveHeroChar()->Config()).LevelConfigs;
    Db().OnUpdateHeroChar(1, levels.back()->Level);
    Open();
    EXPECT_EQ(TextAt("LevelUp/Content/Price/Amount"), "MAX");
    EXPECT_EQ(TextAt("LevelBar/Label"), "MAX");
}

// Each grade of the shipped workbook has ten rows, so the bar stands at the row's place in its grade over eleven.
TEST_F(HeroPage, TheLevelBarShowsThePlaceInTheGradeOverOneMoreThanItsRows) {
    Open();
    const struct {
        int Level;
        const char* Text;
        float Fill;
    } cases[] = {{0, "0%", 0},          {1, "9%", 1 / 11.f},  {10, "91%", 10 / 11.f},
                 {15, "45%", 5 / 11.f}, {51, "9%", 1 / 11.f}, {80, "MAX", 0}};
    for (const auto& [level, text, fill] : cases) {
        Db().OnUpdateHeroChar(1, level);
        page_->OnUpdateView(1);
        Run(0.6f);
        EXPECT_EQ(TextAt("LevelBar/Label"), text) << level;
        EXPECT_NEAR(Sight::Find("LevelBar/Fill").at(0)->Get<Image>()->FillAmount(), fill, 1e-4f) << level;
    }
}

// A game whose only hero the workbook lacks is played with the hero that a new game begins with, which the page shows
// and raises as a new game's.
TEST_F(HeroPage, AGameWhoseOnlyHeroIsUnknownShowsAndRaisesTheFirstHero) {
    bool isLoaded = false;
    Logic().OnExecuteExtraLoadUserData(ConvertUserDataFromJson(R"({"hero": [{"number": 2, "lv": 1}]})"),
                                       [&](bool ok) { isLoaded = ok; });
    ASSERT_TRUE(isLoaded);
    TakeTheGiftAndTheFirstGuides();
    ASSERT_EQ(Require(Logic().FindUserHeroChar(1)).Level, 1);
    const InGamePriceInfo price = Require(Logic().HeroLevelUpOffer(1).Price);
    SetAmount(price.AsPossession(), price.Count + 5000);
    Open();
    page_->OnUpdateView(1);
    EXPECT_EQ(TextAt("Summary/Level"), "Lv.1");
    EXPECT_EQ(TextAt("LevelUp/Content/Stack/Price/Amount"), Format("{0:N0}", price.Count));
    EXPECT_TRUE(IsLit("LevelUp"));

    bool isRaised = false;
    Logic().OnExecuteHeroLevelup(1, [&](bool ok) { isRaised = ok; });
    EXPECT_TRUE(isRaised);
    EXPECT_EQ(Logic().FindUserHeroChar(1)->Level, 2);
    EXPECT_EQ(Amount(price.AsPossession()), 5000);
    EXPECT_THAT(log_.TakeErrors(), testing::IsEmpty());
}

TEST_F(HeroPage, ALevelUpTellsWhatItBroughtWithTheGradeBelowAndTheNewsOnTop) {
    Open();
    const struct {
        int From;
        std::string Change;  // of the row reached, for the levels of the workbook that have no such pair
        std::vector<std::string> Dialogs;
    } cases[] = {
        {12, "", {}},
        {7, "", {"Notice_WeaponSlotOpenPopup"}},
        // A package at the level is all that is told, though the arrow grows there too.
        {9, "", {"Notice_ShopPackageItemOpenPopup"}},
        {10, "arrow", {"WeaponUpgradePopup", "HeroLevelChangePopup"}},
        {17, "grade", {"Notice_WeaponSlotOpenPopup", "HeroLevelChangePopup"}},
    };
    for (const auto& [from, change, dialogs] : cases) {
        FightHeroLevelConfig& reached = LevelRow(from + 1);
        const FightHeroLevelConfig kept = reached;
        if (change == "arrow") reached.BulletLevel = LevelRow(from).BulletLevel + 1;
        if (change == "grade") reached.Position = GradePosition::B;
        Db().OnUpdateHeroChar(1, from);
        SetAmount(reached.Possession, reached.Cost);
        page_->OnUpdateView(1);
        Tap("LevelUp");
        EXPECT_EQ(TextAt("Summary/Level"), Format("Lv.{0}", from + 1));
        EXPECT_EQ(CloseTheOpenDialogs(), dialogs) << "from level " << from;
        Run(0.6f);
        reached = kept;
    }
}

TEST_F(HeroPage, ADamageBeyondTheIntRangeIsReportedInFullAndFillsAGaugeToItsTop) {
    FightHeroLevelConfig& row = LevelRow(1);
    const int kept = std::exchange(row.HitDamage, std::numeric_limits<int>::max());
    // The welcome week starts today; its damage quest opens on a later day.
    Db().GetUserEventGaugeStatus(3);
    SetClock(Now() + TimeSpan::FromDays(6));
    Wear(*Logic().GetUserEquipItemList().at(0), 0);
    Open();
    const std::int64_t damage = page_->FightInfo().NormalDamage();
    row.HitDamage = kept;

    ASSERT_GT(damage, std::numeric_limits<int>::max());
    EXPECT_EQ(TextAt("Damage/Value"), Format("{0:N0}", damage));
    EXPECT_EQ(Logic().Accessor().GetUserAchievementStatus(AchievementType::AchieveDamage)->Count, damage);
    EXPECT_EQ(Db().GetUserEventGaugeStatus(3)->GetQuestStatus(EventQuestCondition::AchieveDamage).Y,
              std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Quondel
