// The hero's level-up, and what the new level brought.

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "engine/animation/ParticleEmitter.h"
#include "framework/audio/AudioFx.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/hero/HeroDialogs.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

// Yields 0 when the walk meets no Base source.
std::int64_t BaseDamage(const FightHeroCharInfo& info) {
    std::int64_t damage = 0;
    info.ForeachFightStat([&](StatBonusType source, const FightCharacterStat& stat) {
        if (source == StatBonusType::Base) damage = stat.NormalDamage;
    });
    return damage;
}

}  // namespace

// Checks that the level can be bought, notes the state before it and sends the request. The result
// is handled in OnHeroLevelupAnswered, which compares the new state with that note.
void MainPageHeroView::OnFireHeroLevelupAction() {
    if (!IsAlive() || !levelupButton_->IsInteractable()) return;
    NetClientLogic& logic = Logic();
    if (!logic.HeroLevelUpOffer(currentHeroNumber_)) return;
    const auto hero = logic.FindUserHeroChar(currentHeroNumber_);
    const auto config = hero ? hero->Config() : nullptr;
    const auto level = config ? config->FindLevelConfig(hero->Level) : nullptr;
    if (!level) return;

    // Copied by value because the answer comes after the record has moved on, and because
    // OnUpdateView rebuilds fightInfo_, which until then still holds the old damage.
    const LevelSnapshot before{.Level = hero->Level,
                               .Grade = level->Position,
                               .BulletLevel = level->BulletLevel,
                               .Damage = BaseDamage(fightInfo_),
                               .SlotCount = hero->AvailableEquipSlotCount()};
    logic.OnExecuteHeroLevelup(currentHeroNumber_,
                               {this, [this, before](bool ok) { OnHeroLevelupAnswered(before, ok); }});
}

// An answer that arrives when the page is no longer shown is dropped, its error message included.
void MainPageHeroView::OnHeroLevelupAnswered(const LevelSnapshot& before, bool ok) {
    if (!IsShown()) return;
    if (!ok) return MessageBox::ShowOKMessage(Translate("error/default"_key));
    if (const Ref<AudioFx> effects = AudioFx::Instance()) effects->Play("fx/gauge", 0, 1);
    // Refreshing comes first: it rebuilds fightInfo_, from which the new damage is read further
    // down.
    OnUpdateView(currentHeroNumber_);
    RestartLevelUpEffect();

    const auto hero = Logic().FindUserHeroChar(currentHeroNumber_);
    if (!hero || hero->Level == before.Level) return;
    const auto config = hero->Config();
    const auto reached = config ? config->FindLevelConfig(hero->Level) : nullptr;
    if (!reached) return;

    const int level = hero->Level;
    if (reached->Position == before.Grade) {
        // A package offered at this level is all that is told.
        if (OfferLevelingPackage(level)) return;
    } else if (before.Grade != GradePosition::UNKNOWN) {
        // The package waits for this popup's callback, while the notices below go ahead at once. A
        // level that brings both a new grade and a new slot therefore opens two dialogs.
        HeroLevelChangePopup::OpenPopup(before.Grade, reached->Position, [level] { OfferLevelingPackage(level); });
    }

    // A new slot takes precedence: if the bullet level rose at the same level, only the slot is
    // announced.
    if (hero->AvailableEquipSlotCount() != before.SlotCount) {
        NoticePopupDialog::OnFireOpenCheck(NoticePopupDialog::NoticeType::OpenEquipmentSlot, Format("{0}", level));
    } else if (reached->BulletLevel != before.BulletLevel) {
        HeroSubLevelChangePopupDialog::OpenPopup(before.Damage, BaseDamage(fightInfo_), before.BulletLevel,
                                                 reached->BulletLevel);
    }
}

// An effect still showing from the last level-up is switched off and played anew, so quick
// level-ups each get their own effect.
void MainPageHeroView::RestartLevelUpEffect() {
    if (levelUpEffObj_->IsActive()) {
        levelUpEffObj_->SetActive(false);
        levelUpEffParticle_->Play();
    }
    levelUpEffObj_->SetActive(true);
}

// Tells whether a package was found for exactly this level. Within a grade that silences the other
// notices; the grade popup's callback ignores it.
bool MainPageHeroView::OfferLevelingPackage(int level) {
    const auto& packages = Workbook().FightModeConfigsManagement().LevelingPackageConfigList;
    const auto package = FindRow(packages, &LevelingPackageConfig::Level, level);
    if (!package) return false;
    NoticePopupDialog::OnFireOpenCheck(NoticePopupDialog::NoticeType::OpenLevelingPack, Format("{0}", package->Id));
    return true;
}

}  // namespace Quondel
