/*
 * Opens a resizable SDL window and runs the main loop on it. The constructor starts the video
 * subsystem, creates the window and hands it to Display; Close undoes these in reverse. Each pass
 * of Run drains the events, steps the engine if it may run, updates the cursor and sleeps until
 * the next frame is due. Events are turned into calls on Input or the engine, with positions
 * converted from SDL's y down to the screen's y up.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"

namespace Quondel {
namespace {

using Clock = std::chrono::steady_clock;

// Set by the handler and read by Run. A signal handler may write little besides a volatile
// sig_atomic_t, so the quitting itself is left to the loop.
volatile std::sig_atomic_t signalled = 0;

void CatchSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { signalled = 1; });
}

/// Left to itself, SDL would fall back on a driver that shows nothing.
void StartVideo() {
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers, as CatchSignals has set
    // these.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger already arrives as finger events; copies as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to open a window on");
}

Int2 FittedSize() {
    // These bounds stand if the display cannot be asked. For them the unit is min(213, 60) = 60,
    // which gives a window of 540 by 960.
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    const int unit = std::min(room.w / 9, room.h * 9 / 10 / 16);  // a tenth is left for the title bar
    return Int2{9, 16} * std::clamp(unit, 20, 120);
}

void ReportKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held Back key counts once, while the keys below repeat as long as they are held.
            if (!event.repeat) Input::PressKey(Key::Back);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::PressKey(Key::Enter);
        case SDLK_BACKSPACE: return Input::PressKey(Key::Backspace);
        case SDLK_DELETE: return Input::PressKey(Key::Delete);
        case SDLK_LEFT: return Input::PressKey(Key::Left);
        case SDLK_RIGHT: return Input::PressKey(Key::Right);
        case SDLK_UP: return Input::PressKey(Key::Up);
        case SDLK_DOWN: return Input::PressKey(Key::Down);
        case SDLK_HOME: return Input::PressKey(Key::Home);
        case SDLK_END: return Input::PressKey(Key::End);
        default: return;
    }
}

}  // namespace

Window::Window(Engine& engine, const std::string& title, std::optional<Int2> size) : engine_(engine) {
    CatchSignals();
    StartVideo();
    try {
        const auto [width, height] = size.value_or(FittedSize());
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) ThrowSdlError("Cannot open a window");
        Display::Attach(window_);
    } catch (...) {
        // A destructor does not run for a constructor that throws, so the clean-up is called here.
        // StartVideo stays outside the try because Close would quit a subsystem that had not
        // started.
        Close();
        throw;
    }
    ReadSize();
}

Window::~Window() {
    Close();
}

void Window::ShowCursor(CursorShape shape) {
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    // Indexed by the value of the shape, so the order must match that of CursorShape.
    static constexpr SDL_SystemCursor systemCursors[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_SIZEALL,
                                                         SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_HAND};
    SDL_Cursor* const next = SDL_CreateSystemCursor(systemCursors[static_cast<int>(shape)]);
    if (!next) return;
    // The new cursor is set before the old one is freed, since freeing the current one makes SDL
    // switch to its default.
    SDL_SetCursor(next);
    if (cursor_) SDL_FreeCursor(cursor_);
    cursor_ = next;
}

void Window::Close() {
    if (cursor_) SDL_FreeCursor(std::exchange(cursor_, nullptr));
    Display::Attach(nullptr);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run() {
    const Platform& platform = Platform::Current();
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!engine_.IsQuitRequested() && !signalled) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (platform.KeepsScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
            platform.KeepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }

        const Clock::time_point now = Clock::now();
        // The clock moves on even when Step is skipped, so coming back from the minimised state
        // does not give one huge step.
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        if (!minimised_ || platform.RunsInBackground) engine_.Step(elapsed.count());
        ShowCursor(Cursor::Shape());

        // A frame that is late does not make the next ones hurry.
        const auto frame = Clock::duration(std::chrono::seconds(1)) / std::max(platform.FramesPerSecond, 1);
        // At 60 frames per second and a last due time of 100 ms, a pass done at 110 sleeps until
        // 116.7; one done at 150 does not sleep, and the next is counted from 150.
        due = std::max(due + frame, Clock::now());
        std::this_thread::sleep_until(due);
    }
    engine_.Quit();
}

void Window::Handle(const SDL_Event& event) {
    const auto touch = [&](void (*report)(Vec2, int)) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
        // Finger ids have 64 bits; the mask keeps the low 31, so the result fits an int and is not
        // negative.
        report(ToScreen({finger.x, finger.y}), static_cast<int>(finger.fingerId & std::numeric_limits<int>::max()));
    };
    switch (event.type) {
        case SDL_QUIT: return engine_.RequestQuit();
        case SDL_WINDOWEVENT: return Handle(event.window);
        case SDL_MOUSEMOTION: return Input::Move(MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.button.state == SDL_PRESSED;
            const Vec2 point = MouseToScreen(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_RIGHT) Input::SetRightButton(down);
            if (event.button.button == SDL_BUTTON_LEFT) down ? Input::Press(point) : Input::Release(point);
            return;
        }
        case SDL_MOUSEWHEEL: return Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return touch(Input::Press);
        case SDL_FINGERMOTION: return touch(Input::Move);
        case SDL_FINGERUP: return touch(Input::Release);
        case SDL_KEYDOWN: return ReportKey(event.key);
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        default: return;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::CancelTouches(); return engine_.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = event.event == SDL_WINDOWEVENT_MINIMIZED;
            return engine_.SetPaused(minimised_);
        default: return;
    }
}

void Window::ReadSize() {
    Int2 pixels;
    SDL_GetWindowSizeInPixels(window_, &pixels.X, &pixels.Y);
    Screen::SetWindowSize(pixels);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    return Screen::WindowBounds().At({fraction.x, 1 - fraction.y});
}

Vec2 Window::MouseToScreen(int x, int y) const {
    // On a dense display the mouse moves in larger units than pixels.
    Int2 size;
    SDL_GetWindowSize(window_, &size.X, &size.Y);
    // Half a unit aims at the middle of the mouse's cell: in a window 100 wide, x = 0 gives 0.005
    // and x = 99 gives 0.995.
    return ToScreen((Vec2(x, y) + 0.5f) / size.ToVector());
}

}  // namespace Quondel
