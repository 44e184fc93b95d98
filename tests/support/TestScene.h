/*
 * Loads a scene of one camera, one scene logic and three canvases over a new player's game. The
 * logic's type is registered before the scene that names it loads. Markup then goes on the main
 * canvas, where taps reach it as real input.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/SceneLogic.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

namespace Quondel {

/// A new player in an empty game scene, for trying one widget or dialog with real input.
class TestScene : public testing::Test {
protected:
    struct EmptySceneLogic : PX::SceneLogic {
        std::string_view SceneName() const override { return "Empty"; }
    };

    TestScene() {
        game_->Components.Add<EmptySceneLogic>();
        game_.AddContent("Scenes/Empty.xml", R"(<Node><MainCamera/>
            <Node><EmptySceneLogic MainCanvas="#Main" PopupCanvas="#Popup" PopupTopCanvas="#PopupTop"/></Node>
            <SceneCanvas id="Main"/><PopupCanvas id="Popup"/><PopupTopCanvas id="PopupTop"/></Node>)");
        Scenes::Load("Empty");
        game_.Run(0.5f);
    }

    Node& Place(std::string_view markup) {
        return *game_.Build(markup, PX::SceneLogic::Current()->MainCanvasContentView);
    }

    /// Lets the fades that the tap starts finish.
    void Tap(std::string_view path) {
        player_.Tap(path);
        game_.Run(0.6f);
    }

    static bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }
    static std::vector<std::string> TextsOf(std::string_view path) { return Sight::TextsOf(*Sight::Find(path).at(0)); }

    // The order matters: log_ is built first and destroyed last, so it is there for all that the
    // game does, and player_ needs the engine that game_ holds.
    LogCapture log_;
    TestPlayer game_;
    Player player_{*game_};
};

}  // namespace Quondel
