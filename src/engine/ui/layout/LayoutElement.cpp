/*
 * Names the settings by which a node overrides its treatment; LayoutItem reads them during a run.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Quondel {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("Preferred", &LayoutElement::Preferred);
    fields.Add("Minimum", &LayoutElement::Minimum);
    fields.Add("Flexible", &LayoutElement::Flexible);
    fields.Add("Ignore", &LayoutElement::Ignore);
}

}  // namespace Quondel
