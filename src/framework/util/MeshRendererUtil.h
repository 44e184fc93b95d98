#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"

namespace Quondel::MeshRendererUtil {

/// Makes a node show a unit square. The renderer is left disabled until its user has given it a sprite.
Ref<SpriteRenderer> AddQuadMesh(Node& node);
Ref<SpriteRenderer> CreateQuad(Node& parent, std::string name, Vec3 position, Vec3 scale = Vec3(1));

}  // namespace Quondel::MeshRendererUtil
