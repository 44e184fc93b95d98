#pragma once

#include "engine/input/Cursor.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// A handle that moves its parent, a window, with the pointer.
class ToolWindowDraggablePanel : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    static void Describe(Fields<ToolWindowDraggablePanel>& fields);

    /// The cursor while the handle is held.
    CursorShape IconTexture = CursorShape::Move;

    bool IsOnDrag() const { return isOnDrag_; }

    void WhenPressed(const PointerEvent& event) override;
    void WhenReleased(const PointerEvent&) override {
        if (!isOnDrag_) ResetCursor();
    }
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;
    void WhenPointerExits(const PointerEvent& event) override;

private:
    void ResetCursor();

    Vec2 dragOffset_;
    bool isOnDrag_ = false;
    bool isChangeIcon_ = false;
};

/// A handle at a window's corner that sizes its parent, within limits that the scene gives.
class ToolWindosResizePanel : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    static void Describe(Fields<ToolWindosResizePanel>& fields);

    CursorShape IconTexture = CursorShape::ResizeDiagonal;
    Vec2 MinSize{200, 150};
    Vec2 MaxSize{1600, 900};

    void WhenPressed(const PointerEvent& event) override;
    void WhenReleased(const PointerEvent&) override {
        if (!isOnDrag_) ResetCursor();
    }
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;
    void WhenDragEnds(const PointerEvent& event) override;
    void WhenPointerExits(const PointerEvent& event) override;

private:
    void ResetCursor();

    Vec2 previousPointerPosition_;
    bool isOnDrag_ = false;
    bool isChangeIcon_ = false;
};

}  // namespace Quondel
