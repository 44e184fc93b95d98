/*
 * Parses and checks the timing attributes that the Keyframes template and the clip loader share.
 */
#include "engine/animation/Keyframes.h"

#include "base/Text.h"

namespace Quondel {

void ForEachKey(const MarkupAttribute& keys, float duration, FunctionRef<void(float, const MarkupAttribute&)> add) {
    float earliest = 0;
    for (const std::string_view key : Split(keys.Value, ';')) {
        const std::vector<std::string_view> halves = Split(key, ':');
        if (halves.size() != 2) keys.Place.Fail("a key is \"time: value\", not \"{0}\"", Trim(key));

        const float time = keys.With(Trim(halves[0])).As<float>();
        // The negated test also refuses NaN. Equal times pass and make a jump: with "0.5: 2; 0.5:
        // 5", Keyframes::At gives 5 at 0.5.
        if (!(time >= earliest && time <= duration)) {
            keys.Place.Fail("the key at {0} should lie between {1} and {2}", time, earliest, duration);
        }
        add(time, keys.With(Trim(halves[1])));
        earliest = time;
    }
}

float ReadDuration(const MarkupElement& element) {
    const MarkupAttribute& attribute = element.At("duration");
    const float duration = attribute.As<float>();
    // ClipPlayer's step loop relies on this to use up time in every round.
    if (!(duration >= 0.001f)) attribute.Place.Fail("duration must be at least 0.001");
    return duration;
}

}  // namespace Quondel
