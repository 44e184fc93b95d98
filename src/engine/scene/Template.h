#pragma once

#include <memory>
#include <string_view>

#include "engine/Resources.h"
#include "engine/scene/Node.h"

namespace Quondel {

/// A tree of nodes read from markup (see docs/templates.md), which stands outside every scene and is there to be
/// cloned. No hook ever runs on it, so a template whose root has one component also serves as a data asset.
class Template : public Resource {
public:
    static constexpr std::string_view Extensions[] = {".xml"};
    static std::shared_ptr<Template> Load(const ResourceFile& file);

    explicit Template(std::unique_ptr<Node> root) : root_(std::move(root)) {}

    const Node& Root() const { return *root_; }
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const { return root_->Clone(parent); }

private:
    std::unique_ptr<Node> root_;
};

/// Clones the template at a path. Null, with a logged error, when it is missing or broken.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

/// The same, answering the root's component.
template <class T>
Ref<T> Instantiate(std::string_view path, Ref<Node> parent = nullptr) {
    const Ref<Node> node = Instantiate(path, parent);
    return node ? Ref<T>(node->At<T>("")) : nullptr;
}

}  // namespace Quondel
