/*
 * Reads from the template which content to run and with which strings, and on a click passes the
 * button itself to the content linker as the sender. The linker gets those values back through the
 * sender interface.
 */
#include "widgets/buttons/QuickContentsButtonControl.h"

#include "framework/dialogs/DialogUISystem.h"

namespace Quondel {

void QuickContentsButtonControl::Describe(Fields<QuickContentsButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("ContentGuideType", &QuickContentsButtonControl::contentGuideType_);
    fields.Add("StringParam", &QuickContentsButtonControl::stringParam_);
    fields.Add("IsCloseLastDialog", &QuickContentsButtonControl::isCloseLastDialog_);
}

void QuickContentsButtonControl::OnClick() {
    ButtonControl::OnClick();
    if (isCloseLastDialog_) {
        // Closing comes before the content runs, so a dialog that the content opens is not the one
        // closed as the last.
        if (const Ref<PX::UI::DialogUISystem> dialogs = PX::UI::DialogUISystem::Instance()) dialogs->CloseLastDialog();
    }
    QuickContentLinkerExtended::OnFireRunContent(*this);
}

}  // namespace Quondel
