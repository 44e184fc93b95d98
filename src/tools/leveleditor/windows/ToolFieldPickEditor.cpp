#include "tools/leveleditor/windows/ToolFieldPickEditor.h"

#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "framework/ui/UIExtensions.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {
namespace {

// Where the copies stand: on a layer of their own, which meets nothing and which the preview's picking ignores.
constexpr std::string_view CopyLayer = "DevToolUI";

/// Lets everything that the copy draws take its turn among the window's graphics, so that a window in front covers
/// it and the scroll view clips it. A sorting layer of its own would lift it above every window.
/// Its colliders are switched off too: a picture takes no part in the contacts of a game that runs beside the tool.
void DrawInWindow(Node& copy) {
    for (const Ref<Renderer>& renderer : copy.GetAllInTree<Renderer>()) renderer->SortingLayer.clear();
    for (const Ref<Collider>& collider : copy.GetAllInTree<Collider>()) collider->SetEnabled(false);
}

void SetUpMonster(Node& copy) {
    DrawInWindow(copy);
    const Ref<FightMonsterCharObject> monster = copy.Get<FightMonsterCharObject>();
    if (!monster) return;
    monster->SetAniamtion("idle", true, 1);
    monster->SetEnabled(false);  // a picture, not a monster
}

void SetUpObstacle(Node& copy) {
    DrawInWindow(copy);
}

constexpr ToolFieldPickKind Monsters{.Folder = "Fight/Monster", .Scale = 90, .SetUp = SetUpMonster};
constexpr ToolFieldPickKind Obstacles{.Folder = "Fight/Obstacle", .Scale = 50, .SetUp = SetUpObstacle};

}  // namespace

void ToolFieldPickCell::Describe(Fields<ToolFieldPickCell>& fields) {
    fields.Add("CharView", &ToolFieldPickCell::CharView);
    fields.Add("Button", &ToolFieldPickCell::Button);
    fields.Add("Label", &ToolFieldPickCell::Label).Optional();
}

void ToolFieldPickEditor::Describe(Fields<ToolFieldPickEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("ScrollRect", &ToolFieldPickEditor::ScrollRect);
    fields.Add("BoxUIPrefab", &ToolFieldPickEditor::BoxUIPrefab);
}

ToolFieldMonsterPickEditor::ToolFieldMonsterPickEditor() : ToolFieldPickEditor(Monsters) {}

ToolFieldObstaclePickEditor::ToolFieldObstaclePickEditor() : ToolFieldPickEditor(Obstacles) {}

void ToolFieldPickEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
    cells_.TryInit(BoxUIPrefab);
}

void ToolFieldPickEditor::InternalSelectAction(const std::string& name) {
    // Copied: the receiver may close this window, which forgets the callback.
    if (const Callback select = SelectedCallback) select(name, *this);
}

void ToolFieldPickEditor::InternalOnIsInitialized() {
    if (std::exchange(isInitialized_, true)) return;
    cells_.DoCleanup();
    const std::string folder = std::string(kind_.Folder) + "/";
    for (const std::string& path : Resources::List<Template>(kind_.Folder)) {
        const std::string name = path.substr(folder.size());
        if (!path.starts_with(folder) || name.find('/') != std::string::npos) continue;
        const auto prefab = Resources::TryLoad<Template>(path);
        if (!prefab) continue;

        const Ref<ToolFieldPickCell> cell = cells_.Pop();
        cell->GetNode().Name = name;
        if (cell->Label) cell->Label->Value = name;
        for (Node& old : cell->CharView->Children()) old.Destroy();
        const Ref<Node> copy = prefab->Instantiate(cell->CharView);
        copy->Name = name;
        copy->ForEachInTree([](Node& node) { node.Layer = Layer(CopyLayer); });
        copy->SetLocalScale(kind_.Scale);
        copy->SetLocalPosition(Vec3(0));
        copy->SetActive(true);
        kind_.SetUp(*copy);
        cell->Button->Action = {this, [this, name] { InternalSelectAction(name); }};
    }
    PX::UI::UIExtensions::CalculateLayoutHeightFromLayout(*ScrollRect->Content);
}

}  // namespace Quondel
