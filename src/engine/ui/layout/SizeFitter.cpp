/*
 * Names the two switches that LayoutItem::Hugs consults, one per axis.
 */
#include "engine/ui/layout/SizeFitter.h"

namespace Quondel {

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("FitWidth", &SizeFitter::FitWidth);
    fields.Add("FitHeight", &SizeFitter::FitHeight);
}

}  // namespace Quondel
