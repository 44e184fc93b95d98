#pragma once

#include <vector>

#include "config/stages/FightBuilderConfigs.h"
#include "engine/EngineTime.h"
#include "engine/render/Camera.h"
#include "fight/world/field/FightFieldViewLogic.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "framework/audio/AudioFx.h"
#include "support/TestPlayer.h"

namespace Quondel {

/// A display without widgets, which notes what it is asked to show.
struct RecordingDisplay : Tracked, IFightUIViewLogic {
    std::vector<std::int64_t> DamageNumbers;
    std::vector<std::int64_t> HealNumbers;
    int Shakes = 0;

    Ref<FightCharStatusUI> OnCreateCharStatueUI() override { return nullptr; }
    void OnFreeCharStatusUI(Ref<FightCharStatusUI>) override {}
    Ref<FightBossStatusUI> GetBossStatusUI() override { return nullptr; }
    void OnFireDamageValue(std::int64_t damage, Vec3, bool) override { DamageNumbers.push_back(damage); }
    void OnFireHealValue(std::int64_t value, Vec3, bool) override { HealNumbers.push_back(value); }
    void OnFireCameraShake(float) override { ++Shakes; }
};

/// A new player's game with a camera and the real field, which is stepped as a mode's controller steps it.
class TestField : public TestPlayer {
public:
    Ref<Camera> View = Build("<MainCamera/>")->Get<Camera>();
    Ref<FightFieldViewLogic> Field = Instantiate<FightFieldViewLogic>("Fight/Field");
    Ref<FightHeroCharObject> Hero;
    RecordingDisplay Hud;

    explicit TestField(FightPlayMode mode = FightPlayMode::FightNormal) {
        AudioFx::Instance();  // the title has loaded the sounds long before any fight
        Field->OnStartup(mode, Logic().ActiveHeroNumber());
        Field->GetNode().Add<Driver>()->Field = Field;
    }

    /// Builds the hero from the saved game and lets it walk in. It holds fire until SetActiveFire(true).
    FightHeroCharObject& AddHero() {
        Hero = Field->CreateHeroChar();
        Hero->Init(FightHeroCharInfo::ForActiveHero(Logic(), Field->CurrentPlayMode()), Hud, 1);
        Hero->OnStartup();
        for (int frame = 0; frame < 120 && !Hero->IsActiveFire(); ++frame) Step();
        Hero->SetActiveFire(false);
        return *Hero;
    }

    /// One that does what it looks like: a "Crate" breaks, a "Mirror" reflects and "Hay" catches.
    MapObstacleSpriteObject& AddObstacle(std::string_view name, Vec2 position) {
        FightObstacleBuilderConfig config;
        config.Position = Vec3(position, 0);
        config.Scale = Vec3(1);
        config.IsUsingExplosion = name == "Crate";
        config.IsUsingReflection = name == "Mirror";
        MapObstacleSpriteObject& obstacle = *Field->CreateObstacleObject(name, config.Position);
        obstacle.Build(config);
        return obstacle;
    }

    /// The objects of a class that are in the field and not on their way out.
    template <class T>
    std::vector<Ref<T>> Live() const {
        std::vector<Ref<T>> live;
        for (const Ref<FightFieldViewObject>& object : Field->Objects()) {
            if (object.As<T>() && object->IsAllocated() && !object->IsRemoved()) live.push_back(object.As<T>());
        }
        return live;
    }

private:
    struct Driver final : Component {
        Ref<FightFieldViewLogic> Field;

        void EachFixedStep() override { Field->OnFixedUpdate(EngineTime::FixedDelta); }
        void EachFrame() override { Field->OnUpdate(EngineTime::Delta()); }
    };
};

}  // namespace Quondel
