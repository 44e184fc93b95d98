#pragma once

#include "fight/world/monsters/FightMonsterCharObject.h"
#include "support/TestField.h"

namespace Quondel {

/// A monster that stands still until it is given a motion.
inline FightMonsterBuilderConfig MonsterAt(Vec2 position, std::int64_t hp = 1000) {
    FightMonsterBuilderConfig config;
    config.ViewResources = "001";
    config.Position = Vec3(position, 0);
    config.Scale = Vec3(1);
    config.MaxHp = hp;
    return config;
}

/// Goes there and back for ever, a second each way, in a step named "sway".
inline std::shared_ptr<TransformTweenSequenceConfig> Sway(Vec2 offset) {
    const auto step = std::make_shared<TransformTweenMovePos>();
    step->Name = "sway";
    step->Offset = Vec3(offset, 0);
    step->Duration = 1;
    step->Ease = TransformTweenCurveEase::Linear;
    step->LoopType = TransformTweenLoopType::Yoyo;
    step->LoopCount = 2;
    const auto motion = std::make_shared<TransformTweenSequenceConfig>();
    motion->Insert(step);
    motion->LoopCount = -1;
    return motion;
}

/// A built pattern named "shot".
inline std::shared_ptr<FightBulletBarrageShotConfig> Pattern(FightBulletBarrageShooterType type, std::string json) {
    const auto shot = std::make_shared<FightBulletBarrageShotConfig>();
    shot->UniqueName = "shot";
    shot->ShooterType = type;
    shot->JsonScript = std::move(json);
    shot->BuildShooter();
    return shot;
}

/// Places it as a mode's runner does.
inline FightMonsterCharObject& AddMonster(TestField& game, const FightMonsterBuilderConfig& config,
                                          Ref<IFightUIViewLogic> display = nullptr) {
    const auto info = std::make_shared<FightMonsterCharInfo>();
    info->CreateChar(1, 1).BuildForFightData(config, game.Field->CurrentPlayMode(), 1, 0);
    FightMonsterCharObject& monster = *game.Field->CreateMonsterChar(config.ViewResources, config.Position);
    monster.InitChar(display, config, info);
    return monster;
}

}  // namespace Quondel
