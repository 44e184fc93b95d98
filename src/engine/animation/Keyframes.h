#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "base/FunctionRef.h"
#include "base/Math.h"
#include "engine/animation/Ease.h"
#include "engine/markup/Markup.h"

namespace Quondel {

/// Calls `add` for each key of `keys="0: a; 0.5: b"`. Fails unless the times rise, from 0 up to the duration.
void ForEachKey(const MarkupAttribute& keys, float duration, FunctionRef<void(float, const MarkupAttribute&)> add);

/// The `duration` of a clip or an animation, which is never zero.
float ReadDuration(const MarkupElement& element);

/// A value over time. It eases from key to key, or steps when it is a whole number or a flag, and holds before the
/// first key and after the last.
template <class T>
class Keyframes {
public:
    Keyframes() = default;

    /// From the `keys` and `ease` attributes of a track.
    Keyframes(const MarkupElement& track, float duration)
        : Keyframes(track, duration, [](const MarkupAttribute& value) { return value.As<T>(); }) {}

    Keyframes(const MarkupElement& track, float duration, FunctionRef<T(const MarkupAttribute&)> read)
        : ease_(track.Get("ease", Ease::InOutSine)) {
        ForEachKey(track.At("keys"), duration, [&](float time, const MarkupAttribute& value) {
            keys_.push_back({time, read(value)});
        });
    }

    /// `rest` when there are no keys.
    T At(float time, T rest = T()) const {
        if (keys_.empty()) return rest;
        const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::Time);
        if (next == keys_.begin()) return next->Value;

        const Key& last = next[-1];
        if constexpr (!std::is_integral_v<T>) {
            if (next != keys_.end()) {
                return Lerp(last.Value, next->Value, Eased(ease_, (time - last.Time) / (next->Time - last.Time)));
            }
        }
        return last.Value;
    }

private:
    struct Key {
        float Time;
        T Value;
    };

    std::vector<Key> keys_;
    Ease ease_ = Ease::Linear;
};

}  // namespace Quondel
