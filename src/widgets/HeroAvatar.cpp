/*
 * Dresses a skeleton renderer as the active hero. Control runs from OnUpdateHeroChar, which sets
 * the skeleton, through OnUpdateHeroInfo, which reads the worn costume, to SetSkin; a costume
 * change or a preview joins further down that path. SetSkin has no guard for a missing renderer
 * and relies on its callers having asked IsVaild.
 */
#include "widgets/HeroAvatar.h"

#include "app/AppContext.h"
#include "base/Log.h"
#include "config/resources/GameResources.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/scene/Template.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

void HeroAvatar::Describe(Fields<HeroAvatar>& fields) {
    fields.Add("HeroGraphic", &HeroAvatar::HeroGraphic);
    fields.Add("DefaultAnimationName", &HeroAvatar::DefaultAnimationName);
}

// The order counts: the context must exist before Logic() is asked, and the logic must be active
// before the hero is looked up.
bool HeroAvatar::IsVaild() const {
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic()) return false;
    // A missing hero is logged once, when the game is taken up, rather than at every view of the avatar.
    if (!Logic().FindUserActiveHeroChar()) return false;
    if (!HeroGraphic) {
        Log::Error("HeroGraphicController : Hero Graphic is null!");
        return false;
    }
    return true;
}

void HeroAvatar::WhenCreated() {
    // Subscribes only if the avatar is valid at creation. Otherwise refreshes come from
    // WhenEnabled and direct calls.
    if (!IsVaild()) return;
    Logic().OnUpdateUserChangeHero().Add({this, &HeroAvatar::OnUpdateHeroChar});
    Logic().OnUpdateUserCostumeInfo().Add({this, &HeroAvatar::OnUpdateHeroInfo});
}

void HeroAvatar::OnUpdateHeroChar() {
    if (!IsVaild()) return;
    if (auto skeleton = GameResources::GetHeroSkeletonAsset(Logic().ActiveHeroNumber(), true)) {
        HeroGraphic->SetData(std::move(skeleton));
    }
    // The costume follows the skeleton, because SetSkin checks the skin's name against the data
    // set above.
    OnUpdateHeroInfo();
}

void HeroAvatar::OnUpdateHeroInfo() {
    if (IsVaild()) SetSkin(Logic().FindUserActiveHeroChar()->Costume);
}

// Touches only the renderer, not the player's record, so the next OnUpdateHeroInfo puts the worn
// costume back.
void HeroAvatar::OnExecuteSetVirtualSkin(int costumeIndex) {
    if (IsVaild()) SetSkin(costumeIndex);
}

void HeroAvatar::SetSkin(int costumeIndex) {
    const auto costume = Workbook().GameItemDirector().FindCostumeItemConfig(costumeIndex);
    if (!costume) return Log::Error("Costume Id Invaild");
    // A skin that is already on is left alone, so refreshing the view does not restart its
    // animation.
    if (HeroGraphic->SkinName() == costume->SkinName) return;
    if (!HeroGraphic->HasSkin(costume->SkinName)) {
        return Log::Error("Costume SkinName Invaild - Costume Id : {0}", costumeIndex);
    }
    HeroGraphic->SetSkin(costume->SkinName);
    HeroGraphic->Play(DefaultAnimationName);
}

void HeroAnimationController::SetVisibleState(bool visible) {
    HeroGraphic->SetActive(visible);
    HeroGraphic->SetEnabled(visible);
}

Ref<HeroGraphicController> HeroGraphicController::OnLoadHeroGraphicController(Node& parent, int heroNumber) {
    const auto figure = Resources::TryLoad<Template>(GameResources::HeroFigureTemplate(heroNumber));
    if (!figure) return nullptr;
    const Ref<Node> node = figure->Instantiate(parent);
    node->ResetPose();
    return node->Get<HeroGraphicController>();
}

}  // namespace Quondel
