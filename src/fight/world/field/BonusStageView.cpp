/*
 * Binds the backdrop canvas and the prizes' parent node to their field names.
 */
#include "fight/world/field/BonusStageView.h"

#include "engine/ui/Canvas.h"

namespace Quondel {

void BonusStageView::Describe(Fields<BonusStageView>& fields) {
    fields.Add("Backdrop", &BonusStageView::Backdrop);
    fields.Add("Prizes", &BonusStageView::Prizes);
}

}  // namespace Quondel
