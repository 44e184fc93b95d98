/*
 * Places an opening dialog over the one beneath it, by canvas sorting order or by depth. Build
 * runs while the lower dialog is still on top of the stack; Enlist finds both orderings, lending
 * the opening dialog one if it has none, and Run derives its place from the lower one.
 * WhenDisabled undoes what was lent.
 */
#include "framework/dialogs/DialogOrdering.h"

#include "engine/render/Renderer.h"
#include "framework/dialogs/DialogUI.h"

namespace Quondel::PX::UI {
namespace {

/// The enabled ordering of the opening dialog and that of the one beneath; both null when the latter has none.
template <class Ordering>
std::pair<Ref<Ordering>, Ref<Ordering>> Enlist(DialogUI& dialog, Ref<DialogUI> current) {
    // Read anew at each opening, before the ordering may be enabled below. A lent one must
    // therefore be disabled again by then, or it would pass for the template's own.
    if (const Ref<Ordering> own = dialog.GetNode().Get<Ordering>()) own->IsBatch = own->IsEnabled();
    const Ref<Ordering> below = current ? current->GetNode().Get<Ordering>() : nullptr;
    if (!below || !below->IsEnabled()) return {};

    // A component added here keeps IsBatch false, which marks it as lent.
    const Ref<Ordering> own = dialog.GetNode().GetOrAdd<Ordering>();
    own->SetEnabled(true);
    return {own, below};
}

}  // namespace

void DialogUINeedSortingOrder::Describe(Fields<DialogUINeedSortingOrder>& fields) {
    fields.Add("SortingOrder", &DialogUINeedSortingOrder::sortingOrder_);
    fields.Add("UsingSpriteSortingGroup", &DialogUINeedSortingOrder::UsingSpriteSortingGroup);
}

Ref<DialogUINeedSortingOrder> DialogUINeedSortingOrder::Build(DialogUI& dialog, Ref<DialogUI> current,
                                                              Ref<Canvas> parent) {
    const auto [own, below] = Enlist<DialogUINeedSortingOrder>(dialog, current);
    if (own) own->Run(parent, *below);
    return own;
}

int DialogUINeedSortingOrder::SortingOrder() const {
    // With sprites the renderer's order counts, or 1 when the node has no renderer.
    if (!UsingSpriteSortingGroup) return sortingOrder_;
    const Ref<Renderer> sprites = GetNode().Get<Renderer>();
    return sprites ? sprites->SortingOrder : 1;
}

void DialogUINeedSortingOrder::SetSortingOrder(int order) {
    sortingOrder_ = order;
    // From here on the stored number answers, not the renderer, which is set one higher.
    UsingSpriteSortingGroup = false;
    if (const Ref<Renderer> sprites = GetNode().Get<Renderer>()) sprites->SortingOrder = order + 1;
}

void DialogUINeedSortingOrder::Run(Ref<Canvas> parent, const DialogUINeedSortingOrder& below) {
    // If the lower dialog answers 10, this one answers 13, its canvas sorts at 12 and its
    // renderer, if there is one, at 14. A further dialog then starts from 13.
    SetSortingOrder(below.SortingOrder() + 3);
    trakingCanvas_ = GetNode().GetOrAdd<Canvas>();
    trakingCanvas_->OverrideSorting = true;
    trakingCanvas_->SortingOrder = below.SortingOrder() + 2;
    if (parent) trakingCanvas_->SortingLayer = parent->SortingLayer;
    trakingCanvas_->SetEnabled(true);
}

void DialogUINeedSortingOrder::WhenDisabled() {
    // The field is emptied before the canvas is disabled and removed, so a second call finds
    // nothing to remove.
    if (const Ref<Canvas> canvas = std::exchange(trakingCanvas_, nullptr)) {
        canvas->SetEnabled(false);
        canvas->Remove();
    }
    if (!IsBatch) SetEnabled(false);
}

void DialogUINeedPositionZOrder::Describe(Fields<DialogUINeedPositionZOrder>& fields) {
    fields.Add("NeedPositionZOrder", &DialogUINeedPositionZOrder::ownStep_);
}

Ref<DialogUINeedPositionZOrder> DialogUINeedPositionZOrder::Build(DialogUI& dialog, Ref<DialogUI> current) {
    const auto [own, below] = Enlist<DialogUINeedPositionZOrder>(dialog, current);
    if (own) own->Run(*below);
    return own;
}

void DialogUINeedPositionZOrder::Run(const DialogUINeedPositionZOrder& below) {
    // Remembered before the move, so that WhenDisabled can put a lent dialog back.
    restingPosition_ = GetNode().LocalPosition();
    offset_ = below.NeedPositionZOrder();
    GetNode().SetLocalPosition(Vec3(Vec2(*restingPosition_), offset_ - 1));
}

void DialogUINeedPositionZOrder::WhenDisabled() {
    // Empty when Run has not moved the node since the last call; then there is no position to
    // restore.
    const std::optional<Vec3> resting = std::exchange(restingPosition_, std::nullopt);
    if (IsBatch) return;
    SetEnabled(false);
    if (resting) GetNode().SetLocalPosition(*resting);
}

}  // namespace Quondel::PX::UI
