#pragma once

#include <optional>
#include <string>

#include "base/Int2.h"
#include "engine/input/Cursor.h"

struct SDL_Cursor;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace Quondel {

class Engine;

/// The desktop window of an engine, which it must not outlive, and the main loop.
class Window {
public:
    /// Without a size it is 9:16, fitted to the display. Raises a one-line error when there is no display.
    Window(Engine& engine, const std::string& title, std::optional<Int2> size);
    Window(const Window&) = delete;
    ~Window();

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the game asks to quit; then quits the
    /// engine.
    void Run();

private:
    void Close();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void ReadSize();
    /// From fractions of the window, y down.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    void ShowCursor(CursorShape shape);

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    bool minimised_ = false;
    SDL_Cursor* cursor_ = nullptr;
    CursorShape cursorShape_ = CursorShape::Arrow;
};

}  // namespace Quondel
