#include "config/resources/TemplateFamilies.h"

#include <algorithm>

#include "base/Format.h"
#include "config/resources/GameResources.h"

namespace Quondel {
namespace {

/// Adds a row unless its path is listed already.
void Add(TemplateFamily& family, TemplateRow row) {
    const auto same = [&](const TemplateRow& other) { return other.Path == row.Path; };
    if (std::ranges::none_of(family.Rows, same)) family.Rows.push_back(std::move(row));
}

TemplateFamily ChapterBackgrounds(const FightCommonChapterConfigDirector& chapters) {
    TemplateFamily family{"lobby chapter backgrounds", "ChapterScenery", "", {}};
    for (const auto& chapter : chapters.Chapters(FightPlayMode::FightNormal)) {
        Add(family, {Format("ChapterConfg, normal chapter {0}", chapter->ChapterNumber),
                     GameResources::ChapterBackgroundTemplate(chapter->ChapterNumber)});
    }
    return family;
}

/// The hero's templates, one family for each function.
std::vector<TemplateFamily> Heroes(const FightModeConfigManagement& modes) {
    TemplateFamily lobby{"lobby heroes", "", "", {}};
    TemplateFamily figures{"hero figures", "HeroGraphicController", "", {}};
    TemplateFamily fighters{"fighting heroes", "FightHeroCharObject", "", {}};
    TemplateFamily arrows{"hero arrows", "FightArrowAttackObject", "", {}};
    for (const auto& hero : modes.HeroConfigs) {
        const int number = hero->HeroNumber();
        const std::string label = Format("HeroConfig, Hero {0}", hero->HeroID);
        Add(lobby, {label, GameResources::LobbyHeroTemplate(number)});
        Add(figures, {label, GameResources::HeroFigureTemplate(number)});
        Add(fighters, {label, GameResources::FightHeroTemplate(number)});
        for (const auto& level : hero->LevelConfigs) {
            Add(arrows, {Format("{0}, Level {1}", label, level->Level),
                         GameResources::HeroArrowTemplate(number, level->BulletLevel)});
        }
    }
    return {lobby, figures, fighters, arrows};
}

TemplateFamily SpecialArrows(const GameConfigLookups& workbook) {
    TemplateFamily family{"special arrows", "FightSpecialArrowAttackObject", "", {}};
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
        family.Rows.push_back({Format("NoticePopupOpenSystemConfig, ID {0}", notice->Index),
                               GameResources::NoticePopupTemplate(notice->PopupName), notice->ViewNames});
    }
    return family;
}

}  // namespace

std::vector<TemplateFamily> TemplateFamilies(const GameConfigLookups& workbook,
                                             const FightCommonChapterConfigDirector& chapters) {
    std::vector<TemplateFamily> families = Heroes(workbook.FightModeConfigsManagement());
    families.push_back(ChapterBackgrounds(chapters));
    families.push_back(SpecialArrows(workbook));
    families.push_back(CostumeEffects(workbook));
    families.push_back(TutorialGuides(workbook));
    families.push_back(NoticePopups(workbook));
    return families;
}

}  // namespace Quondel
