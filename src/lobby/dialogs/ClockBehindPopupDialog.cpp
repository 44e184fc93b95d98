/*
 * Writes the year, month and day that the player logic gives for the next new day into one
 * translated message, on each update.
 */
#include "lobby/dialogs/ClockBehindPopupDialog.h"

#include <optional>

#include "config/ConfigContext.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void ClockBehindPopupDialog::Describe(Fields<ClockBehindPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("MessageText", &ClockBehindPopupDialog::messageText_);
}

Ref<ClockBehindPopupDialog> ClockBehindPopupDialog::OpenPopup() {
    return Open<ClockBehindPopupDialog>("ClockBehindPopup");
}

void ClockBehindPopupDialog::OnUpdateView() {
    const std::optional<DateTime> nextDay = Logic().NextDayWhileClockIsBehind();
    // An empty result leaves the text untouched, since there is no date to put into the message.
    if (!nextDay) return;
    messageText_->Value =
        TranslateFormat("common/msg/clockbehind"_key, nextDay->Year(), nextDay->Month(), nextDay->Day());
}

}  // namespace Quondel
