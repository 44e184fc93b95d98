#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Resources.h"
#include "engine/animation/Keyframes.h"

namespace Quondel {

/// Keyed changes to the nodes below a ClipPlayer, and calls along the way (see docs/animation.md).
class Clip : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".clip"};
    static std::shared_ptr<Clip> Load(const ResourceFile& file);

    enum class Channel { Move, Rotate, Scale, Color, Alpha, Active };

    struct Track {
        Channel Changes;
        /// From the player's node, which is the empty path.
        std::string Path;
        std::variant<Keyframes<float>, Keyframes<Vec2>, Keyframes<Color>, Keyframes<bool>> Keys;
        MarkupPlace Place;

        template <class T>
        T At(float time) const {
            return std::get<Keyframes<T>>(Keys).At(time);
        }
    };

    struct Call {
        float Time;
        std::string Method;
        MarkupPlace Place;
    };

    /// What a player knows it by: the file's own name, unless it gives another.
    std::string Name;
    float Duration = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
    /// In order of time.
    std::vector<Call> Events;
};

}  // namespace Quondel
