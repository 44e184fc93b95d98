/*
 * Opens tutorial steps on demand and keeps the list of open guides together with the one canvas
 * layer that they share. A request passes through the checks on scene, saved game, row and
 * template, then the guide is created in the layer, listed and started. Guides leave the list one
 * by one as they report their exit, or all at once when the layer is dropped.
 */
#include "lobby/tutorial/IngameTutorialLogic.h"

#include <algorithm>

#include "app/SceneLogic.h"
#include "base/Log.h"
#include "config/resources/GameResources.h"
#include "engine/scene/Template.h"
#include "lobby/tutorial/IngameTutorialGuideBase.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {

IngameTutorialLogic& IngameTutorialLogic::CheckInit() {
    if (!isInitialized_) isInitialized_ = isActiveLogic_ = true;
    return *this;
}

bool IngameTutorialLogic::ExecTutorial(TutorialDefFlags type) {
    const Ref<PX::SceneLogic> scene = PX::SceneLogic::Current();
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!IsActiveLogic() || !scene || !scene->PopupCanvas || !logic || !logic->HasGame()) return false;

    const auto config = Workbook().FindTutorialConfig(type);
    // Both the step and its condition are read from the saved game: a step already cleared is
    // refused, and so is one whose ConditionFlags are not cleared yet.
    if (!config || logic->IsClearTutorial(type) || !logic->IsClearTutorial(config->ConditionFlags)) return false;
    const auto source = Resources::TryLoad<Template>(GameResources::TutorialGuideTemplate(config->PrefabPath));
    // Asking the template's root first means that a template without a guide is refused before
    // anything is added to the scene.
    if (!source || !source->Root().Get<IngameTutorialGuideBase>()) return false;

    const auto guide = source->Instantiate(LayerIn(scene->PopupCanvas->GetNode()))->Get<IngameTutorialGuideBase>();
    if (IsOpen(type)) {
        // A second copy of a step would clear it twice and start its follower twice.
        guide->SetActive(false);
        guide->GetNode().Destroy();
        Log::Error("ERROR LoadTutorial");
        return false;
    }
    // Listed before it starts, so that a guide reporting its exit from within OnFire is found in
    // the list.
    guides_.push_back(guide);
    guide->OnFire(config, *this);
    return true;
}

void IngameTutorialLogic::OnExitTutorial(IngameTutorialGuideBase& guide) {
    if (!IsActiveLogic()) return;
    if (std::erase(guides_, Ref<IngameTutorialGuideBase>(guide)) == 0) Log::Error("Error OnExitTutorial");
}

bool IngameTutorialLogic::Holds(const IngameTutorialGuideBase& guide) const {
    return std::ranges::any_of(guides_, [&](const auto& open) { return open.Get() == &guide; });
}

void IngameTutorialLogic::ForceKillAll() {
    if (!IsActiveLogic()) return;
    // Hiding has to come first, as SetLayerVisible does nothing once mainView_ is null.
    SetLayerVisible(false);
    mainView_ = nullptr;
    guides_.clear();
}

void IngameTutorialLogic::DoEndScene(std::string_view) {
    if (!IsActiveLogic()) return;
    mainView_ = nullptr;
    guides_.clear();
}

void IngameTutorialLogic::OnFireMainViewVisible(bool visible) {
    if (IsActiveLogic()) SetLayerVisible(visible);
}

void IngameTutorialLogic::SetLayerVisible(bool visible) {
    if (!mainView_) return;
    mainView_->Alpha = visible ? 1 : 0;
    mainView_->BlocksPointer = visible;
    mainView_->Interactable = visible;
}

bool IngameTutorialLogic::IsOpen(TutorialDefFlags type) const {
    // A guide that is closing answers None, so it no longer blocks its step from being opened
    // again.
    return std::ranges::any_of(guides_, [&](const auto& guide) { return guide && guide->Step() == type; });
}

Node& IngameTutorialLogic::LayerIn(Node& popupCanvas) {
    // The canvas passed in counts only when no layer is held, which is why the layer must be let
    // go of when its scene ends.
    if (!mainView_) {
        const Ref<Node> layer = Node::Create("TutorialMainView", popupCanvas);
        layer->Stretch();
        mainView_ = layer->Add<CanvasGroup>();
    }
    return mainView_->GetNode();
}

}  // namespace Quondel
