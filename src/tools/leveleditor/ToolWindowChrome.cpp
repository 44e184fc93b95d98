#include "tools/leveleditor/ToolWindowChrome.h"

#include "engine/scene/Node.h"

namespace Quondel {
namespace {

/// The pointer in the space that the window's position is measured in.
Vec2 PointerAround(const Node& window, const PointerEvent& event) {
    return window.Parent() ? event.PositionIn(*window.Parent()) : event.Position;
}

}  // namespace

void ToolWindowDraggablePanel::Describe(Fields<ToolWindowDraggablePanel>& fields) {
    fields.Add("IconTexture", &ToolWindowDraggablePanel::IconTexture);
}

void ToolWindowDraggablePanel::WhenPressed(const PointerEvent&) {
    if (isChangeIcon_) return;
    isChangeIcon_ = true;
    Cursor::Set(IconTexture);
}

void ToolWindowDraggablePanel::WhenDragBegins(const PointerEvent& event) {
    if (isOnDrag_ || !GetNode().Parent()) return;
    isOnDrag_ = true;
    Node& window = *GetNode().Parent();
    dragOffset_ = Vec2(window.LocalPosition()) - PointerAround(window, event);
}

void ToolWindowDraggablePanel::WhenDragged(const PointerEvent& event) {
    if (!isOnDrag_ || !GetNode().Parent()) return;
    Node& window = *GetNode().Parent();
    const Vec2 position = PointerAround(window, event) + dragOffset_;
    window.SetLocalPosition(Vec3(position, window.LocalPosition().z));
}

void ToolWindowDraggablePanel::WhenDragEnds(const PointerEvent&) {
    isOnDrag_ = false;
    ResetCursor();
}

void ToolWindowDraggablePanel::WhenPointerExits(const PointerEvent&) {
    if (!isOnDrag_) ResetCursor();
}

void ToolWindowDraggablePanel::ResetCursor() {
    if (!std::exchange(isChangeIcon_, false)) return;
    Cursor::Reset();
}

void ToolWindosResizePanel::Describe(Fields<ToolWindosResizePanel>& fields) {
    fields.Add("IconTexture", &ToolWindosResizePanel::IconTexture);
    fields.Add("MinSize", &ToolWindosResizePanel::MinSize);
    fields.Add("MaxSize", &ToolWindosResizePanel::MaxSize);
}

void ToolWindosResizePanel::WhenPressed(const PointerEvent& event) {
    const Ref<Node> window = GetNode().Parent();
    if (!window) return;
    if (window->Parent()) window->SetSiblingIndex(window->Parent()->ChildCount() - 1);
    previousPointerPosition_ = PointerAround(*window, event);
    if (isChangeIcon_) return;
    isChangeIcon_ = true;
    Cursor::Set(IconTexture);
}

void ToolWindosResizePanel::WhenDragBegins(const PointerEvent&) {
    isOnDrag_ = true;
}

void ToolWindosResizePanel::WhenDragged(const PointerEvent& event) {
    const Ref<Node> window = GetNode().Parent();
    if (!window || !isOnDrag_) return;
    const Vec2 current = PointerAround(*window, event);
    const Vec2 moved = current - previousPointerPosition_;
    const Vec2 size = window->Size() + Vec2(moved.x, -moved.y);
    window->SetSize(glm::clamp(size, MinSize, MaxSize));
    previousPointerPosition_ = current;
}

void ToolWindosResizePanel::WhenDragEnds(const PointerEvent&) {
    isOnDrag_ = false;
    ResetCursor();
}

void ToolWindosResizePanel::WhenPointerExits(const PointerEvent&) {
    if (!isOnDrag_) ResetCursor();
}

void ToolWindosResizePanel::ResetCursor() {
    if (!std::exchange(isChangeIcon_, false)) return;
    Cursor::Reset();
}

}  // namespace Quondel
