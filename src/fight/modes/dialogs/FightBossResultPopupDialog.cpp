/*
 * Shows how one attempt on the boss ended, in one of two layouts. OpenPopup picks the template
 * from IsClearStage and hands TryInit to OpenFrom as the initializer. TryInit fills the chapter,
 * level and damage for both outcomes; a clear then adds the reward and stops, while a loss goes on
 * to the health left and to ShowBoss, which finds the boss's skeleton through the stage config.
 */
#include "fight/modes/dialogs/FightBossResultPopupDialog.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/handover/FightResultInfo.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void FightBossResultPopupDialog::Describe(Fields<FightBossResultPopupDialog>& fields) {
    using Self = FightBossResultPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("ChapterName", &Self::chapterName_);
    fields.Add("StageName", &Self::stageName_);
    fields.Add("TotalDamage", &Self::totalDamage_);
    // One list binds both templates, so the parts that only one outcome fills may be absent;
    // TryInit and ShowBoss test each of them before use.
    fields.Add("HpProgress", &Self::hpProgress_).Optional();
    fields.Add("HpGauge", &Self::hpGauge_).Optional();
    fields.Add("RewardCount", &Self::rewardCount_).Optional();
    fields.Add("BossGraphic", &Self::bossGraphic_).Optional();
    fields.Add("BossGraphic2", &Self::bossGraphic2_).Optional();
    fields.Method("OnEndStartupAnimation", &Self::OnEndStartupAnimation);
}

Ref<FightBossResultPopupDialog> FightBossResultPopupDialog::OpenPopup(std::shared_ptr<FightResultInfo> result,
                                                                      std::int64_t maxHp, std::int64_t hp,
                                                                      std::int64_t damage, int reward, Action close) {
    const bool cleared = result->IsClearStage;
    // Captures the parameters by reference, so it must not be kept and run after OpenPopup has
    // returned.
    const auto init = [&](FightBossResultPopupDialog& dialog) { dialog.TryInit(*result, maxHp, hp, damage, reward); };
    const auto dialog = OpenFrom<FightBossResultPopupDialog>(
        Templates[cleared ? 0 : 1], cleared ? "FightBossResultClearPopupDialog" : "FightBossResultPopupDialog", init,
        std::move(close));
    if (!dialog) Log::Error("FightBossResultPopupDialog: no template for this result");
    return dialog;
}

void FightBossResultPopupDialog::TryInit(const FightResultInfo& result, std::int64_t maxHp, std::int64_t hp,
                                         std::int64_t damage, int reward) {
    // The translated text is itself a pattern that takes the chapter number as {0}; with the one
    // given here, chapter 3 would read "03_챕터이름".
    chapterName_->Value =
        Format(Translate(TextKey::BuiltFromRow(BossModeConfigManagement::ChapterNameKey(result.ChapterNumber)),
                         "{0:D2}_챕터이름"),
               result.ChapterNumber);
    stageName_->Value = Format("Lv.{0}", result.StageNumber);
    totalDamage_->Value = Format("{0:N0}", damage);
    if (result.IsClearStage) {
        if (rewardCount_) rewardCount_->Value = Format("x{0}", reward);
        return;
    }
    if (hpProgress_) hpProgress_->Value = Format("{0:N0} / {1:N0}", hp, maxHp);
    // The division is done in double because whole numbers would give 0 for everything below full
    // health: 2500 of 10000 fills 0.25. A maximum of zero gives an empty gauge instead of a
    // division by zero.
    if (hpGauge_) hpGauge_->SetFillAmount(maxHp > 0 ? static_cast<float>(static_cast<double>(hp) / maxHp) : 0);
    ShowBoss(result);
}

// The boss is taken to be the first monster of the first sub-stage, whose ViewResources must parse
// as the number of a skeleton. When a link of that chain is missing the method returns quietly,
// and the graphics stay as the template has them.
void FightBossResultPopupDialog::ShowBoss(const FightResultInfo& result) {
    const auto chapter =
        Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightBoss, result.ChapterNumber);
    if (!chapter) return;
    const auto stage = FightStageConfigIOExtention::ReadStageConfigFile(
        FightPlayMode::FightBoss, chapter->ChapterNumber, result.StageNumber, false);
    if (!stage || stage->SubStages.empty() || stage->SubStages.front()->Monsters.empty()) return;
    const auto number = ParseInt(stage->SubStages.front()->Monsters.front()->ViewResources);
    if (!number) return;
    const auto data = GameResources::LoadSDGhostSkeletonDataAsset(*number);
    if (!data) return;
    for (const Ref<SkeletonRenderer>& graphic : {bossGraphic_, bossGraphic2_}) {
        if (!graphic) continue;
        graphic->SetData(data);
        graphic->Play("idle", SkeletonRenderer::Repeat::Loop);
        graphic->SetEnabled(true);
    }
}

}  // namespace Quondel
