#pragma once

#include "engine/input/Cursor.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Quondel {

/// What both handles of a window share: the cursor that shows while one is held, and when a drag runs.
class ToolWindowHandle : public Component, public IPressHandler, public IDragHandler, public IHoverHandler {
public:
    static void Describe(Fields<ToolWindowHandle>& fields);

    /// The cursor while the handle is held.
    CursorShape IconTexture;

    bool IsOnDrag() const { return isOnDrag_; }

    void WhenReleased(const PointerEvent&) override {
        if (!isOnDrag_) ResetCursor();
    }
    void WhenDragEnds(const PointerEvent&) override {
        isOnDrag_ = false;
        ResetCursor();
    }
    void WhenPointerExits(const PointerEvent&) override {
        if (!isOnDrag_) ResetCursor();
    }

protected:
    explicit ToolWindowHandle(CursorShape cursor) : IconTexture(cursor) {}

    void ShowCursor();
    void ResetCursor();

    bool isOnDrag_ = false;

private:
    bool isChangeIcon_ = false;
};

/// A handle that moves its parent, a window, with the pointer.
class ToolWindowDraggablePanel : public ToolWindowHandle {
public:
    static void Describe(Fields<ToolWindowDraggablePanel>& fields);

    ToolWindowDraggablePanel() : ToolWindowHandle(CursorShape::Move) {}

    void WhenPressed(const PointerEvent& event) override;
    void WhenDragBegins(const PointerEvent& event) override;
    void WhenDragged(const PointerEvent& event) override;

private:
    Vec2 dragOffset_;
};

/// A handle at a window's corner that sizes its parent, within limits that the scene gives.
class ToolWindosResizePanel : public ToolWindowHandle {
public:
    static void Describe(Fields<ToolWindosResizePanel>& fields);

    ToolWindosResizePanel() : ToolWindowHandle(CursorShape::ResizeDiagonal) {}

    Vec2 MinSize{200, 150};
    Vec2 MaxSize{1600, 900};

    void WhenPressed(const PointerEvent& event) override;
    void WhenDragBegins(const PointerEvent&) override { isOnDrag_ = true; }
    void WhenDragged(const PointerEvent& event) override;

private:
    Vec2 previousPointerPosition_;
};

}  // namespace Quondel
