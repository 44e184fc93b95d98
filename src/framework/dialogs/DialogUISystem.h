#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Event.h"
#include "framework/dialogs/DialogUI.h"

namespace Quondel::PX::UI {

/// A scene's dialogs. Each is made from its template once and kept by name; the open ones form a stack.
class DialogUISystem : public Component {
public:
    DialogUISystem() = default;

    template <class Dialog>
    using BeforeOpen = std::type_identity_t<Delegate<void(Dialog&)>>;
    using DialogEvent = Event<DialogUI&, DialogUISystem&>;

    /// Made when the scene has none. Null once the application is quitting.
    static Ref<DialogUISystem> Instance();
    static int CurrentOpenDialogCount();
    /// After a dialog was put on the stack, and after one was taken off, which is when it starts closing.
    static DialogEvent& OnUpdateOpenDialog();
    static DialogEvent& OnUpdateCloseDialog();

    /// The dialog of that name, cloned from the template if the scene has none yet. Null when there is no such dialog
    /// to be had, or when the one of that name is of another class.
    template <class Dialog>
    static Ref<Dialog> Provide(std::string_view path, std::string_view name) {
        const Ref<DialogUISystem> system = Instance();
        if (!system) return nullptr;
        system->Register(path, name);
        return system->FindDialog(name).As<Dialog>();
    }

    /// Opens the dialog of that name, cloning the template if the scene has none yet. `beforeOpen` runs first, even
    /// when the dialog is visible or closing and so stays as it is. Null when there is no such dialog to be had.
    template <class Dialog>
    static Ref<Dialog> OpenDialogWithPrefab(std::string_view path, std::string_view name,
                                            BeforeOpen<Dialog> beforeOpen = nullptr, Action onHide = nullptr) {
        const Ref<Dialog> dialog = Provide<Dialog>(path, name);
        if (!dialog) return nullptr;
        beforeOpen(*dialog);
        dialog->DialogUI::OpenDialog(onHide);
        return dialog;
    }

    int OpenDialogCount() const { return static_cast<int>(open_.size()); }
    /// Runs `then` once no dialog of this system is open or fading out: at once when none is, or else as the last of
    /// them has faded out, in the frame that hides it. What waits goes with the system, and so with its scene.
    void WhenNoneShown(Action then);
    /// The top of the stack.
    Ref<DialogUI> CurrentDialog() const { return open_.empty() ? nullptr : open_.back(); }
    Ref<DialogUI> FindDialog(std::string_view name) const;

    void CloseDialog(std::string_view name);
    /// False when none is open.
    bool CloseLastDialog();
    /// Offers the back key to the newest message box, then to the top dialog. True unless neither is there to take it.
    bool OnBackButtonCloseLastDialog();

    // The stack's bookkeeping, for DialogUI.
    void OnOpenDialog(DialogUI& dialog);
    void OnCloseDialog(DialogUI& dialog);
    void OnRemoveDialog(DialogUI& dialog);
    /// Hidden at the end of its fade, or at once when it had none.
    void OnHideDialog(DialogUI& dialog);

    /// How many open dialogs want what lies behind them blurred. Each template dims it with a backdrop instead.
    int UsingBlurPostEffectCount() const { return blurCount_; }
    bool UsingBlurPostEffect() const { return blurCount_ > 0; }
    void EnableBlurPostEffect(int count) { blurCount_ += count; }
    void DisableBlurPostEffect(int count) { blurCount_ -= count; }

protected:
    /// A stack of its own, for a developer scene's windows beside a game: Instance never answers it, so the game's
    /// dialogs, back key and listeners keep to the game's system, and it announces none of its openings.
    struct OwnStack {};
    explicit DialogUISystem(OwnStack) : isScenes_(false) {}

    /// The node whose children are the dialogs: its own.
    virtual Node& DialogParent() { return GetNode(); }
    /// Takes in the dialogs that the scene placed, closed. An override runs this one.
    void WhenCreated() override;
    void Register(std::string_view path, std::string_view name);

private:
    void WhenQuitting() override;
    bool IsNoneShown();
    void RunWhatWaits();

    std::vector<Ref<DialogUI>> dialogs_;
    std::vector<Ref<DialogUI>> open_;
    /// Taken off the stack, and still fading out.
    std::vector<Ref<DialogUI>> fading_;
    std::vector<Action> waiting_;
    int blurCount_ = 0;
    bool isScenes_ = true;
};

}  // namespace Quondel::PX::UI
