#include "framework/util/PXUtil.h"

namespace Quondel::PXUtil {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;

}  // namespace

void SetLayerRecursively(Node& root, Layer layer) {
    root.ForEachInTree([layer](Node& node) { node.Layer = layer; });
}

Ref<Node> Instantiate(const Node& original, Ref<Node> root) {
    const Ref<Node> copy = original.Clone(root);
    if (copy) copy->ResetPose();
    return copy;
}

std::string TimeToString(int seconds) {
    if (seconds >= Minute && seconds < Hour) return Format("{0}m", seconds / Minute);
    return TimeToString(seconds, "{0}h", " {0}m", "{0}s");
}

std::string TimeToString(int seconds, std::string_view hourFormat, std::string_view minuteFormat,
                         std::string_view secondFormat) {
    const int minutes = seconds / Minute % 60;
    if (seconds < Minute) return Format(secondFormat, seconds);
    if (seconds < Hour) return Format(minuteFormat, minutes) + Format(secondFormat, seconds % Minute);
    return Format(hourFormat, seconds / Hour) + (minutes == 0 ? "" : Format(minuteFormat, minutes));
}

}  // namespace Quondel::PXUtil
