#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"

namespace Quondel {

inline namespace Datastructure {
struct TransformTweenSequenceConfig;
}

/// A monster, one of its parts or an obstacle: something that plays a stage's motions and the animations they name.
class IFieldTweenMotionObject {
public:
    /// Replaces the running motion. For a null motion or an inactive object nothing changes, and the tween is empty.
    virtual Tween ExecTweenMotion(const std::shared_ptr<TransformTweenSequenceConfig>& motion) = 0;
    virtual void OnFireCancelCurrentMotion() = 0;

    virtual void SetAniamtion(std::string_view name, bool loop, float timeScale) = 0;
    virtual bool IsHasAnmation(std::string_view name) const = 0;
    virtual std::vector<std::string> GetAnimationNamesWithClone() const = 0;

protected:
    virtual ~IFieldTweenMotionObject() = default;
};

}  // namespace Quondel
