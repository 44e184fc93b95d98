#pragma once

#include <memory>

#include "engine/markup/NodePlan.h"

namespace Quondel {

/// The second half of loading a template: plan to nodes. Fields are set last, since they may point at any node.
class TemplateBuilder {
public:
    static std::unique_ptr<Node> Build(NodePlan& plan);

private:
    static std::unique_ptr<Node> MakeNodes(NodePlan& plan, Layer inheritedLayer);
};

}  // namespace Quondel
