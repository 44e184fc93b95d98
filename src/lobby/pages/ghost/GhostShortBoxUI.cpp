/*
 * Draws one ghost of a collection card. TryInit sets what depends on the ghost alone: skeleton,
 * offset and grade background. OnUpdateView sets what depends on the player: whether the ghost is
 * owned, and how many copies there are against the price.
 */
#include "lobby/pages/ghost/GhostShortBoxUI.h"

#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Text.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void GhostShortBoxUI::Describe(Fields<GhostShortBoxUI>& fields) {
    fields.Add("GhostName", &GhostShortBoxUI::ghostName_);
    fields.Add("GhostCount", &GhostShortBoxUI::ghostCount_);
    fields.Add("CountView", &GhostShortBoxUI::countView_);
    fields.Add("RankBgObj", &GhostShortBoxUI::rankBgObj_);
    fields.Add("GhostGrahpic", &GhostShortBoxUI::ghostGrahpic_);
    fields.Add("LockIcon", &GhostShortBoxUI::lockIcon_);
}

void GhostShortBoxUI::WhenCreated() {
    // Kept once, so that TryInit can add each ghost's offset to the same point. With a rest of (0,
    // 10) and an offset of (5, -3) the figure stands at (5, 7), however often the cell is set up.
    figureRest_ = ghostGrahpic_->GetNode().AnchoredPosition();
}

void GhostShortBoxUI::TryInit(std::shared_ptr<const GhostConfig> ghost) {
    ghost_ = std::move(ghost);
    // All go off first, since a ghost without a collection never reaches ShowGrade and would keep
    // the former colour.
    for (const Ref<Node>& background : rankBgObj_) background->SetActive(false);
    if (!ghost_) return;

    // Without its own skeleton the ghost keeps the template's.
    if (const auto skeleton = GameResources::LoadSDGhostSkeletonDataAsset(ghost_->ResNumber)) {
        ghostGrahpic_->SetData(skeleton);
        ghostGrahpic_->Play("idle");
        ghostGrahpic_->SetEnabled(true);
        ghostGrahpic_->GetNode().SetAnchoredPosition(figureRest_ + Vec2(ghost_->OffsetX, ghost_->OffsetY));
    }
    if (const auto collection = ghost_->Collection()) ShowGrade(collection->Grade);
}

void GhostShortBoxUI::ShowGrade(GradePosition grade) {
    using enum GradePosition;
    const GradePosition shown[] = {C, B, A, S};
    // Bounded by both lists, so a shorter list of backgrounds is not overrun. Grade B lights index
    // 1 and darkens the others.
    for (std::size_t index = 0; index < rankBgObj_.size() && index < std::size(shown); ++index) {
        rankBgObj_[index]->SetActive(shown[index] == grade);
    }
}

void GhostShortBoxUI::OnUpdateView(int levelCost) {
    if (!ghost_) return;
    ghostName_->Value = ghost_->Name();

    const auto owned = Logic().FindUserGhostChar(ghost_->UniqueNumber);
    // A time scale of 0 freezes the pose, and black turns the figure into a silhouette.
    ghostGrahpic_->TimeScale = owned ? 1 : 0;
    ghostGrahpic_->Color = owned ? Color::White() : Color::Black();
    lockIcon_->SetActive(!owned);
    countView_->SetActive(owned != nullptr);
    if (!owned) return;

    if (levelCost <= 0) {
        // Both 0 and the card's -1 end here. Otherwise, at a price of 20, 5 copies read "5/20" in
        // the plain colour, and 20 copies or more have their count coloured.
        ghostCount_->Value = "Max";
    } else if (owned->Count < levelCost) {
        ghostCount_->Value = Format("{0:N0}/{1:N0}", owned->Count, levelCost);
    } else {
        ghostCount_->Value = Format("<color=#00ffff>{0:N0}</color>/{1:N0}", owned->Count, levelCost);
    }
}

void GhostShortBoxUI::OnSetGhostGraphicVisible(bool visible) {
    if (ghostGrahpic_) ghostGrahpic_->SetEnabled(visible);
}

}  // namespace Quondel
