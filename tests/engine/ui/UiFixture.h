/*
 * Gives the UI tests a running engine, a canvas built from markup, and a finger that taps and
 * drags on it. Show must come first, because At, PointOf, Tap and Drag all look up their nodes in
 * the canvas it stores. It also runs one step, so sizes and places can be read at once.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {

/// A canvas of 1080 x 1920, and a finger that moves in its units.
class UiFixture : public testing::Test {
protected:
    void Show(const std::string& markup) {
        canvas = engine.Build("<Node name='Canvas'><Has.Canvas/>" + markup + "</Node>");
        engine.Step();
    }

    Node& At(std::string_view path) const { return canvas->At(path); }
    template <class T>
    T& At(std::string_view path) const {
        return canvas->At<T>(path);
    }

    Vec2 PointOf(std::string_view path, Vec2 offset = {}) const {
        return Canvas::LocalToScreen(At(path), At(path).LocalRect().Centre() + offset);
    }

    void Tap(std::string_view path, Vec2 offset = {}) {
        Input::Press(PointOf(path, offset));
        Input::Release(PointOf(path, offset));
        engine.Step();
    }

    /// In ten frames; the finger then rests before it lifts.
    void Drag(std::string_view path, Vec2 distance, float restSeconds = 0.6f) {
        // Both ends are fixed before the press, since the content may move with the finger or be
        // destroyed by a handler on the way.
        const Vec2 from = PointOf(path);
        const Vec2 to = PointOf(path, distance);
        Input::Press(from);
        for (int frame = 1; frame <= 10; ++frame) {
            Input::Move(Lerp(from, to, static_cast<float>(frame) / 10));
            engine.Step();
        }
        // With a rest of 0 the finger lifts straight after its last move, which lets a scroll view
        // fling.
        engine.Run(restSeconds);
        Input::Release(to);
        engine.Step();
    }

    LogCapture log;
    TestEngine engine;
    Ref<Node> canvas;
};

}  // namespace Quondel
