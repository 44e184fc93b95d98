/*
 * Makes the node that SingletonBehaviour's Instance adds its component to; working from a
 * type_info, it needs no template for each class.
 */
#include "framework/core/SingletonBehaviour.h"

#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/scene/Scenes.h"

namespace Quondel::PX {

std::string FullName(const std::type_info& type) {
    return ReplaceAll(TypeName(type), "::", ".");
}

Ref<Node> CreateKeptNode(const std::type_info& type) {
    const Ref<Node> node = Node::Create(FullName(type));
    Scenes::KeepAcrossLoads(*node);
    return node;
}

}  // namespace Quondel::PX
