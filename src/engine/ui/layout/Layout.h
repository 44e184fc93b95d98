#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace Quondel {

/// Sizes and places rectangles, in every frame after the late hooks. An axis is 0 for x and 1 for y.
///
/// A node keeps the size it was given. Where that is 0, it takes what its graphic or its layout asks for; where its
/// anchors stretch, it takes the room on offer. Widths are settled before heights, so that texts can wrap.
class Layout : public Component {
public:
    /// Runs the enabled layouts on and below a node now, even while the node is inactive.
    static void Run(Node& root);
    /// For the engine: runs every live layout.
    static void RunAll();

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    /// Works out what the content asks for. The layouts below have been measured.
    virtual void Measure([[maybe_unused]] int axis) {}
    /// The layouts above have been arranged.
    virtual void Arrange(int axis) = 0;

    /// Gives the node the size it wants, unless that is for a group around it to do.
    void FitNode(int axis);

private:
    static void Run(std::span<Layout* const> parentsFirst);

    int depth_ = 0;
};

}  // namespace Quondel
