#pragma once

#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;

inline namespace NetDatastructure {
struct PlayerGameDbSet;
}

/// Sums up a game from the cloud and asks whether to load it. It only answers; the opener does the loading.
class LoadGameDataPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/LoadGameDataPopupDlg";

    static void Describe(Fields<LoadGameDataPopupDialog>& fields);

    /// `answer` is called once, as the dialog closes.
    static Ref<LoadGameDataPopupDialog> OpenPopup(std::shared_ptr<const PlayerGameDbSet> save,
                                                  Delegate<void(bool)> answer);

    void OnUpdateView() override;
    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillOpen() override;
    void OnWillClose() override;
    void OnFireLoadData();

    Ref<Text> userDataViewText_;
    Ref<Text> saveDateText_;
    Ref<ButtonControl> yesButton_;
    Ref<ButtonControl> cancelButton_;
    std::shared_ptr<const PlayerGameDbSet> save_;
    Delegate<void(bool)> answer_;
    bool accepted_ = false;
};

}  // namespace Quondel
