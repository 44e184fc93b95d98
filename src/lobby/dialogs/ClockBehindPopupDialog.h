#pragma once

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Text;

/// Says that the clock stands behind the latest day that the game has seen, and on which day new days begin again.
/// It is the last of the lobby's greetings, and opens once every other dialog has closed and faded out.
class ClockBehindPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ClockBehindPopup";

    static void Describe(Fields<ClockBehindPopupDialog>& fields);

    static Ref<ClockBehindPopupDialog> OpenPopup();

    /// The day from the rules; a clock that has been put right meanwhile leaves the day that was told.
    void OnUpdateView() override;

private:
    Ref<Text> messageText_;
};

}  // namespace Quondel
