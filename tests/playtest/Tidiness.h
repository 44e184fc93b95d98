#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Quondel::Sight {

/// What is untidy about the texts shown at and below these nodes, or anywhere on screen when none is given: each
/// fault in a sentence that names the text's node. A text is untidy when it runs out of its box, when its ink leaves
/// its node, when best fit has shrunk it below three quarters of its size, when the view that scrolls it cuts its line
/// at the side, and when another graphic of a canvas lies over part of its ink or partly overlaps it from below. A
/// graphic beneath that holds the whole of its ink, such as its button, is its backing, and what lies beneath an opaque
/// backing cannot be seen. A graphic above that holds the whole backing too is a layer: a tint when it is see-through,
/// and a cover, which hides the text from the check, when it is opaque or fills the screen, as a dialog's shade does
/// over the lobby. Graphics under a `MayCoverText` with a reason are left out for the texts within its node's parent.
/// Particles are left out too: they move.
std::vector<std::string> LayoutFaults(std::span<const Ref<Node>> within);

}  // namespace Quondel::Sight
