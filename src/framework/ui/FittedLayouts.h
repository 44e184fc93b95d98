#pragma once

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace Quondel::PX::UI {

/// A layout group that keeps its own height at what its children need, whatever size its template gave it.
template <class Group>
class HeightFitted : public Group {
    void EachLateFrame() override { this->Fit(1); }
};

class LayoutGroupSizeFitter : public HeightFitted<ColumnLayout> {};
class HorizonLayoutGroupSizeFitter : public HeightFitted<RowLayout> {};
class GridLayoutGroupSizeFitter : public HeightFitted<GridLayout> {};

}  // namespace Quondel::PX::UI
