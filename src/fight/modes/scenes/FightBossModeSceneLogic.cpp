/*
 * Runs a boss attempt from the health the saved record holds to a settled result. Start-up hooks
 * monster creation, so the boss is set to its remaining health as it appears, and the end of the
 * fight fixes resultHp_. Settle hands that value with maxHp_ to the player logic, and ShowResult
 * reports them along with the difference from startHp_. The health fields therefore have to be
 * filled in that order: creation, end of fight, settlement, display.
 */
#include "fight/modes/scenes/FightBossModeSceneLogic.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigContext.h"
#include "engine/ui/Text.h"
#include "fight/modes/control/FightSingleLogic.h"
#include "fight/modes/dialogs/FightBossResultPopupDialog.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/handover/FightResultLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void FightBossModeSceneLogic::Describe(Fields<FightBossModeSceneLogic>& fields) {
    fields.Inherit<FightSceneLogic>();
    fields.Add("ChapterName", &FightBossModeSceneLogic::chapterName_);
    fields.Add("StageName", &FightBossModeSceneLogic::stageName_);
}

void FightBossModeSceneLogic::WhenStarted() {
    if (const auto single = fightLogic_.As<FightSingleLogic>()) {
        // Hooked before the base start, which begins the fight at once in this mode; a boss
        // created during that call would otherwise miss its saved health.
        single->OnMonsterCreated = {this, &FightBossModeSceneLogic::InternalCreateMonster};
    }
    FightSceneLogic::WhenStarted();
    // Read after the base start, because the fight is prepared in there and the labels show its
    // chapter and stage.
    const int chapter = fightLogic_->CurrentChapterNumber();
    chapterName_->Value =
        Format(Translate(TextKey::BuiltFromRow(BossModeConfigManagement::ChapterNameKey(chapter)), "{0:D2}_챕터이름"),
               chapter);
    const auto& stage = fightLogic_->StageConfig();
    stageName_->Value = Format("Lv.{0}", stage ? stage->StageNumber : fightLogic_->CurrentStageNumber());
}

// With maxHp 1000, a matching active record of 400 gives 400 and one of 1500 is cut to 1000. A
// record of another chapter or stage, or none, gives the full 1000.
std::int64_t FightBossModeSceneLogic::SavedHpFor(std::int64_t maxHp) const {
    const auto record = Logic().BossModeInfo();
    const bool isThisBoss = record && record->IsActive() && record->Chapter == fightLogic_->CurrentChapterNumber() &&
                            record->Stage == fightLogic_->CurrentStageNumber();
    return isThisBoss ? std::clamp<std::int64_t>(record->Hp, 0, maxHp) : maxHp;
}

void FightBossModeSceneLogic::InternalCreateMonster(FightMonsterCharObject& monster) {
    if (!monster.FightInfo || monster.FightInfo->Type != MonsterType::Boss) return;
    maxHp_ = monster.FightInfo->MaxHp;
    startHp_ = SavedHpFor(maxHp_);
    currentBoss_ = &monster;
    // Sharing the info keeps its address from being reused, so BossHpLeft can compare pointers to
    // tell whether the object still plays this boss.
    bossInfo_ = monster.FightInfo;
    monster.OnExternalChangeHP(startHp_);
}

std::int64_t FightBossModeSceneLogic::BossHpLeft() const {
    const bool isStillIt = currentBoss_ && currentBoss_->IsActiveInHierarchy() && currentBoss_->FightInfo == bossInfo_;
    return isStillIt && !currentBoss_->IsDead() ? currentBoss_->CurrentHp() : 0;
}

void FightBossModeSceneLogic::InternalOnGameClear() {
    // The flag is not reset, so a clear reported again during the delay starts no second routine.
    if (isClearing_) return;
    isClearing_ = true;
    StartRoutine(ClearAfterDelay());
}

Routine FightBossModeSceneLogic::ClearAfterDelay() {
    co_await WaitSeconds(ClearDelay);
    // The scene may have been left or the fight's state changed during the wait, so everything is
    // checked again before the boss is recorded at 0.
    if (!IsActiveLogic() || fightLogic_->IsGameOver() || !fightLogic_->IsGameEnd()) co_return;
    resultHp_ = 0;
    InternalOnProcGameResult();
}

// A boss with 250 left gives 250, and one that reads as 0 gives 1. The 0 used when no boss was
// created is replaced in Settle.
void FightBossModeSceneLogic::InternalOnGameOver() {
    if (!IsActiveLogic() || !fightLogic_->IsGameOver()) return;
    // A lost attempt leaves the boss standing: at 0 it would count as beaten, and its reward would never be paid.
    resultHp_ = currentBoss_ ? std::max<std::int64_t>(BossHpLeft(), 1) : 0;
    InternalOnProcGameResult();
}

void FightBossModeSceneLogic::Settle(Delegate<void(Result)> done) {
    NetClientLogic& player = Logic();
    if (!currentBoss_) {
        // The boss never came: the saved attempt stays as it was.
        const auto record = player.BossModeInfo();
        maxHp_ = record ? record->MaxHp : 0;
        // Start and result are made equal, so the difference shown is 0.
        startHp_ = resultHp_ = record ? record->Hp : 0;
    }
    const Result result = FightResultLogic().TryInit(fightLogic_->StageStatus()).BuildBossMode().Result();
    player.OnExecuteFightBossModeResult(result, maxHp_, resultHp_, [this, done](Result settled, int reward) {
        // Stored before done runs, because done leads to ShowResult, which reads it.
        rewardCount_ = reward;
        done(std::move(settled));
    });
}

void FightBossModeSceneLogic::ShowResult(Result result, Action close) {
    FightBossResultPopupDialog::OpenPopup(std::move(result), maxHp_, resultHp_, startHp_ - resultHp_, rewardCount_,
                                          std::move(close));
}

}  // namespace Quondel
