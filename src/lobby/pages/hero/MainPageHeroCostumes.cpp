// The costumes of the hero page, and trying them on the figure.

#include <algorithm>

#include "app/AppContext.h"
#include "lobby/pages/hero/HeroCostumeItemBoxUi.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/HeroAvatar.h"

namespace Quondel {

void MainPageHeroView::RebuildCostumeList() {
    costumeItemBoxUiLists_.DoCleanup();
    auto costumes = Workbook().GameItemDirector().HeroCostumeItemConfigs;
    std::ranges::stable_sort(costumes, {}, [](const auto& costume) { return ToNumber(costume->Grade); });
    for (const auto& costume : costumes) costumeItemBoxUiLists_.Pop()->Create(costume->Index, *this);
}

// Each wearable costume moves to the top as it is reached, so they stand in the reverse of the list's order.
void MainPageHeroView::OnUpdateCostumeView() {
    if (!IsAlive()) return;
    costumeItemBoxUiLists_.ForEach([](HeroCostumeItemBoxUi& cell) {
        if (cell.IsCostumeActivated()) cell.GetNode().SetSiblingIndex(0);
        cell.OnUpdateView();
    });
}

void MainPageHeroView::OnPreviewEquipHeroCostume(const HeroCostumeItemConfig& costume) {
    if (!heroAnim_) return;
    OnUpdateCostumeView();
    heroAnim_->OnExecuteSetVirtualSkin(costume.Index);
}

void MainPageHeroView::OnPreviewOffEquipHeroCostume() {
    if (!heroAnim_) return;
    OnUpdateCostumeView();
    heroAnim_->OnUpdateView();
}

}  // namespace Quondel
