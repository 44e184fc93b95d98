/*
 * Turns an id into the pictures of one prize place, and hides the place when there is nothing to
 * show. Both Set methods look the id up in the workbook, switch their images by whether a row was
 * found, and return before touching any sprite if none was. A cell can be set again and again,
 * because each call renews both the images' state and the cell's own.
 */
#include "lobby/dialogs/shop/LotteryCells.h"

#include "app/AppContext.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void LotteryItemCell::Describe(Fields<LotteryItemCell>& fields) {
    fields.Add("Bg", &LotteryItemCell::bg_);
    fields.Add("Icon", &LotteryItemCell::icon_);
    fields.Add("Shine", &LotteryItemCell::shine_);
    fields.Add("Glow", &LotteryItemCell::glow_).Optional();
    fields.Add("GradeColors", &LotteryItemCell::gradeColors_);
}

void LotteryItemCell::Set(int itemId) {
    const auto weapon = itemId < 0 ? nullptr : Workbook().GameItemDirector().TryGetEquipItemInfoBaseConfig(itemId);
    for (const Ref<Image>& image : {bg_, icon_, shine_}) image->SetEnabled(weapon != nullptr);
    if (glow_) glow_->SetEnabled(weapon != nullptr);
    // An empty place leaves the row, glow and twinkles too, and the prizes close up in the middle.
    SetActive(weapon != nullptr);
    if (!weapon) return;
    GameResources& resources = *AppContext::Resources();
    bg_->Sprite = resources.GetEquipItemBgImage(weapon->Grade);
    icon_->Sprite = resources.GetEquipItemIconImage(weapon->ArrowId);
    shine_->Sprite = icon_->Sprite;
    const auto grade = static_cast<std::size_t>(ToNumber(weapon->Grade));
    // Grades beyond the list take its last colour: with four colours, grade 6 uses index 3. The
    // check for an empty list comes first, since size() - 1 would wrap around at zero.
    if (glow_ && !gradeColors_.empty()) glow_->Color = gradeColors_[std::min(grade, gradeColors_.size() - 1)];
}

void LotteryGhostCell::Describe(Fields<LotteryGhostCell>& fields) {
    fields.Add("Frame", &LotteryGhostCell::frame_);
    fields.Add("GetIcon", &LotteryGhostCell::icon_).Optional();
}

void LotteryGhostCell::Set(int ghost) {
    const auto config = ghost < 0 ? nullptr : Workbook().FindGhostConfig(ghost);
    frame_->SetEnabled(config != nullptr);
    if (icon_) icon_->SetEnabled(config != nullptr);
    SetActive(config != nullptr);
    if (!config) return;
    const auto collection = config->Collection();
    GameResources& resources = *AppContext::Resources();
    // A ghost without a collection gets the frame of grade C.
    frame_->Sprite = resources.GetGhostLockIcon(collection ? collection->Grade : GradePosition::C);
    // A cell without an icon shows the frame alone.
    if (icon_) icon_->Sprite = resources.GetGhostIcon(ghost);
}

}  // namespace Quondel
