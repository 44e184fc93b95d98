/*
 * Plays the dialogs of the hero page: weapons, the arrow and its reforge, costumes and the notices
 * of new features. A test sets goods, levels or odds, opens a dialog and taps in it, then compares
 * the texts with the player's records. The dialogs report outwards in two ways, to a hero page
 * that writes down the weapons put on and taken off, and as commands that the fixture receives;
 * both lists are checked. Chance is removed by scripted rolls, which count while their object
 * lives. Several tests change the workbook's own rows for a time, and these have to be put back.
 */
#include "app/InGameCommandManager.h"
#include "base/Parse.h"
#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "lobby/dialogs/hero/HeroDialogs.h"
#include "support/ScriptedRolls.h"
#include "support/TestScene.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using NoticeType = NoticePopupDialog::NoticeType;

/// What the hero page hears from the weapon dialogs.
struct FakeHeroPage final : HeroEquipSelection {
    // Only a weapon put on is written down; a call with false leaves no trace in the list.
    void OnChangeStateItemEquip(bool value, Weapon weapon) override {
        if (value) Equipped.push_back(weapon->Id);
    }
    void OnExecuteUnEquipItem(int slot) override { UnEquipped.push_back(slot); }

    std::vector<int> Equipped;
    std::vector<int> UnEquipped;
};

// The fixture is itself a receiver of the game's commands, and signs up when it is made, so that a
// test can see where a button leads.
struct HeroDialogs : TestScene, Tracked, IIngameCommandReceiver {
    HeroDialogs() { AppContext::CommandManager()->OnAddCommandReceiver(*this); }

    void Settle() { game_.Run(0.6f); }
    // Reads the text on the matched node itself, not on its children, and takes the first match.
    static std::string TextOf(std::string_view path) { return Sight::Find(path).at(0)->Get<Text>()->Value; }
    static bool CanTap(std::string_view path) { return Sight::IsTappable(*Sight::Find(path).at(0)); }

    /// That many copies of a weapon at that level.
    HeroEquipSelection::Weapon Weapon(int uniqueId, int count, int level = 1) {
        game_.Db().OnExecuteAddUserEquipItem(uniqueId, count);
        // The record found here is the live one: the loop reads the level that each call has
        // raised. It ends only when that level is reached, so the level asked for must be one that
        // the weapon can have.
        const auto weapon = game_.Logic().FindUserEquipItemByUniqueID(uniqueId);
        while (weapon->Level < level) game_.Db().OnExecuteLevelUpUserEquipItem(weapon->Id);
        return weapon;
    }

    void OpenInfo(const HeroEquipSelection::Weapon& weapon) {
        HeroEquipItemBoxInfoPopupDialog::OpenPopup(page_, weapon);
        Settle();
    }

    // Commands given as text are declined; those given as a value are written down in the order
    // they come and accepted.
    bool OnFireCommand(const std::string&, const std::string&) override { return false; }
    bool OnFireCommand(IngameCommandVal command, const std::string&) override {
        Commands.push_back(command);
        return true;
    }

    FakeHeroPage page_;
    std::vector<IngameCommandVal> Commands;
};

TEST_F(HeroDialogs, TheWeaponInfoOffersWhatTheCopiesAndTheLevelAllow) {
    const struct {
        // Weapon 101 lacks a copy, so nothing is offered. Weapon 201 has the three it needs, which
        // colours the count and allows the compose, and its level 2 allows the way down. Weapon
        // 108 shows a count without a need, so four copies still allow no compose.
        int Weapon, Count, Level;
        std::string Counts;
        bool LevelDown, Compose;
    } cases[] = {
        {101, 2, 1, "Owned : 2 / 3", false, false},
        {201, 3, 2, "Owned : <color=#FFFF00>3 / 3</color>", true, true},
        {108, 4, 1, "Owned : 4", false, false},
    };
    for (const auto& [id, count, level, counts, levelDown, compose] : cases) {
        OpenInfo(Weapon(id, count, level));
        EXPECT_EQ(TextOf("Count"), counts) << id;
        EXPECT_EQ(TextOf("Tile/Level"), Format("+ {0}", level));
        EXPECT_EQ(Shows("LevelDown"), levelDown) << id;
        EXPECT_EQ(Shows("Compose"), compose) << id;
        EXPECT_EQ(Shows("ComposeOff"), !compose) << id;
        player_.Press(Key::Back);
        Settle();
    }
}

TEST_F(HeroDialogs, TheWeaponInfoHandsTheWeaponToThePageOnce) {
    const auto worn = Weapon(301, 1);
    const auto spare = Weapon(401, 1);
    // Worn in slot 0, which is the slot that the page must hear when the weapon is taken off.
    game_.Db().OnExecuteEquipUserEquipItem(game_.Logic().ActiveHeroNumber(), worn->Id, 0);

    OpenInfo(worn);
    EXPECT_FALSE(Shows("Equip"));
    Tap("UnEquip");
    EXPECT_THAT(page_.UnEquipped, ElementsAre(0));
    EXPECT_FALSE(Shows("WeaponSlotPopup02"));

    OpenInfo(spare);
    EXPECT_FALSE(Shows("UnEquip"));
    Button& equip = *Sight::Find("Equip").at(0)->Get<Button>();
    // Two clicks without a frame between them, as from a quick double tap. The dialog must be done
    // after the first, so the page hears of the weapon once.
    equip.Click();
    equip.Click();
    Settle();
    EXPECT_THAT(page_.Equipped, ElementsAre(spare->Id));
    EXPECT_FALSE(Shows("WeaponSlotPopup02"));

    // A weapon that is not there closes the dialog as it opens.
    OpenInfo(nullptr);
    EXPECT_FALSE(Shows("WeaponSlotPopup02"));
    EXPECT_THAT(TextsOf("Message"), ElementsAre("Something is wrong with the game's data."));
}

TEST_F(HeroDialogs, LevellingUpStopsAtTheLimitAndLevellingDownPaysEveryHammerBack) {
    game_.SetAmount(PossessionType::Hammer, 5000);
    const auto weapon = Weapon(102, 1, 1);
    OpenInfo(weapon);
    // Starts at 2 because the weapon begins at level 1. The 5000 hammers have to last up to the
    // limit, or a tap would raise nothing and the level shown would fall behind.
    for (int level = 2; level <= weapon->BaseConfig()->LevelLimit; ++level) {
        Tap("LevelUp");
        EXPECT_EQ(TextOf("Tile/Level"), Format("+ {0}", level));
        EXPECT_TRUE(Shows("LevelUpEffect"));
    }
    EXPECT_TRUE(Shows("MaxMark"));
    // Taken at the limit. It serves twice: the refused tap must leave it as it is, and the refund
    // is measured from it.
    const int hammers = game_.Amount(PossessionType::Hammer);
    Tap("LevelUp");
    EXPECT_EQ(game_.Amount(PossessionType::Hammer), hammers);
    EXPECT_THAT(TextsOf("Message"), ElementsAre(HasSubstr("highest")));

    Tap("LevelDown");
    EXPECT_EQ(TextOf("Before/Level"), Format("+ {0}", weapon->Level));
    EXPECT_EQ(TextOf("After/Level"), "+ 1");
    // Read before the tap, because the dialog that shows it closes with the tap.
    const std::string refund = TextOf("Refund");
    Tap("HeroEquipItemLevelDownPopupDialog/LevelDown");
    EXPECT_EQ(refund, Format("{0:N0}", game_.Amount(PossessionType::Hammer) - hammers));
    EXPECT_FALSE(Shows("HeroEquipItemLevelDownPopupDialog"));
    // The weapon's info is still open underneath and must have been redrawn at level 1, where
    // there is no further way down.
    EXPECT_EQ(TextOf("WeaponSlotPopup02/Tile/Level"), "+ 1");
    EXPECT_FALSE(Shows("WeaponSlotPopup02/LevelDown"));
}

TEST_F(HeroDialogs, AComposeShowsTheSourceAfterItsResetTheNewWeaponAndTheHammersLeft) {
    game_.SetAmount(PossessionType::Hammer, 5000);
    // Level 5 gives the compose something to pay back, and the six copies allow the second compose
    // at the end.
    const auto source = Weapon(103, 6, 5);
    OpenInfo(source);
    const int hammers = game_.Amount(PossessionType::Hammer);
    Tap("Compose");
    ASSERT_TRUE(Shows("HeroEquipItemUpgradePopupDialog"));
    // Looked up after the tap, since the compose is what gives the player weapon 104.
    const auto made = game_.Logic().FindUserEquipItemByUniqueID(104);
    EXPECT_EQ(TextOf("Pre/Tile/Level"), "+ 1");
    EXPECT_EQ(TextOf("New/Tile/Level"), Format("+ {0}", made->Level));
    EXPECT_THAT(TextOf("Frame/Title/Label"), HasSubstr(source->BaseConfig()->Name()));
    EXPECT_GT(made->Level, 1);
    // The hammers shown are the gain from the compose, not the whole balance, so the earlier
    // amount is taken away.
    EXPECT_EQ(TextOf("Regain"), Format("{0:N0}", game_.Amount(PossessionType::Hammer) - hammers));
    Tap("HeroEquipItemUpgradePopupDialog/Ok");

    // Composing a source at level 1 gives nothing back.
    OpenInfo(source);
    Tap("Compose");
    EXPECT_EQ(TextOf("Regain"), "0");
}

TEST_F(HeroDialogs, ComposingEverythingRevealsTheNewWeaponsLastFirstWhileTheHammersCountUp) {
    const std::vector<int> made = {Weapon(102, 1)->Id, Weapon(202, 1)->Id, Weapon(302, 1)->Id};
    OrderedMap<int, NetClientLogic::Refund> refunds;
    // Two of the weapons give hammers back, 1200 + 30 = 1230. The seven gold must not enter that
    // count.
    refunds[made[0]][PossessionType::Hammer] = 1200;
    refunds[made[2]][PossessionType::Hammer] = 30;
    refunds[made[1]][PossessionType::Gold] = 7;

    EquipItemAllUpgradePopupDialog::OpenPopup(made, refunds);
    game_.Run(0.1f);
    EXPECT_TRUE(Sight::Find("Made").empty());
    EXPECT_EQ(TextOf("Regain"), "0");

    const auto icons = [] { return Sight::Find("Made/GradeBG01/GetIcon"); };
    for (std::size_t shown = 1; shown <= made.size(); ++shown) {
        // Waits for one more icon at a time and then asks for exactly that number, so two weapons
        // revealed together would fail.
        ASSERT_TRUE(player_.WaitUntil([&] { return icons().size() >= shown; }, 1)) << shown;
        EXPECT_EQ(icons().size(), shown);
        // Counts from the end of the list: with one shown it is made[2], with three shown made[0].
        // The newest icon is the last one found.
        const auto weapon = game_.Logic().FindUserEquipItemByID(made[made.size() - shown]);
        EXPECT_EQ(icons().back()->Get<Image>()->Sprite, WeaponIcon(*weapon)) << shown;
        EXPECT_EQ(Sight::Find("WhiteEF").size(), shown);
    }
    game_.Run(0.2f);
    EXPECT_EQ(TextOf("Regain"), "1,230");
}

/// The reforge row of that level, with other odds while this lives.
class Odds {
public:
    // Changes the row inside the workbook and keeps the old value in one step. The row must exist,
    // as the pointer is dereferenced unchecked.
    Odds(int level, float percent)
        : row_(const_cast<BaseArrowAdvanceLevelConfig&>(
              *Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(level))),
          kept_(std::exchange(row_.SuccessPercent, percent)) {}
    // Puts the old value back at the end of the scope, also when an ASSERT leaves the test early.
    ~Odds() { row_.SuccessPercent = kept_; }

    const BaseArrowAdvanceLevelConfig& Row() const { return row_; }

private:
    // Must stay declared before kept_: members are initialised in this order, and kept_ reads and
    // changes the row through this reference.
    BaseArrowAdvanceLevelConfig& row_;
    float kept_;
};

struct HeroReforge : HeroDialogs {
    // The live record of the active hero without its const, so that a test can start from any
    // reforge level.
    UserHeroCharInfo& Hero() { return const_cast<UserHeroCharInfo&>(*game_.Logic().FindUserActiveHeroChar()); }

    /// Just enough for one attempt at that row.
    void AffordOnce(const BaseArrowAdvanceLevelConfig& row) {
        // Sets the amounts and does not add to them, so that one attempt, won or lost, leaves 0 of
        // each price.
        for (const InGamePriceInfo& price : row.LevelUpCost) game_.SetAmount(price.AsPossession(), price.Count);
    }

    static std::string ReforgeText(int level) {
        // Built from the same translation key as the game's texts, so the tests do not hold the
        // wording.
        return TranslateFormat("weapon/base/advance/fmt/leveldesc"_key, level);
    }
};

TEST_F(HeroReforge, AFailedAttemptIsPaidForAndKeepsTheLevelAndASuccessRaisesIt) {
    Hero().ArrowAdvanceLevel = 2;
    // The dialog offers the level after the hero's, so a hero at 2 needs the odds of row 3.
    const Odds odds(3, 37.5f);
    AffordOnce(odds.Row());
    BaseWeaponAdvancePopupDialog::OpenPopup();
    Settle();
    EXPECT_EQ(TextOf("Percent"), "Success chance 37.50%");
    EXPECT_EQ(TextOf("Prev/WeaponReforgeNum"), ReforgeText(2));
    EXPECT_EQ(TextOf("Next/WeaponReforgeNum"), ReforgeText(3));
    // The row's two prices, and no row of another level.
    EXPECT_TRUE(Shows("Price2"));
    EXPECT_FALSE(Shows("Price3"));

    {
        // 38 is just above the 37.5 percent, so the attempt fails. The block ends the script's
        // life before the next attempt brings its own.
        const ScriptedRolls rolls{38};
        Tap("Try");
    }
    EXPECT_TRUE(Shows("Fail"));
    EXPECT_EQ(TextOf("Kept/WeaponReforgeNum"), ReforgeText(2));
    EXPECT_EQ(Hero().ArrowAdvanceLevel, 2);
    // A failed attempt costs the full price, which leaves nothing of either.
    for (const InGamePriceInfo& price : odds.Row().LevelUpCost) EXPECT_EQ(game_.Amount(price.AsPossession()), 0);
    EXPECT_FALSE(CanTap("Try"));

    // Left by the back key, the outcome is gone at the next opening.
    player_.Press(Key::Back);
    Settle();
    // The first attempt took everything, so the price has to be set again.
    AffordOnce(odds.Row());
    BaseWeaponAdvancePopupDialog::OpenPopup();
    Settle();
    EXPECT_FALSE(Shows("Fail"));
    {
        // A roll equal to the chance is still a success: the bound belongs to the winning side.
        const ScriptedRolls rolls{37.5f};
        Tap("Try");
    }
    EXPECT_TRUE(Shows("Success"));
    EXPECT_EQ(TextOf("Reached/WeaponReforgeNum"), ReforgeText(3));
    // After the success the dialog moves on, and the level just reached becomes the one to start
    // from.
    EXPECT_EQ(TextOf("Prev/WeaponReforgeNum"), ReforgeText(3));
    EXPECT_EQ(Hero().ArrowAdvanceLevel, 3);
}

TEST_F(HeroReforge, TheLastLevelShowsWhatItCostAndOffersNoAttempt) {
    // Counts up until there is no next row, which finds the last level as long as the rows follow
    // each other from 1.
    int last = 0;
    while (Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(last + 1)) ++last;
    Hero().ArrowAdvanceLevel = last;
    // With plenty of both, the button that cannot be tapped is due to the last level and not to
    // the price.
    game_.SetAmount(PossessionType::Gold, 1'000'000);
    game_.SetAmount(PossessionType::AdvanceHammer, 1'000);
    BaseWeaponAdvancePopupDialog::OpenPopup();
    Settle();
    EXPECT_EQ(TextOf("Percent"), "Success chance -%");
    EXPECT_TRUE(Shows("Max"));
    EXPECT_EQ(TextOf("Next/WeaponReforgeNum"), ReforgeText(last));
    EXPECT_FALSE(CanTap("Try"));
    // There is no next row to take a price from, so the dialog shows the cost of the last one.
    const auto& paid = Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(last)->LevelUpCost;
    EXPECT_EQ(TextOf("Price1/Num"), Format("{0}", paid.at(0).Count));
}

TEST_F(HeroReforge, ClosingTheReforgeRedrawsTheArrowDialogThatOpenedIt) {
    Hero().ArrowAdvanceLevel = 0;
    AffordOnce(*Workbook().FightModeConfigsManagement().GetBaseArrowAdvanceLevelConfig(1));
    HeroBaseWeaponPopupDialog::OpenPopup();
    Settle();
    EXPECT_EQ(TextOf("AdvanceLevel"), "0");
    Tap("Reforge");
    {
        // The lowest roll, so the attempt succeeds whatever the chance in the row.
        const ScriptedRolls rolls{0};
        Tap("Try");
    }
    // Closes the outcome first; the back key then closes the reforge and leaves the arrow dialog
    // on top, which must show the new level.
    Tap("Success/Ok");
    player_.Press(Key::Back);
    Settle();
    EXPECT_EQ(TextOf("AdvanceLevel"), "1");
    EXPECT_EQ(Sight::Find("AdvanceIcon").at(0)->Get<Image>()->Sprite,
              GameResources::Instance()->GetBaseArrowAdvanceLevelIcon(Hero().BaseArrowAdvanceConfig()->VisualPhase));
}

TEST_F(HeroReforge, TheArrowDialogTellsWhenTheArrowGrowsNext) {
    // The row of hero 1 at level 20, whose grade each case replaces to choose which kind of growth
    // comes next.
    auto& grows = const_cast<FightHeroLevelConfig&>(*Workbook().FindHeroLevelConfig(1, 20));
    // Each view stays as the last opening that named it left it.
    const struct {
        int Level;
        GradePosition At;
        std::vector<std::string> Shown, Hidden;
        // The level at which the arrow grows next. It is empty at level 75, where nothing is left
        // to come, and is then not checked.
        std::string Next;
    } cases[] = {
        {15, GradePosition::C_PLUS, {"NormalGrade", "NextGrade"}, {"ReinforceGrade", "MaxView"}, "Lv.20"},
        {15, GradePosition::REINFORCE_03, {"ReinforceGrade"}, {"NormalGrade", "MaxView"}, "Lv.20"},
        {75, GradePosition::S, {"MaxView", "MaxNormalGrade"}, {"MaxReinforceGrade"}, ""},
    };
    // The cases write to the workbook's own row, so its grade is kept here and put back after the
    // loop.
    const GradePosition kept = grows.Position;
    for (const auto& [level, at, shown, hidden, next] : cases) {
        grows.Position = at;
        game_.Db().OnUpdateHeroChar(1, level);
        HeroBaseWeaponPopupDialog::OpenPopup();
        Settle();
        for (const std::string& view : shown) EXPECT_TRUE(Shows(view)) << level << " " << view;
        for (const std::string& view : hidden) EXPECT_FALSE(Shows(view)) << level << " " << view;
        if (!next.empty()) {
            EXPECT_EQ(TextOf("NextLevel"), next);
        }
        // An awakening is shown by its number, so REINFORCE_03 reads 3.
        if (at == GradePosition::REINFORCE_03) {
            EXPECT_EQ(TextOf("Reinforce"), "3");
        }
        player_.Press(Key::Back);
        Settle();
    }
    grows.Position = kept;
}

TEST_F(HeroDialogs, TheArrowAnnouncementShowsBothArrows) {
    // The two damages come first and the two levels after them; four different numbers show up any
    // mix between them.
    HeroSubLevelChangePopupDialog::OpenPopup(120, 180, 3, 4);
    Settle();
    EXPECT_EQ(TextOf("Before/Level"), "+ 3");
    EXPECT_EQ(TextOf("After/Level"), "+ 4");
    EXPECT_EQ(TextOf("Before/Damage"), "Attack + 120");
    EXPECT_EQ(TextOf("After/Damage"), "Attack + 180");
    EXPECT_EQ(Sight::Find("After/Arrow").at(0)->Get<Image>()->Sprite,
              GameResources::Instance()->GetHeroArrowImage(1, 4));
}

TEST_F(HeroDialogs, TheGradePopupShowsAnAwakeningAsItsNumber) {
    HeroLevelChangePopup::OpenPopup(GradePosition::SSS_PLUS, GradePosition::REINFORCE_01);
    Settle();
    EXPECT_TRUE(Shows("Before/Normal/Icon"));
    EXPECT_FALSE(Shows("Before/Awaken"));
    // Compared as a whole list: the emitter must hold the colour of the grade and no other.
    EXPECT_EQ(Sight::Find("Before/Particle_Color").at(0)->Get<ParticleEmitter>()->Colors,
              std::vector{HeroGradeFxColor(GradePosition::SSS_PLUS)});
    EXPECT_FALSE(Shows("After/Normal"));
    EXPECT_EQ(TextOf("After/Awaken/Num"), "1");
    Tap("Ok");
    EXPECT_FALSE(Shows("HeroLevelChangePopup"));
}

TEST_F(HeroDialogs, TheAwakeningDialogShowsTheCostumesLevelBesideItsAwakeningLevels) {
    auto& costume = const_cast<UserCostumeData&>(*game_.Logic().GetUserCostumeInfo(1));
    // Level and awakening level differ, so a text that shows the wrong one of them is found.
    costume.Level = 7;
    costume.AdvanceLevel = 2;
    CostumeAdvancePopupDialog::OpenPopup(1);
    Settle();
    EXPECT_EQ(TextOf("Level"), "+ 7");
    EXPECT_EQ(TextOf("Prev/WakeUpIcon/Plate/Lv"), "2");
    EXPECT_EQ(TextOf("Next/WakeUpIcon/Plate/Lv"), "3");
}

TEST_F(HeroDialogs, OneAwakeningDialogShowsEachCostumesOwnGrade) {
    auto& maxed = const_cast<UserCostumeData&>(*game_.Logic().GetUserCostumeInfo(2));
    const auto costume = Workbook().GameItemDirector().FindCostumeItemConfig(2);
    // Raises costume 2 until there is no row for a further level, which makes it complete whatever
    // the number of levels in the workbook.
    while (Workbook().GameItemDirector().FindCostumeAdvanceLevelUpConfig(costume->AdvanceLevelUpGroup,
                                                                         maxed.AdvanceLevel + 1))
        ++maxed.AdvanceLevel;

    // An unfinished costume is opened first, so that the second opening has to replace its grade,
    // its name and the hidden mark of the maximum.
    CostumeAdvancePopupDialog::OpenPopup(1);
    Settle();
    EXPECT_FALSE(Shows("Max"));
    player_.Press(Key::Back);
    Settle();
    CostumeAdvancePopupDialog::OpenPopup(2);
    Settle();
    EXPECT_EQ(TextOf("Grade"), costume->GradeString());
    EXPECT_EQ(TextOf("Name"), costume->Name());
    EXPECT_TRUE(Shows("Max"));
    EXPECT_EQ(TextOf("Percent"), "Success chance -%");
    player_.Press(Key::Back);
    Settle();

    // A costume that does not exist closes the dialog without a word.
    CostumeAdvancePopupDialog::OpenPopup(999);
    Settle();
    EXPECT_FALSE(Shows("CostumeAdvancePopupDialog"));
    EXPECT_FALSE(Shows("Message"));
}

struct FeatureNotices : HeroDialogs {
    /// Whether the check opened the notice, which is then closed by the back key.
    bool Check(NoticeType type, std::string_view param) {
        const bool opened = NoticePopupDialog::OnFireOpenCheck(type, param);
        Settle();
        // The back key is pressed only for a notice that opened; otherwise it would reach whatever
        // else is on screen.
        if (opened) {
            player_.Press(Key::Back);
            Settle();
        }
        return opened;
    }
};

TEST_F(FeatureNotices, EachNoticeIsDueOnceForEachNewValue) {
    using enum NoticeType;
    // The order matters, as each step is judged by what the steps before it have shown. Challenge
    // mode keeps the highest value: 2 is not due after 3, and neither is a text that is no number.
    // Costumes are marked one by one, so 2 is refused because it was shown and not because 3 came
    // later. A notice without a value is due once.
    const struct {
        NoticeType Type;
        std::string_view Param;
        bool Due;
    } steps[] = {
        {OpenChallengeMode, "1", false}, {OpenChallengeMode, "3", true},  {OpenChallengeMode, "2", false},
        {OpenChallengeMode, "x", false}, {OpenEquipmentSlot, "1", true},  {OpenEquipmentSlot, "1", false},
        {OpenEquipmentSlot, "8", true},  {OpenLevelingPack, "1", true},   {OpenLevelingPack, "1", false},
        {OpenLevelingPack, "2", true},   {OpenLevelingPack, "99", false}, {UnlockCostume, "2", true},
        {UnlockCostume, "3", true},      {UnlockCostume, "2", false},     {OpenGiantGhost, "", true},
        {OpenGiantGhost, "", false},     {OpenDefenceMode, "", true},     {None, "1", false},
    };
    for (const auto& [type, param, due] : steps) EXPECT_EQ(Check(type, param), due) << Format("{0} {1}", type, param);
    // A notice closed by the back key counts as shown, and leads nowhere.
    EXPECT_TRUE(Commands.empty());
    // The highest value is kept under the notice's name, while a costume has its number in the key
    // and a simple mark as its value.
    EXPECT_EQ(Platform::Current().Preferences.GetInt("NoticeOpenChallengeMode"), 3);
    EXPECT_EQ(Platform::Current().Preferences.GetInt("NoticeUnlockCostume3"), 1);
}

TEST_F(FeatureNotices, ANoticeShowsItsOwnPartAndItsButtonLeadsThere) {
    NoticePopupDialog::OnFireOpenCheck(NoticeType::OpenEquipmentSlot, "18");
    Settle();
    std::vector<std::string> shown;
    for (const int level : {1, 8, 18, 30, 45}) {
        // The number is padded to two digits, so level 1 is looked for as WeaponSlot_Lv01. All
        // five are tried, to show that the other four stay hidden.
        if (const std::string slot = Format("WeaponSlot_Lv{0:D2}", level); Shows(slot)) shown.push_back(slot);
    }
    EXPECT_THAT(shown, ElementsAre("WeaponSlot_Lv18"));
    Tap("Go");
    EXPECT_FALSE(Shows("Notice_WeaponSlotOpenPopup"));
    EXPECT_THAT(Commands, ElementsAre(IngameCommandVal::OpenHeroWeaponView));

    // The costume's figure is made once, however often the notice opens.
    for (const std::string_view costume : {"2", "3"}) {
        // Opened directly and not through the check, so whether the notice is due plays no part
        // here.
        const Ref<NoticePopupDialog> dialog = NoticePopupDialog::OpenPopup(NoticeType::UnlockCostume, costume);
        Settle();
        // Still one child when the second costume is shown, so its figure must not stand beside
        // that of the first.
        EXPECT_EQ(dialog->GetNode().Find("Frame/Target/HeroView")->ChildCount(), 1);
        const auto config = Workbook().GameItemDirector().FindCostumeItemConfig(*ParseInt(costume));
        EXPECT_EQ(TextOf("TitleMent02"), config->Name());
        player_.Press(Key::Back);
        Settle();
    }
}

}  // namespace
}  // namespace Quondel
