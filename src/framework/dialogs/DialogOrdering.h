#pragma once

#include "engine/ui/Canvas.h"

namespace Quondel::PX::UI {

class DialogUI;

// Dialogs stack by their order in the hierarchy. One whose template needs more than that carries one of these, and
// every dialog that opens over it is then given one for as long as it is open.

/// Sorts a dialog above the one beneath it, on a canvas of its own.
class DialogUINeedSortingOrder : public Component {
public:
    static void Describe(Fields<DialogUINeedSortingOrder>& fields);
    /// Null unless `current` takes part in this ordering.
    static Ref<DialogUINeedSortingOrder> Build(DialogUI& dialog, Ref<DialogUI> current, Ref<Canvas> parent);

    /// Takes the order from the node's renderer instead.
    bool UsingSpriteSortingGroup = false;
    /// Whether it was enabled in its template.
    bool IsBatch = false;

    int SortingOrder() const;
    void SetSortingOrder(int order);

private:
    void Run(Ref<Canvas> parent, const DialogUINeedSortingOrder& below);
    void WhenDisabled() override;

    int sortingOrder_ = -1;
    Ref<Canvas> trakingCanvas_;
};

/// Brings a dialog one unit nearer the camera than the one beneath it.
class DialogUINeedPositionZOrder : public Component {
public:
    static void Describe(Fields<DialogUINeedPositionZOrder>& fields);
    /// Null unless `current` takes part in this ordering.
    static Ref<DialogUINeedPositionZOrder> Build(DialogUI& dialog, Ref<DialogUI> current);

    /// Whether it was enabled in its template.
    bool IsBatch = false;

    float NeedPositionZOrder() const { return ownStep_ + offset_; }

private:
    void Run(const DialogUINeedPositionZOrder& below);
    void WhenDisabled() override;

    float ownStep_ = 0;
    float offset_ = 0;
    std::optional<Vec3> restingPosition_;
};

}  // namespace Quondel::PX::UI
