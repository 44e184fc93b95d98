/*
 * Turns a gain into a burst of icons and a few coin sounds, both scaled from the value and capped.
 * The world position is converted to a local point of the viewport node, Launch scatters icons
 * around it, and each icon goes back to the factory on arrival and punches the counter.
 */
#include "fight/world/drops/FightPossessionFluidAnimationLogic.h"

#include "base/Random.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "fight/world/hud/FightPossessionBoxUI.h"
#include "framework/audio/AudioFx.h"

namespace Quondel {
namespace {

constexpr int ValueOfAnIcon = 4;
constexpr int MostIcons = 15;
constexpr int ValueOfASound = 5;
constexpr int MostSounds = 3;
constexpr float LongestSoundPause = 0.3f;

}  // namespace

void FightPossessionFluidAnimationLogic::Describe(Fields<FightPossessionFluidAnimationLogic>& fields) {
    fields.Add("ViewCamera", &FightPossessionFluidAnimationLogic::camera_).Optional();
    fields.Add("ViewPort", &FightPossessionFluidAnimationLogic::viewport_);
    fields.Add("TargetBoxUI", &FightPossessionFluidAnimationLogic::TargetBoxUI);
    fields.Add("PossessionPrefab", &FightPossessionFluidAnimationLogic::prefab_);
}

void FightPossessionFluidAnimationLogic::OnUpdatePossion(PossessionType possession, int value, Vec3 position) {
    if (possession != TargetBoxUI->Possession) return;
    // The camera field is optional; without it the main camera does the conversion.
    const Camera& camera = *(camera_ ? camera_ : Camera::Main());
    const Vec2 start = viewport_->LocalRect().At(camera.Viewport.At(camera.WorldToViewport(position)));
    // Sounds and icons are counted by integer division and then clamped. A value of 30 gives 6
    // sounds, cut to 3, and 7 icons; a value of 3 gives 0 for both, raised to 1.
    StartRoutine(PlayCoinSounds(std::clamp(value / ValueOfASound, 1, MostSounds)));
    for (int i = std::clamp(value / ValueOfAnIcon, 1, MostIcons); i > 0; --i) Launch(start);
}

void FightPossessionFluidAnimationLogic::OnUpdatePossion(PossessionType possession) {
    if (possession == TargetBoxUI->Possession) PunchCounter();
}

void FightPossessionFluidAnimationLogic::Launch(Vec2 start) {
    Random& random = Random::Current();
    Node& icon = *icons_.Pop();
    icon.SetLocalPosition(start + Vec2{random.Float(-100, 100), random.Float(-50, 50)});

    const float dip = random.Float(-1.4f, -1.2f);
    const float dipSeconds = random.Float(0.3f, 0.6f);
    const auto arrive = [this, &icon] {
        icons_.OnFree(icon);
        PunchCounter();
    };
    // The first jump ends where it began, so it shows only as a dip, and the second goes to the
    // counter. Together they take 1.0 to 1.3 seconds, so icons launched together arrive at
    // slightly different times.
    Tweens::Sequence(icon)
        .Append(Tweens::Jump(icon, icon.Position(), dip, 1, dipSeconds).SetEase(Ease::InOutSine))
        .Append(Tweens::Jump(icon, TargetBoxUI->IconRect().Position(), -1.5f, 1, 0.7f).SetEase(Ease::InOutSine))
        .OnComplete({this, arrive});
}

void FightPossessionFluidAnimationLogic::PunchCounter() {
    Node& icon = TargetBoxUI->IconRect();
    // Icons can arrive within 0.3 seconds of each other while a punch lasts 0.7, so a running one
    // is dropped and the scale reset; otherwise the next would start from an enlarged icon.
    Tweens::Kill(icon);
    icon.SetLocalScale(1);
    Tweens::Sequence(icon)
        .Append(Tweens::Scale(icon, 1.5f, 0.2f).SetEase(Ease::InOutBounce))
        .Append(Tweens::Scale(icon, 1, 0.5f).SetEase(Ease::OutBounce));
    TargetBoxUI->OnPossessionsChanged();
}

Routine FightPossessionFluidAnimationLogic::PlayCoinSounds(int count) {
    for (int i = 0; i < count; ++i) {
        AudioFx::Instance()->Play("fx/coin");
        co_await WaitSeconds(Random::Current().Float(0, LongestSoundPause));
    }
}

}  // namespace Quondel
