#include "framework/util/MeshRendererUtil.h"

namespace Quondel::MeshRendererUtil {

Ref<SpriteRenderer> AddQuadMesh(Node& node) {
    const Ref<SpriteRenderer> quad = node.GetOrAdd<SpriteRenderer>();
    node.SetSize(Vec2(1));
    quad->Mode = SpriteMode::Stretched;
    quad->SetEnabled(false);
    return quad;
}

Ref<SpriteRenderer> CreateQuad(Node& parent, std::string name, Vec3 position, Vec3 scale) {
    Node& node = *Node::Create(std::move(name), parent);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    return AddQuadMesh(node);
}

}  // namespace Quondel::MeshRendererUtil
