/*
 * Runs the checks declared in Findings.h, first over the game's own sources, templates and config
 * rows, and then over fixtures with known faults. The tests on the game report whatever a check
 * finds, with lists of the files that may break a rule. The fixture tests write small source files
 * into a temporary folder, add templates to the test game or build config rows in code, and
 * compare the findings one by one. Sound cases stand beside many of the faulty ones, so these
 * tests also show what a check has to leave alone.
 */
#include "base/Files.h"
#include "config/GameDataLogic.h"
#include "engine/scene/ComponentType.h"
#include "fight/world/field/BonusStageView.h"
#include "lobby/tutorial/IngameTutorialGuideBase.h"
#include "main/content/ContentCheck.h"
#include "main/content/Findings.h"

namespace Quondel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(ContentCheck, EveryKeyThatCodeNamesIsInEveryLanguage) {
    const std::vector<SourceName> keys = KeyLiterals(SourceFolder());
    // Without any keys there would be no missing texts either, and the test would pass having
    // checked nothing.
    EXPECT_GT(keys.size(), 80u) << "the scan looks at the wrong folder";
    Report(MissingTexts(keys, ShippedTexts()));
}

TEST_F(ContentCheck, GameCodeFindsNoChildByAPathItSpells) {
    // Entries are written the way findings name a file, from "src/" on. A file that moves needs
    // its entry changed too, or its lines are reported again.
    static constexpr std::string_view Allowed[] = {
        // These find members of JSON documents, not nodes.
        "src/config/workbook/GameConfigLoader.cpp",
        "src/playerdata/SaveFile.cpp",
        "src/playerdata/records/PlayerGameDbSet.cpp",
    };
    Report(LiteralChildLookups(SourceFolder(), Allowed));
}

TEST_F(ContentCheck, NoViewJoinsATranslationToWordsOfItsOwn) {
    // The failed backup names its error after the sentence, in every language alike.
    constexpr std::string_view Allowed[] = {"src/lobby/dialogs/GameSettingPopupDialog.cpp"};
    Report(WordsJoinedToTranslations(SourceFolder(), Allowed));
}

TEST_F(ContentCheck, OnlyTheRootAndTheCompositionReachForTheRules) {
    // The empty list allows no further file: the check itself knows the folders of the root and
    // the composition, as the fixture test for this rule shows.
    Report(RulesReachedThroughTheRoot(SourceFolder(), {}));
}

TEST_F(ContentCheck, NoScreenDrawsAChanceOrComparesAPriceOfItsOwn) {
    static constexpr std::string_view Allowed[] = {
        // The fights' own rules: how many sweets a monster drops, and which monster comes.
        "src/fight/modes/control/",
        // Damage numbers scatter at random, which decides nothing.
        "src/fight/modes/hud/FightDisplayLogic.cpp",
        // The candy box shows the refill's countdown only while the purse is empty.
        "src/widgets/PossessionBoxUI.cpp",
        // A ghost's count is coloured once it covers its share of the collection's next level, which the collection's
        // level-up rule answers as a whole.
        "src/lobby/pages/ghost/GhostShortBoxUI.cpp",
    };
    Report(RuleCopiesInViews(SourceFolder(), Allowed));
}

TEST_F(ContentCheck, EveryTemplateThatAClassNamesHasItAtItsRoot) {
    const std::vector<const ComponentType*> types = game_->Components.Types();
    // A class that names no template has nothing to be checked, so a list without any such names
    // would pass. The floor of five guards against that.
    EXPECT_GE(std::ranges::count_if(types, [](const ComponentType* type) { return !type->Templates().empty(); }), 5);
    Report(TemplatesWithoutTheirClass(types));
}

/// The registered classes, and the base by which the lobby finds a tutorial guide: no template writes it, so it is
/// not registered.
std::vector<const ComponentType*> RootClasses(TestGame& game) {
    std::vector<const ComponentType*> types = game->Components.Types();
    // The list is a copy, so adding the base here does not register it with the game.
    // FamilyFindings looks a family's class up among these types, and this entry is what lets it
    // find the guides' class.
    types.push_back(&ComponentType::Of<IngameTutorialGuideBase>());
    return types;
}

TEST_F(ContentCheck, EveryTemplateThatARowNamesIsThereWithItsClassAndSections) {
    const GameDataLogic& workbook = Require(GameDataLogic::Loaded());
    const std::vector<TemplateFamily> families =
        TemplateFamilies(workbook, workbook.FightCommonChapterConfigsDirector());
    // A family without rows gives no findings, so families that are no longer filled would go
    // unnoticed without this floor.
    EXPECT_GE(std::ranges::count_if(families, [](const TemplateFamily& family) { return !family.Rows.empty(); }), 9);
    Report(FamilyFindings(families, RootClasses(game_)));
}

/// A source folder written by the test.
class SourceFixture : public testing::Test {
protected:
    // Ends in "src" so that findings read as they do for the game, such as "src/lobby/Shop.cpp:3",
    // and allowed lists can be written the same way.
    std::filesystem::path Sources() const { return folder_.Path() / "src"; }

    // The name starts below the source folder, as in "lobby/Shop.cpp". No test makes the folders
    // in between, so this relies on ReplaceFile for them.
    void Write(const std::string& name, std::string_view text) { ReplaceFile(Sources() / name, text); }

private:
    // GoogleTest makes a new fixture object for each test, so the files of one test are not seen
    // by the next.
    TemporaryFolder folder_;
};

TEST_F(SourceFixture, AKeyThatALanguageLacksIsFoundWithItsFileAndLine) {
    Write("lobby/Shop.cpp", "void Buy() {\n    Toast(\"shop/msg/sold\"_key);\n    Tell(\"shop/msg/sould\"_key);\n}\n");
    // Holds a key literal but is not a C++ file, so the scan has to leave it out.
    Write("lobby/Shop.txt", "Toast(\"not/code\"_key);\n");
    // Korean lacks "shop/msg/thanks", but no code names it. The check goes from the keys in code
    // to the tables, so this gives no finding.
    const TextTables tables{{"English", {"shop/msg/sold", "shop/msg/thanks"}}, {"Korean", {"shop/msg/sold"}}};

    EXPECT_THAT(MissingTexts(KeyLiterals(Sources()), tables),
                ElementsAre(FieldsAre("src/lobby/Shop.cpp:3", "shop/msg/sould", "English has no text"),
                            FieldsAre("src/lobby/Shop.cpp:3", "shop/msg/sould", "Korean has no text")));
}

/// A small dialog, with the faults that each check must find seeded into copies of it.
constexpr std::string_view Notice = R"(<Dialog title="news/title">
  <CommonNoticePopupDialog MainView="#Stories"/>
  <Column id="Stories"/>
  <Button name="Ok" label="common/ok" OnClick="CloseDialog"/>
</Dialog>)";

// Replaces the first match in a copy of Notice. The text to replace has to be there: otherwise
// find answers npos and replace throws std::out_of_range, so a seed that no longer fits ends the
// test instead of leaving the copy sound.
std::string Seeded(std::string_view from, std::string_view to) {
    std::string text(Notice);
    return text.replace(text.find(from), from.size(), to);
}

TEST_F(ContentCheck, EachSeededFaultIsFoundWithItsFileAndName) {
    game_.AddContent("Fixture/Sound.xml", Notice);
    game_.AddContent("Fixture/Id.xml", Seeded("#Stories", "#Storys"));
    game_.AddContent("Fixture/Method.xml", Seeded("CloseDialog", "CloseDialgo"));
    game_.AddContent("Fixture/Label.xml", Seeded("common/ok", "common/okk"));
    const TextTables texts = ShippedTexts();

    // The unchanged dialog gives no findings, so those of the copies come from their seeds.
    EXPECT_THAT(TemplateFindings(std::vector<std::string>{"Fixture/Sound"}, texts), testing::IsEmpty());
    const Findings found =
        TemplateFindings(std::vector<std::string>{"Fixture/Id", "Fixture/Method", "Fixture/Label"}, texts);
    // One for the id, one for the method and three for the label. The entries below are read by
    // index, so a wrong count has to stop the test here.
    ASSERT_EQ(found.size(), 5u);  // the label is missing in all three languages
    EXPECT_EQ(found[0].Where, "Fixture/Id.xml:2");
    EXPECT_THAT(found[0].Name, testing::HasSubstr("#Storys"));
    EXPECT_EQ(found[1].Where, "Fixture/Method.xml:4");
    EXPECT_THAT(found[1].Name, testing::HasSubstr("CloseDialgo"));
    EXPECT_THAT(found[2], FieldsAre(testing::StartsWith("Fixture/Label.xml, "), "common/okk", "English has no text"));

    // A class whose named template lacks it at its root.
    game_.AddContent(std::string(BonusStageView::Template) + ".xml", "<Node/>");
    const ComponentType* bonus = &ComponentType::Of<BonusStageView>();
    // The braces make a span over a single pointer, which is why bonus is a variable whose address
    // can be taken.
    EXPECT_THAT(TemplatesWithoutTheirClass({&bonus, 1}),
                ElementsAre(FieldsAre("Fight/Reward/BonusStageView.xml", "BonusStageView", "lacks at its root")));
}

// Makes a row with its default values and lets fill set the fields that a test is about. The row
// can be written only while fill runs; the caller gets it as const.
template <class Row>
std::shared_ptr<const Row> Made(auto fill) {
    auto row = std::make_shared<Row>();
    fill(*row);
    return row;
}

TEST_F(ContentCheck, ATemplateThatARowNamesAndIsMissingIsFoundWithTheFamilyAndTheRow) {
    auto configs = std::make_shared<GameConfigs>();
    // The effect of Index 2 is there and gives no finding, while the misspelt one of Index 3 does.
    configs->FightEquipItemDirector.HeroCostumeItemConfigs = {Made<HeroCostumeItemConfig>([](auto& row) {
                                                                  row.Index = 2;
                                                                  row.EffectObjectName = "CostumeStars";
                                                              }),
                                                              Made<HeroCostumeItemConfig>([](auto& row) {
                                                                  row.Index = 3;
                                                                  row.EffectObjectName = "CostumeBubbels";
                                                              })};
    // PrefabPath holds only the last part of the path, which is looked up under
    // "Prefab/Popup/Tutorial/". The first row is misspelt and the second is sound.
    configs->TutorialConfigs = {Made<InGameTutorialConfig>([](auto& row) {
                                    row.Type = TutorialDefFlags::FirstLobby;
                                    row.PrefabPath = "FirstLobbby";
                                }),
                                Made<InGameTutorialConfig>([](auto& row) {
                                    row.Type = TutorialDefFlags::ContentsView;
                                    row.PrefabPath = "ContentsView";
                                })};
    // This template exists but has a bare root, so the row that names it is reported for the
    // lacking class and not for a missing template.
    game_.AddContent("Prefab/Popup/PlainNotice.xml", "<Node/>");
    configs->NoticePopupOpenSystemConfigs = {Made<NoticePopupOpenSystemConfig>([](auto& row) {
                                                 row.Index = 1;
                                                 row.PopupName = "NewsPopup";
                                                 // The popup has a section Welcome but none called
                                                 // Evnets, so the finding names just the second.
                                                 row.ViewNames = {"Welcome", "Evnets"};
                                             }),
                                             Made<NoticePopupOpenSystemConfig>([](auto& row) {
                                                 row.Index = 2;
                                                 row.PopupName = "PlainNotice";
                                             })};

    // Only the lists filled above have rows. The other families come out without any and add no
    // findings.
    const std::vector<TemplateFamily> families = TemplateFamilies(GameConfigLookups(configs), {});
    // ElementsAre also fixes the order, family by family and then row by row, so changing the
    // order of the families breaks this expectation.
    EXPECT_THAT(FamilyFindings(families, RootClasses(game_)),
                ElementsAre(FieldsAre("costume effects, HeroCostumeItemConfig, Index 3",
                                      "Fight/Particle/CostumeBubbels", "names no template:"),
                            FieldsAre("tutorial guides, TutorialConfigs, Type FirstLobby",
                                      "Prefab/Popup/Tutorial/FirstLobbby", "names no template:"),
                            FieldsAre("notice popups, NoticePopupOpenSystemConfig, ID 1", "Evnets",
                                      "names Prefab/Popup/NewsPopup, whose MainView has no section"),
                            FieldsAre("notice popups, NoticePopupOpenSystemConfig, ID 2", "CommonNoticePopupDialog",
                                      "names Prefab/Popup/PlainNotice, which lacks at its root")));
}

TEST_F(ContentCheck, ANoticeSectionThatARowsNumberBuildsAndNoTemplateHasIsFound) {
    auto configs = std::make_shared<GameConfigs>();
    // Part 4 gives two findings, as the notice has no section Chapter04 and there is no dialog
    // template for the part. Parts 1 and 2 have both.
    for (const int part : {1, 2, 4}) {
        configs->StageConfigsDirector.ChallengeModePartConfigs.push_back(
            Made<ChallengeModePartConfig>([part](auto& row) { row.PartNum = part; }));
    }
    // The shipped hero's templates are there; its slots open at other levels.
    configs->FightModeConfigsManagement.HeroConfigs = {
        std::const_pointer_cast<HeroCharacterConfig>(Made<HeroCharacterConfig>([](auto& row) {
            row.HeroID = HeroIds::Vidadez;
            // Of these levels only 9 gives a finding. It is written with two digits in the
            // section's name, so the check looks for WeaponSlot_Lv09.
            row.SlotOpenLevel = {1, 8, 9, 8};
        }))};

    const std::vector<TemplateFamily> families = TemplateFamilies(GameConfigLookups(configs), {});
    // The path of the missing part dialog is left open by the wildcard; its row and its problem
    // are what count here.
    EXPECT_THAT(FamilyFindings(families, RootClasses(game_)),
                ElementsAre(FieldsAre("numbered notices, ChallangePartConfig, every part", "Chapter04",
                                      "names Prefab/Popup/Notice_OpenChallengeModePopup, whose TargetView has no "
                                      "section"),
                            FieldsAre("numbered notices, HeroConfig, every SlotOpenLevel", "WeaponSlot_Lv09",
                                      "names Prefab/Popup/Notice_WeaponSlotOpenPopup, whose TargetView has no "
                                      "section"),
                            FieldsAre("challenge part dialogs, ChallangePartConfig, PartNum 4", testing::_,
                                      "names no template:")));
}

TEST_F(SourceFixture, ALiteralChildLookUpInGameCodeIsFoundWithItsFileAndLine) {
    Write("lobby/Page.cpp", "void Show(Node& page) {\n    page.At<Text>(\"\");\n    page.At<Text>(\"Titel\");\n}\n");
    // Spells a path as well, but the engine is not one of the game's layers.
    Write("engine/Node.cpp", "Ref<Node> Node::Find() { return root->Find(\"A/B\"); }\n");
    // Finds a member of a JSON document, which in the text looks just like finding a child. That
    // is why such a file has to be listed as allowed.
    Write("fight/Json.cpp", "const Json* meta = root.Find(\"meta\");\n");
    constexpr std::string_view Allowed[] = {"src/fight/Json.cpp"};

    EXPECT_THAT(LiteralChildLookups(Sources(), Allowed),
                ElementsAre(FieldsAre("src/lobby/Page.cpp:3", "At<Text>(\"Titel\")", testing::_)));
}

TEST_F(SourceFixture, AViewThatJoinsATranslationToOtherWordsIsFoundWithItsFileAndLine) {
    Write("lobby/Shop.cpp", R"(void Show() {
    count_->Value = Format("{0} : {1}/{2}", Translate("shop/left"_key), left, all);
    name_->Value = Format(Translate(TextKey::BuiltFromRow(key), "{0:D2}_name"), chapter);
    time_->Value = TranslateFormat("shop/fmt/time"_key, Format("{0:D2}", minutes));
    lines_->Value = TranslateFormat("shop/fmt/a"_key, 1) + "\n" + TranslateFormat("shop/fmt/b"_key, 2);
    Tell(Translate("shop/error"_key) + " CODE 7");
    desc_->Value = Format("{0} x {1}",
                          Translate("shop/name"_key),
                          count);
    const std::string free = Translate("shop/free"_key);
    left_->Value = Format("{0} {1} / {2}", free, left, all);
}
)");
    // Joins a translation in the same way, but config is not one of the view folders.
    Write("config/Text.cpp",
          R"(std::string Awake(int level) { return Format("{0} {1}", Translate("awake"_key), level); })");

    EXPECT_THAT(WordsJoinedToTranslations(Sources(), {}),
                ElementsAre(FieldsAre("src/lobby/Shop.cpp:2", testing::HasSubstr("shop/left"), testing::_),
                            FieldsAre("src/lobby/Shop.cpp:6", testing::HasSubstr("CODE 7"), testing::_),
                            FieldsAre("src/lobby/Shop.cpp:7", testing::HasSubstr("shop/name"), testing::_),
                            FieldsAre("src/lobby/Shop.cpp:11", testing::HasSubstr("free"), testing::_)));
    // The same sources give nothing once the file is listed, so all four findings hang on that one
    // entry.
    constexpr std::string_view Allowed[] = {"src/lobby/Shop.cpp"};
    EXPECT_THAT(WordsJoinedToTranslations(Sources(), Allowed), testing::IsEmpty());
}

TEST_F(SourceFixture, AScreenThatReachesForTheRulesThroughTheRootIsFound) {
    Write("lobby/Page.cpp", "void Show() {\n    Logic().Refresh();\n    AppContext::NetLogic()->Refresh();\n}\n");
    // This file and the next call the root from app and main, where it is permitted, so they add
    // nothing even though no file is allowed by name.
    Write("app/AsksRules.cpp", "NetClientLogic& AsksRules::Logic() { return *AppContext::NetLogic(); }\n");
    Write("main/Composition.cpp", "void Connect() { AppContext::NetLogic()->Start(); }\n");

    EXPECT_THAT(RulesReachedThroughTheRoot(Sources(), {}),
                ElementsAre(FieldsAre("src/lobby/Page.cpp:3", "AppContext::NetLogic()", testing::_)));
}

TEST_F(SourceFixture, AScreenThatWorksOutAnOfferAgainIsFoundWithItsFileAndLine) {
    Write("lobby/Result.cpp", R"(#include "base/Random.h"
void Show() {
    // A comment may say Random::Current() and GetUserPossessionOf(x) >= 1.
    offer_->SetActive(Random::Current().Float(0, 100) < Workbook().AppConfig().FightNormalGoldChancePercent);
    gold_->Value = Format("{0}", logic->GetUserPossessionOf(PossessionType::Gold));
    const Ref<NetClientLogic> logic = NetClientLogic::Active();
    const std::string site = "http://example.org"; const bool isLucky = Random::Current().Float(0, 1) < 0.5f;
})");
    Write("fight/modes/Buy.cpp", R"(void Fill() {
    buy_->SetInteractable(Logic().GetUserPossessionOf(PossessionType::Jewel) >= price);
    const int candy = Logic().GetUserPossessionOf(PossessionType::Candy);
    ads_->SetInteractable(candy < MaxCandy);
    sweep_->SetInteractable(1 <= candy);
    if (std::ranges::all_of(prices, [&](const auto& price) { return logic.IsUserAvailablePrice(price); })) Show();
    const auto keys = Logic().GetUserCommonItemInfo(KeyItem);
    open_->SetActive(keys && keys->Count >= price);
})");
    // Shows what the player holds without comparing it, which a view may do.
    Write("widgets/Shown.cpp",
          "void Fill() {\n    count_->Value = Format(\"{0}\", held->GetUserPossessionOf(type));\n}\n");
    // Compares an amount too, but playerdata is not a layer that shows things.
    Write("playerdata/Rule.cpp", "bool Can() { return GetUserPossessionOf(PossessionType::Gold) >= 10; }\n");
    // Draws at random inside the folder that is allowed below; the entry covers each file under it
    // by its leading path.
    Write("fight/modes/control/Drops.cpp", "const int count = Random::Current().Int(2, 5);\n");
    constexpr std::string_view Allowed[] = {"src/fight/modes/control/"};

    const Findings found = RuleCopiesInViews(Sources(), Allowed);
    std::vector<std::string> where;
    // Joins place and name so that each expected finding reads as one string. The Problem text is
    // left out and not tested here.
    for (const Finding& finding : found) where.push_back(finding.Where + " " + finding.Name);
    // A draw or a chance is named by the word found, but a comparison by its whole line without
    // the indent, so changing such a line in the fixture means changing it here as well.
    EXPECT_THAT(where,
                ElementsAre("src/lobby/Result.cpp:1 \"base/Random.h\"", "src/lobby/Result.cpp:4 Random::",
                            "src/lobby/Result.cpp:4 FightNormalGoldChancePercent", "src/lobby/Result.cpp:7 Random::",
                            "src/fight/modes/Buy.cpp:2 buy_->SetInteractable(Logic().GetUserPossessionOf("
                            "PossessionType::Jewel) >= price);",
                            "src/fight/modes/Buy.cpp:4 ads_->SetInteractable(candy < MaxCandy);",
                            "src/fight/modes/Buy.cpp:5 sweep_->SetInteractable(1 <= candy);",
                            testing::StartsWith("src/fight/modes/Buy.cpp:6 if (std::ranges::all_of"),
                            "src/fight/modes/Buy.cpp:8 open_->SetActive(keys && keys->Count >= price);"));
}

}  // namespace
}  // namespace Quondel
