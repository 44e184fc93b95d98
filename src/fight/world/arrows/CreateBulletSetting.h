#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Math.h"
#include "base/Ref.h"

namespace Quondel {

class IFightCharacterLogic;

/// One shot, as the hero orders it and an arrow receives it. It only borrows its path and parameters.
struct CreateBulletSetting {
    std::string_view PrefabPath;
    int CharNumber = 0;
    /// 0 for a special arrow.
    int BulletLevel = 0;
    Ref<IFightCharacterLogic> From;
    /// In degrees.
    Vec3 EulerAngles;
    Vec3 Position;
    std::int64_t Damage = 0;
    float Speed = 0;
    /// Degrees of extra turn about the view axis.
    float RotateAngle = 0;
    bool IsCritical = false;
    /// The hit kills outright.
    bool IsFatalCritical = false;
    /// One of several fired together.
    bool IsMultipleBullet = false;
    /// What tunes a special arrow.
    std::span<const float> Params;
};

}  // namespace Quondel
