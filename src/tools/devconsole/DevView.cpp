/*
 * Opening marks the page active before OnUpdateView fills it, closing marks it inactive after the
 * base dialog's own work, and the fade reaches the screen through the canvas alpha.
 */
#include "tools/devconsole/DevView.h"

#include "engine/ui/CanvasGroup.h"

namespace Quondel {

void DevView::Describe(Fields<DevView>& fields) {
    fields.Inherit<PX::UI::DialogUI>();
    fields.Add("MainCanvas", &DevView::MainCanvas);
}

DevView::DevView() {
    OpenTime = FadeSeconds;
    CloseTime = 0;
    UsingBlurPostEffect = false;
}

void DevView::OnWillOpen() {
    SetActive(true);
    OnUpdateView();
}

void DevView::OnWillClose() {
    DialogUI::OnWillClose();
    SetActive(false);
}

void DevView::OnChangeDialogAlpha(float alpha) {
    MainCanvas->Alpha = alpha;
}

}  // namespace Quondel
