/*
 * Lists the templates that the workbook's rows name, so that a check can load each one and say
 * which row asked for it. Each function walks one or more tables and builds a family, whose rows
 * hold a label, a path and, where needed, the sections expected inside. The paths come from the
 * same GameResources functions that the game can use, except for the list of episodes, whose path
 * is written out here. Most rows go through Add, which keeps one row per path. TemplateFamilies at
 * the end joins all the families into one list.
 */
#include "config/resources/TemplateFamilies.h"

#include <algorithm>
#include <iterator>

#include "base/Format.h"
#include "config/resources/GameResources.h"
#include "config/shop/ShopProductConfig.h"
#include "config/text/GameText.h"

namespace Quondel {
namespace {

/// Adds a row unless its path is listed already.
void Add(TemplateFamily& family, TemplateRow row) {
    const auto same = [&](const TemplateRow& other) { return other.Path == row.Path; };
    // The first row with a path wins, and its label is the one reported. A later row is dropped
    // whole, with its sections and its flag, so Add suits rows whose equal paths mean equal
    // contents.
    if (std::ranges::none_of(family.Rows, same)) family.Rows.push_back(std::move(row));
}

TemplateFamily ChapterBackgrounds(const FightCommonChapterConfigDirector& chapters) {
    TemplateFamily family{"lobby chapter backgrounds", "ChapterScenery", "", {}};
    // The other play modes are left out, since this scenery belongs to the normal chapters.
    for (const auto& chapter : chapters.Chapters(FightPlayMode::FightNormal)) {
        Add(family, {Format("ChapterConfg, normal chapter {0}", chapter->ChapterNumber),
                     GameResources::ChapterBackgroundTemplate(chapter->ChapterNumber)});
    }
    return family;
}

/// The hero's templates, one family for each function.
std::vector<TemplateFamily> Heroes(const FightModeConfigManagement& modes) {
    // Five families are filled in one pass over the heroes. An empty second name leaves the lobby
    // family without a named class, as its siblings have one.
    TemplateFamily lobby{"lobby heroes", "", "", {}};
    TemplateFamily figures{"hero figures", "HeroGraphicController", "", {}};
    TemplateFamily pageFigures{"hero page figures", "HeroAnimationController", "", {}};
    TemplateFamily fighters{"fighting heroes", "FightHeroCharObject", "", {}};
    TemplateFamily arrows{"hero arrows", "FightArrowAttackObject", "", {}};
    for (const auto& hero : modes.HeroConfigs) {
        const int number = hero->HeroNumber();
        const std::string label = Format("HeroConfig, Hero {0}", hero->HeroID);
        Add(lobby, {label, GameResources::LobbyHeroTemplate(number)});
        Add(figures, {label, GameResources::HeroFigureTemplate(number)});
        Add(pageFigures, {label, GameResources::HeroPageFigureTemplate(number)});
        Add(fighters, {label, GameResources::FightHeroTemplate(number)});
        for (const auto& level : hero->LevelConfigs) {
            // The path follows BulletLevel, not Level. If levels 1 to 5 all have BulletLevel 1,
            // one row remains, labelled with Level 1.
            Add(arrows, {Format("{0}, Level {1}", label, level->Level),
                         GameResources::HeroArrowTemplate(number, level->BulletLevel)});
        }
    }
    return {lobby, figures, pageFigures, fighters, arrows};
}

TemplateFamily SpecialArrows(const GameConfigLookups& workbook) {
    TemplateFamily family{"special arrows", "FightSpecialArrowAttackObject", "", {}};
    // Any hero may hold any weapon, so each pair is tried. Weapons with the same ArrowId share a
    // path: 2 heroes and 50 weapons with 4 different ArrowIds leave 8 rows, each labelled with the
    // first weapon that led to it.
    for (const auto& hero : workbook.FightModeConfigsManagement().HeroConfigs) {
        for (const auto& weapon : workbook.GameItemDirector().EquipItemInfoBaseConfigs) {
            Add(family, {Format("EquipItemInfoBaseConfig, Id {0}, for Hero {1}", weapon->Id, hero->HeroID),
                         GameResources::SpecialArrowTemplate(hero->HeroNumber(), weapon->ArrowId)});
        }
    }
    return family;
}

TemplateFamily CostumeEffects(const GameConfigLookups& workbook) {
    TemplateFamily family{"costume effects", "", "", {}};
    for (const auto& costume : workbook.GameItemDirector().HeroCostumeItemConfigs) {
        // A costume without an effect names no template. Without this test its path would be the
        // bare folder "Fight/Particle/".
        if (costume->EffectObjectName.empty()) continue;
        Add(family, {Format("HeroCostumeItemConfig, Index {0}", costume->Index),
                     GameResources::CostumeEffectTemplate(costume->EffectObjectName)});
    }
    return family;
}

/// The lobby opens the first guide by itself; the others are reached from guides that are not built yet.
TemplateFamily TutorialGuides(const GameConfigLookups& workbook) {
    TemplateFamily family{"tutorial guides", "IngameTutorialGuideBase", "", {}};
    for (const auto& step : workbook.TutorialConfigs()) {
        Add(family, {Format("TutorialConfigs, Type {0}", step->Type),
                     GameResources::TutorialGuideTemplate(step->PrefabPath),
                     {},
                     step->Type != TutorialDefFlags::FirstLobby});
    }
    return family;
}

TemplateFamily NoticePopups(const GameConfigLookups& workbook) {
    TemplateFamily family{"notice popups", "CommonNoticePopupDialog", "MainView", {}};
    for (const auto& notice : workbook.GetNoticePopupSystemConfigList()) {
        // Pushed directly and not through Add: two notices may open the same dialog with different
        // ViewNames, and dropping the second would lose its sections.
        family.Rows.push_back({Format("NoticePopupOpenSystemConfig, ID {0}", notice->Index),
                               GameResources::NoticePopupTemplate(notice->PopupName), notice->ViewNames});
    }
    return family;
}

/// The notices that show one section by a number: every part after the first, which is open from the start, and
/// every level at which a hero opens a weapon slot.
TemplateFamily NumberedNotices(const GameConfigLookups& workbook) {
    TemplateFamily family{"numbered notices", "NoticePopupDialog", "TargetView", {}};
    // One template serves all the parts, so there is one row, and the parts become its sections.
    // The same holds for the weapon slots below.
    TemplateRow parts{"ChallangePartConfig, every part", std::string(GameResources::ChallengeNoticeTemplate)};
    for (const auto& part : workbook.StageConfigsDirector().ChallengeModePartConfigs) {
        // Parts 1, 2 and 3 give the sections "Chapter02" and "Chapter03".
        if (part->PartNum > 1) parts.Sections.push_back(GameResources::ChallengeNoticeSection(part->PartNum));
    }
    TemplateRow slots{"HeroConfig, every SlotOpenLevel", std::string(GameResources::WeaponSlotNoticeTemplate)};
    for (const auto& hero : workbook.FightModeConfigsManagement().HeroConfigs) {
        for (const int level : hero->SlotOpenLevel)
            slots.Sections.push_back(GameResources::WeaponSlotNoticeSection(level));
    }
    // The sort has to come first, because unique removes equal neighbours only. Heroes that open
    // slots at 10 and 20 and at 10 and 30 give four names, of which three remain: Lv10, Lv20 and
    // Lv30.
    std::ranges::sort(slots.Sections);
    slots.Sections.erase(std::ranges::unique(slots.Sections).begin(), slots.Sections.end());
    family.Rows = {std::move(parts), std::move(slots)};
    return family;
}

TemplateFamily PassPopups(const GameConfigLookups& workbook) {
    TemplateFamily family{"pass dialogs", "PassPopupDialog", "", {}};
    // The table has a row for each step, but the dialog belongs to the group, so Add folds the
    // steps of a pass into one row, whichever step comes first.
    for (const auto& step : workbook.FightModeConfigsManagement().PassRewardConfigs) {
        Add(family,
            {Format("PassRewardConfig, Group {0}", step->Group), GameResources::PassPopupTemplate(step->Group)});
    }
    return family;
}

TemplateFamily RankLadders(const GameConfigLookups& workbook) {
    TemplateFamily family{"rank ladders", "SingleStageRankRewardPopupDialog", "", {}};
    // The ladder is chosen by the rival's Group, not by its Chapter field, and all rivals of a
    // group lead to one row.
    for (const auto& rival : workbook.FightModeConfigsManagement().SingleStageRankingRewardConfigList) {
        Add(family, {Format("SingleStageRankingRewardConfig, Group {0}", rival->Group),
                     GameResources::StageRankRewardTemplate(rival->Group)});
    }
    return family;
}

TemplateFamily ShopPackages(const GameConfigLookups& workbook) {
    TemplateFamily family{"shop packages", "ShopLevelPackageBoxUi", "", {}};
    for (const auto& package : workbook.FightModeConfigsManagement().LevelingPackageConfigList) {
        // The package's Id is the number in the file name, with three digits: Id 7 ends in
        // "PackageItem_007".
        Add(family,
            {Format("LevelingPackageConfig, Id {0}", package->Id), GameResources::ShopPackageTemplate(package->Id)});
    }
    return family;
}

/// One map per story chapter, with a cell for each of its stages.
TemplateFamily StoryEpisodes(const StoryModeConfigManagement& stories) {
    TemplateFamily family{"story episodes", "StoryModeMainPopupDialog", "StageListView", {}};
    for (const int chapter : stories.GetChapterList()) {
        TemplateRow row{Format("StoryModeStageConfig, Chapter {0}", chapter),
                        GameResources::StoryEpisodeTemplate(chapter)};
        // The sections are gathered before the row is added, since Add takes the row as it stands.
        // A chapter 2 with stages 1 to 3 gives one row for "StoryMode_EpisodePopup_02" with
        // Stage01, Stage02 and Stage03.
        for (const auto& stage : stories.GetStageList(chapter))
            row.Sections.push_back(Format("Stage{0:D2}", stage->Stage));
        Add(family, std::move(row));
    }
    return family;
}

/// The reveals of what the shop's draws and the tickets bring, one family for each kind of prize.
std::vector<TemplateFamily> DrawReveals(const GameConfigLookups& workbook) {
    TemplateFamily weapons{"weapon draw reveals", "LotteryGetRandomEquipItemPopup", "", {}};
    TemplateFamily ghosts{"ghost draw reveals", "LotteryGetRandomGhostPopup", "", {}};
    for (const auto& product : workbook.ShopProducManagement().Products()) {
        // The first reward alone decides for the whole product: its kind chooses the family, its
        // Identity the layout, and its Count whether the draw is a single one.
        const InGameRewardInfo first = product->GetContainItem(0);
        const bool isGhost = first.IsGhostRandomItem();
        // Products that hold something other than a random ghost or weapon open no reveal and are
        // passed over.
        if (!isGhost && !first.IsRandomEquipItem()) continue;
        const LotteryTemplate reveal =
            GameResources::DrawRevealTemplate(isGhost ? "Ghost" : "Item", first.Identity, false, first.Count);
        // Products often meet in one path. All ghost draws of more than one share layout 03, so
        // they leave a single row with the label of the first such product.
        Add(isGhost ? ghosts : weapons, {Format("ShopProductConfig, Product {0}", product->Product), reveal.Path});
    }
    for (const auto& item : workbook.InGameCommonItemConfigs()) {
        const bool isGhost = item->ItemAttr == ItemType::GhostNormalTicket;
        if (!isGhost && item->ItemAttr != ItemType::EquipItemGachaTicket) continue;
        // A ticket's id comes from its Parameter, which is text and has to be read as a number
        // first. The count of 1 has no effect on the path, because the ticket branch does not look
        // at it.
        const LotteryTemplate reveal =
            GameResources::DrawRevealTemplate(isGhost ? "Ghost" : "Item", IntParseToString(item->Parameter), true, 1);
        Add(isGhost ? ghosts : weapons,
            {Format("InGameCommonItemConfig, ItemNumber {0}", item->ItemNumber), reveal.Path});
    }
    return {weapons, ghosts};
}

/// The list of episodes has a cell for each.
TemplateFamily StoryEpisodeList(const StoryModeConfigManagement& stories) {
    TemplateFamily family{"story episode list", "StoryModeChapterListPopupDialog", "ChapterListView", {}};
    TemplateRow row{"StoryModeStageConfig, every chapter", "Prefab/Popup/StoryMode/StoryMode_EpisodeListPopup"};
    for (const int chapter : stories.GetChapterList()) row.Sections.push_back(Format("Episode{0:D2}", chapter));
    // One row for the whole table, so there is no double to guard against. Its sections are the
    // cells: chapters 1 and 2 give "Episode01" and "Episode02".
    family.Rows.push_back(std::move(row));
    return family;
}

/// One dialog for each challenge part, and for each mystery box; one backdrop for each boss chapter.
std::vector<TemplateFamily> ModeDialogs(const GameConfigLookups& workbook) {
    TemplateFamily parts{"challenge part dialogs", "FightChallengeModePopupDialog", "", {}};
    for (const auto& part : workbook.StageConfigsDirector().ChallengeModePartConfigs) {
        Add(parts, {Format("ChallangePartConfig, PartNum {0}", part->PartNum),
                    GameResources::ChallengePartTemplate(part->PartNum)});
    }
    TemplateFamily backdrops{"boss backdrops", "", "", {}};
    // The table lists stages, while the backdrop belongs to the chapter. Ten stages of one chapter
    // leave one row.
    for (const auto& stage : workbook.BossModeConfigs().StageConfigs) {
        Add(backdrops, {Format("BossModeStageConfig, Chapter {0}", stage->Chapter),
                        GameResources::BossBackgroundTemplate(stage->Chapter)});
    }
    TemplateFamily boxes{"mystery box rewards", "MysteryBoxRewardPopupDialog", "", {}};
    for (const auto& box : workbook.MysteryBoxConfigs().MysteryBoxConfigs) {
        Add(boxes, {Format("MysteryBoxConfig, UniqueNum {0}", box->UniqueNum),
                    GameResources::MysteryBoxRewardTemplate(box->UniqueNum)});
    }
    return {parts, backdrops, boxes};
}

}  // namespace

std::vector<TemplateFamily> TemplateFamilies(const GameConfigLookups& workbook,
                                             const FightCommonChapterConfigDirector& chapters) {
    // The five hero families start the list and the others are appended. A new family has to be
    // added here as well, or its templates are not listed. The normal chapters come in as a
    // separate argument, not out of the workbook.
    std::vector<TemplateFamily> families = Heroes(workbook.FightModeConfigsManagement());
    families.push_back(ChapterBackgrounds(chapters));
    families.push_back(SpecialArrows(workbook));
    families.push_back(CostumeEffects(workbook));
    families.push_back(TutorialGuides(workbook));
    families.push_back(NoticePopups(workbook));
    families.push_back(NumberedNotices(workbook));
    families.push_back(ShopPackages(workbook));
    families.push_back(PassPopups(workbook));
    families.push_back(RankLadders(workbook));
    for (TemplateFamily& reveals : DrawReveals(workbook)) families.push_back(std::move(reveals));
    families.push_back(StoryEpisodes(workbook.StoryModeConfigs()));
    families.push_back(StoryEpisodeList(workbook.StoryModeConfigs()));
    // ModeDialogs returns three families at once, and each is moved to the end of the list, as the
    // loop over DrawReveals does for its two.
    std::ranges::move(ModeDialogs(workbook), std::back_inserter(families));
    return families;
}

}  // namespace Quondel
