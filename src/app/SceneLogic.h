#pragma once

#include <string>
#include <string_view>

#include "app/AsksRules.h"
#include "app/InGameCommandManager.h"
#include "framework/ui/SceneCanvases.h"

namespace Quondel::PX {

class SceneLogic;

/// What a scene needs of the layers above.
struct SceneHooks {
    /// Takes the game to a scene by way of the loading scene. Without it, the scene is simply loaded.
    Delegate<void(Ref<SceneLogic> current, const std::string& name)> LoadLevel;
    Delegate<void(const std::string& error, Node& parent)> ShowFatalError;
};

/// Base of the controllers of the title, the lobby and the fights: the back key, commands, fatal errors and the way
/// to another scene. A class that overrides one of the hooks calls the one here.
class SceneLogic : public SceneCanvases, public IIngameCommandReceiver, public AsksRules {
public:
    static SceneHooks& Hooks();
    static Ref<SceneLogic> Current() { return SceneCanvases::Current().As<SceneLogic>(); }

    /// `current` may be null.
    static void LoadLevel(Ref<SceneLogic> current, const std::string& name);

    /// Shows the error at the end of the frame. Between scenes it is kept, and every later scene shows it.
    static void OnFireFatalError(const std::string& error);
    static std::string& FatalError();
    static bool IsFatalError() { return !FatalError().empty(); }

    virtual std::string_view SceneName() const = 0;

    bool OnFireCommand(const std::string&, const std::string&) override { return false; }
    bool OnFireCommand(IngameCommandVal, const std::string&) override { return false; }

    /// The first chance at the back key; true takes it.
    virtual bool OnEscapeKey() { return false; }
    virtual bool CanBackBtn() { return true; }
    /// Closes the newest message box or the top dialog; answers whether the key was used.
    virtual bool OnBackBtn();
    /// At most once between two activations: on losing the focus, on quitting, or with the scene's end.
    virtual void SaveData() { saveDataCalled_ = true; }

protected:
    void WhenEnabled() override { saveDataCalled_ = false; }
    void WhenStarted() override;
    void EachFrame() override;
    void WhenFocusChanges(bool focused) override;
    void WhenQuitting() override { SaveOnce(); }
    void WhenDestroyed() override { SaveOnce(); }

private:
    static Routine ShowFatalErrorLater(std::string error);
    void SaveOnce();

    bool saveDataCalled_ = false;
};

}  // namespace Quondel::PX
