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

bool IngameTutorialLogic::ExecTutorial(TutorialDefFlags type) {
    const Ref<PX::SceneLogic> scene = PX::SceneLogic::Current();
    const Ref<NetClientLogic> logic = LogicIfAny();
    if (!scene || !scene->PopupCanvas || !logic || !logic->HasGame()) return false;

    const auto config = Workbook().FindTutorialConfig(type);
    if (!config || logic->IsClearTutorial(type) || !logic->IsClearTutorial(config->ConditionFlags) || IsOpen(type)) {
        return false;
    }
    const auto source = Resources::TryLoad<Template>(GameResources::TutorialGuideTemplate(config->PrefabPath));
    if (!source || !source->Root().Get<IngameTutorialGuideBase>()) return false;

    const auto guide = source->Instantiate(LayerIn(scene->PopupCanvas->GetNode()))->Get<IngameTutorialGuideBase>();
    guides_.push_back(guide);
    guide->OnFire(config, *this);
    return true;
}

void IngameTutorialLogic::OnExitTutorial(IngameTutorialGuideBase& guide) {
    if (std::erase(guides_, Ref<IngameTutorialGuideBase>(guide)) == 0) Log::Error("Error OnExitTutorial");
}

void IngameTutorialLogic::OnFireMainViewVisible(bool visible) {
    if (!mainView_) return;
    mainView_->Alpha = visible ? 1 : 0;
    mainView_->BlocksPointer = visible;
    mainView_->Interactable = visible;
}

bool IngameTutorialLogic::IsOpen(TutorialDefFlags type) const {
    return std::ranges::any_of(guides_, [&](const auto& guide) { return guide && guide->Step() == type; });
}

Node& IngameTutorialLogic::LayerIn(Node& popupCanvas) {
    if (!mainView_) {
        const Ref<Node> layer = Node::Create("TutorialMainView", popupCanvas);
        layer->Stretch();
        mainView_ = layer->Add<CanvasGroup>();
    }
    return mainView_->GetNode();
}

}  // namespace Quondel
