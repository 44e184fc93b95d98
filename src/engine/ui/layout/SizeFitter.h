#pragma once

#include "engine/ui/layout/Layout.h"

namespace Quondel {

/// Keeps a node as large as its text or its layout asks, whatever size it was given.
class SizeFitter final : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool FitWidth = false;
    bool FitHeight = false;

protected:
    void Arrange(int axis) override { FitNode(axis); }
};

}  // namespace Quondel
