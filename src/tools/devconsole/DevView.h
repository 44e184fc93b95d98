#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/AsksRules.h"
#include "base/Delegate.h"
#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

class CanvasGroup;

/// What the console's pages may ask of the console.
class IDevConsoleSceneContext {
public:
    virtual ~IDevConsoleSceneContext() = default;

    /// Does nothing: the back button is the way home.
    virtual void GoHome() = 0;
    /// Shows the page of that object name; a name of no page, or of the page on show, does nothing.
    virtual void GoView(std::string_view name) = 0;
    /// Notes that the saved data was removed.
    virtual void RemoveUserDataFile() = 0;
    /// Asks for a whole number. The callback hears -1 for a cancel, for text that is no number, and at once while
    /// another question is open.
    virtual void OnProcGetInputCount(std::string message, Delegate<void(int)> callback) = 0;
    /// A message that goes away by itself after a second.
    virtual void OnFireShowMessage(std::string message) = 0;
    /// A message with an OK button, which runs the callback if there is one.
    virtual void OnFireShowOkMessage(std::string message, Action callback) = 0;
    virtual void ToggleShowScreenDevInfo() = 0;
    virtual void TrySetDevFightDamageAmplify(std::int64_t amp) = 0;
};

/// A page of the developer console: a dialog of the console's own stack, which fades in over a second and goes at
/// once. The console shows one at a time, and names it by its object's name.
class DevView : public PX::UI::DialogUI, public AsksRules {
public:
    static constexpr float FadeSeconds = 1;

    static void Describe(Fields<DevView>& fields);

    DevView();

    Ref<CanvasGroup> MainCanvas;
    IDevConsoleSceneContext* Context = nullptr;

    bool IsActiveView() const { return IsLive() && isActiveView_; }

    virtual bool IsVisibleMainBackground() const { return true; }
    virtual std::string GetViewName() const { return GetNode().Name; }
    virtual void TryInit() {}
    virtual bool MatchScene([[maybe_unused]] std::string_view sceneName) const { return false; }
    virtual void SetActive(bool active) { isActiveView_ = active; }
    virtual void OnUpdateView() {}

    void Init(IDevConsoleSceneContext& context) {
        Context = &context;
        TryInit();
    }

private:
    void OnWillOpen() final;
    void OnWillClose() final;
    void OnChangeDialogAlpha(float alpha) final;

    bool isActiveView_ = false;
};

/// The pages' stack, apart from the dialogs of a game that the console lies on.
class DevViewStack final : public PX::UI::DialogUISystem {
public:
    DevViewStack() : DialogUISystem(OwnStack{}) {}
};

}  // namespace Quondel
