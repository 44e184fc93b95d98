/*
 * Shows what happens to the hero: it dresses the skeleton, plays its animations, feeds the HP bar
 * and floating numbers, and blinks after a hit. TryInit connects it to a hero and a display, and
 * OnDestroyView cuts both links again. The display and its HP widget may be missing, so they are
 * tested before use. HP is not stored here but read from the hero on each refresh.
 */
#include "fight/world/hero/FightHeroCharView.h"

#include "base/Log.h"
#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Template.h"
#include "fight/world/field/IFightCharacterLogic.h"
#include "fight/world/hud/FightCharStatusUI.h"
#include "fight/world/hud/IFightUIViewLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr float SideArrowGap = 0.8f;
constexpr float BlinkSeconds = 0.1f;

}  // namespace

void FightHeroCharView::Describe(Fields<FightHeroCharView>& fields) {
    fields.Add("Animation", &FightHeroCharView::Animation);
    fields.Add("BulletBeginPos", &FightHeroCharView::bowPoint_);
    fields.Add("HpBarPoint", &FightHeroCharView::hpBarPoint_);
}

Vec3 FightHeroCharView::GetSubArrowBeginPos(int index) const {
    // The integer division pairs the indices: 0 and 1 lie 0.8 to the right and left, 2 and 3 lie
    // 1.6 away.
    const float distance = SideArrowGap * static_cast<float>(index / 2 + 1);
    return BulletBeginPos() + Vec3(index % 2 == 0 ? distance : -distance, 0, 0);
}

void FightHeroCharView::TryInit(Ref<IFightCharacterLogic> hero, Ref<IFightUIViewLogic> display, int costume) {
    hero_ = hero;
    display_ = display;
    status_ = display ? display->OnCreateCharStatueUI() : nullptr;
    if (status_) {
        status_->TryInit(hpBarPoint_);
        status_->OnPrepareHP(hero->CurrentHp());
        status_->OnStartup();
    }
    SetSkin(costume);
}

void FightHeroCharView::OnDestroyView() {
    // The widget goes back while display_ and status_ are still set. Clearing hero_ afterwards
    // turns later calls of OnDamage and OnHealing into no-ops.
    if (display_) display_->OnFreeCharStatusUI(status_);
    hero_ = nullptr;
    display_ = nullptr;
    status_ = nullptr;
    Animation->SetEnabled(true);  // it may have gone in mid-blink
}

void FightHeroCharView::SetSkin(int costumeNumber) {
    const auto costume = Workbook().GameItemDirector().FindCostumeItemConfig(costumeNumber);
    if (!costume) return Log::Error("Costume Id Invaild");
    // Both checks come before any change, so a bad costume leaves the present skin and effect in
    // place.
    if (!Animation->HasSkin(costume->SkinName)) {
        return Log::Error("Costume SkinName Invaild - Costume Id : {0}", costume->Index);
    }
    Animation->SetSkin(costume->SkinName);
    Animation->Play("idle");

    // The member is emptied along with the old effect, so a costume without one leaves no stale
    // reference behind.
    if (const Ref<Node> previous = std::exchange(costumeEffect_, nullptr)) previous->Destroy();
    if (costume->EffectObjectName.empty()) return;
    costumeEffect_ = Instantiate(GameResources::CostumeEffectTemplate(costume->EffectObjectName), GetNode());
    if (costumeEffect_) costumeEffect_->ResetPose();
}

void FightHeroCharView::Play(std::string_view animation, float timeScale) {
    Animation->Play(animation);
    Animation->TimeScale = timeScale;
}

void FightHeroCharView::OnDamage(std::int64_t damage, float blinkSeconds) {
    if (!hero_) return;
    if (display_) display_->OnFireDamageValue(damage, hpBarPoint_->Position(), false);
    RefreshHp();
    // A new hit restarts the blink; two routines at once would switch the skeleton against each
    // other.
    blink_.Stop();
    blink_ = StartRoutine(Blink(blinkSeconds));
}

void FightHeroCharView::OnHealing(std::int64_t heal) {
    if (!hero_) return;
    if (display_) display_->OnFireHealValue(heal, hpBarPoint_->Position(), false);
    RefreshHp();
}

void FightHeroCharView::OnForceUpdateHPState(std::int64_t currentHp, std::int64_t maxHp) {
    if (status_) status_->ForceUpdateHPState(currentHp, maxHp);
}

void FightHeroCharView::RefreshHp() {
    // Reads through hero_ without a test, so callers check it first.
    if (status_) status_->SetCurrentHP(hero_->CurrentHp());
}

Routine FightHeroCharView::Blink(float seconds) {
    // Even turns hide the skeleton and odd ones show it. For 0.35 seconds there are four turns, as
    // a started turn runs its full 0.1 seconds.
    for (int turn = 0; static_cast<float>(turn) < seconds / BlinkSeconds; ++turn) {
        Animation->SetEnabled(turn % 2 == 1);
        co_await WaitSeconds(BlinkSeconds);
    }
    // An odd number of turns ends hidden, so the skeleton is switched on again here.
    Animation->SetEnabled(true);
}

}  // namespace Quondel
