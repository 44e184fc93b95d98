#include "tools/devconsole/DevView.h"

#include "engine/ui/CanvasGroup.h"

namespace Quondel {

void DevView::Describe(Fields<DevView>& fields) {
    fields.Add("MainCanvas", &DevView::MainCanvas);
}

}  // namespace Quondel
