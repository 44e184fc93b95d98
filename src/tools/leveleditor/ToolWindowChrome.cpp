/*
 * Lets the pointer move and size a tool window through handles that are direct children of it. A
 * press shows the handle's cursor, the start of a drag sets the shared isOnDrag_, and drag events
 * then change the parent node. Moving works from an offset fixed at the start, sizing from the
 * step since the last event.
 */
#include "tools/leveleditor/ToolWindowChrome.h"

#include <utility>

#include "engine/scene/Node.h"

namespace Quondel {
namespace {

/// The pointer in the space that the window's position is measured in.
Vec2 PointerAround(const Node& window, const PointerEvent& event) {
    // The window's own space would shift along with the window during a drag; its parent's stays
    // put.
    return window.Parent() ? event.PositionIn(*window.Parent()) : event.Position;
}

}  // namespace

void ToolWindowHandle::Describe(Fields<ToolWindowHandle>& fields) {
    fields.Add("IconTexture", &ToolWindowHandle::IconTexture);
}

void ToolWindowHandle::ShowCursor() {
    // The flag records that this handle set the cursor, so a pointer merely passing over and
    // leaving does not reset a cursor set elsewhere.
    if (std::exchange(isChangeIcon_, true)) return;
    Cursor::Set(IconTexture);
}

void ToolWindowHandle::ResetCursor() {
    if (!std::exchange(isChangeIcon_, false)) return;
    Cursor::Reset();
}

void ToolWindowDraggablePanel::Describe(Fields<ToolWindowDraggablePanel>& fields) {
    fields.Inherit<ToolWindowHandle>();
}

void ToolWindowDraggablePanel::WhenPressed(const PointerEvent&) {
    ShowCursor();
}

void ToolWindowDraggablePanel::WhenDragBegins(const PointerEvent& event) {
    if (isOnDrag_ || !GetNode().Parent()) return;
    isOnDrag_ = true;
    Node& window = *GetNode().Parent();
    // Keeps the grabbed point under the pointer. A window at (100, 50) grabbed at (130, 40) gives
    // (-30, 10); with the pointer at (200, 100) it lands at (170, 110).
    dragOffset_ = Vec2(window.LocalPosition()) - PointerAround(window, event);
}

void ToolWindowDraggablePanel::WhenDragged(const PointerEvent& event) {
    if (!isOnDrag_ || !GetNode().Parent()) return;
    Node& window = *GetNode().Parent();
    const Vec2 position = PointerAround(window, event) + dragOffset_;
    window.SetLocalPosition(Vec3(position, window.LocalPosition().z));
}

void ToolWindosResizePanel::Describe(Fields<ToolWindosResizePanel>& fields) {
    fields.Inherit<ToolWindowHandle>();
    fields.Add("MinSize", &ToolWindosResizePanel::MinSize);
    fields.Add("MaxSize", &ToolWindosResizePanel::MaxSize);
}

void ToolWindosResizePanel::WhenPressed(const PointerEvent& event) {
    const Ref<Node> window = GetNode().Parent();
    if (!window) return;
    if (window->Parent()) window->SetSiblingIndex(window->Parent()->ChildCount() - 1);
    // The start point is taken at the press, so the first drag step includes the way covered
    // before the drag began.
    previousPointerPosition_ = PointerAround(*window, event);
    ShowCursor();
}

void ToolWindosResizePanel::WhenDragged(const PointerEvent& event) {
    const Ref<Node> window = GetNode().Parent();
    if (!window || !isOnDrag_) return;
    const Vec2 current = PointerAround(*window, event);
    const Vec2 moved = current - previousPointerPosition_;
    // Dragging down lowers y but must add height: a step of (10, -5) turns 400 by 300 into 410 by
    // 305.
    const Vec2 size = window->Size() + Vec2(moved.x, -moved.y);
    window->SetSize(glm::clamp(size, MinSize, MaxSize));
    previousPointerPosition_ = current;
}

}  // namespace Quondel
