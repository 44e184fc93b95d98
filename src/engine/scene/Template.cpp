/*
 * Builds a reusable node tree from a markup file, expanded before it is built, and clones such
 * trees by path.
 */
#include "engine/scene/Template.h"

#include "engine/markup/TemplateBuilder.h"
#include "engine/markup/TemplateExpander.h"

namespace Quondel {

std::shared_ptr<Template> Template::Load(const ResourceFile& file) {
    TemplateExpander expander;
    return std::make_shared<Template>(TemplateBuilder::Build(*expander.Expand(file)));
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    const std::shared_ptr<Template> source = Resources::Load<Template>(path);
    return source ? source->Instantiate(parent) : nullptr;
}

}  // namespace Quondel
