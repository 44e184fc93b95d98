#pragma once

#include "engine/scene/Component.h"

namespace Quondel {

/// Makes a collider tagged "Map" an edge of the field that arrows bounce off. Without it they freeze there for good.
class MapWallObject final : public Component {};

}  // namespace Quondel
