/*
 * Keeps the loaded scenes as a list of root nodes, and loads and unloads them on request. Load and
 * Unload only queue; RunPendingLoads carries out the unloads first, then the loads in order. A
 * root without a name is not counted or listed as a loaded scene. Nodes kept across loads hang
 * from a root outside the list, so unloading passes them over until DestroyAll.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/EngineLocal.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"

namespace Quondel {
namespace {

constexpr float HeldProgress = 0.9f;

// Each scene hangs from a root node that bears its name and that nobody else sees.
struct SceneState {
    std::unique_ptr<Node> Kept;
    std::vector<std::unique_ptr<Node>> Roots;
    Ref<Node> Active;
    std::string Resident;
    std::vector<std::unique_ptr<SceneLoad>> Loads;
    std::vector<std::string> Unloads;
    Event<> BeforeFirstScene;
    Event<const std::string&> AfterLoad;
};

EngineLocal<SceneState> state;

std::string PathOf(std::string_view scene) {
    return "Scenes/" + std::string(scene);
}

}  // namespace

Ref<SceneLoad> Scenes::Load(std::string name, SceneLoad::Mode mode) {
    // Each load has its own allocation, so the returned reference still points at it when the list
    // grows or the load is queued again.
    SceneLoad& load = *state->Loads.emplace_back(std::make_unique<SceneLoad>());
    load.Name = std::move(name);
    load.How = mode;
    return load;
}

void Scenes::Unload(std::string name) {
    state->Unloads.push_back(std::move(name));
}

bool Scenes::Exists(std::string_view name) {
    return Resources::Exists<Template>(PathOf(name));
}

bool Scenes::IsLoaded(std::string_view name) {
    return std::ranges::any_of(state->Roots, [name](const auto& root) { return root->Name == name; });
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const Node& root : OwnedRange(state->Roots)) {
        if (!root.Name.empty()) names.push_back(root.Name);
    }
    return names;
}

void Scenes::CancelPendingLoads() {
    state->Loads.clear();
}

int Scenes::LoadedCount() {
    return static_cast<int>(std::ranges::count_if(state->Roots, [](const auto& root) { return !root->Name.empty(); }));
}

std::string Scenes::ActiveName() {
    return state->Active ? state->Active->Name : "";
}

void Scenes::SetResident(std::string name) {
    state->Resident = std::move(name);
}

void Scenes::KeepAcrossLoads(Node& node) {
    if (!state->Kept) state->Kept = NewRoot("");
    node.SetParent(state->Kept.get(), Node::Keep::WorldPose);
}

Event<>& Scenes::BeforeFirstScene() {
    return state->BeforeFirstScene;
}

Event<const std::string&>& Scenes::AfterLoad() {
    return state->AfterLoad;
}

void Scenes::ForEachTopNode(FunctionRef<void(Node&)> visit) {
    if (state->Kept) {
        for (Node& top : state->Kept->Children()) visit(top);
    }
    for (const Node& root : OwnedRange(state->Roots)) {
        for (Node& top : root.Children()) visit(top);
    }
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
    Ref<Node> found;
    ForEachTopNode([&](Node& top) {
        top.ForEachInTree([&](Node& node) {
            // The walk cannot be cut short, so the test for an earlier match keeps the first one.
            // Kept nodes are visited before those of the scenes.
            if (!found && node.Tag == tag && node.IsActiveInHierarchy()) found = node;
        });
    });
    return found;
}

Node& Scenes::ActiveRoot() {
    if (!state->Active) state->Active = state->Roots.emplace_back(NewRoot("")).get();
    return *state->Active;
}

std::unique_ptr<Node> Scenes::NewRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    root->isSceneRoot_ = true;
    root->UpdateActivity();
    return root;
}

void Scenes::RunPendingLoads() {
    // The list is taken out first, so a destroy hook may call Unload during the walk; that name
    // waits for the next call.
    for (const std::string& name : std::exchange(state->Unloads, {})) {
        UnloadWhere([&](const Node& root) { return root.Name == name; });
    }
    // What a new scene's hooks ask for waits another frame.
    for (std::unique_ptr<SceneLoad>& load : std::exchange(state->Loads, {})) {
        if (load->AllowActivation) {
            Activate(*load);
        } else {
            // A load that may not activate yet only has its template requested. It goes back into
            // the queue, and its permission is looked at again on the next call.
            Resources::TryLoad<Template>(PathOf(load->Name));
            load->Progress = HeldProgress;
            state->Loads.push_back(std::move(load));
        }
    }
}

void Scenes::Activate(const SceneLoad& load) {
    // The event is emptied before it fires, so a handler runs once, ahead of the first activation
    // after it was added.
    Log::Guard("before the first scene", [] { std::exchange(state->BeforeFirstScene, {}).Fire(); });
    // Comes before any unloading: if the template can't be loaded, the present scenes stay as they
    // are.
    const std::shared_ptr<Template> scene = Resources::Load<Template>(PathOf(load.Name));
    if (!scene) return;

    const bool replaces = load.How == SceneLoad::Mode::Replace;
    // With "Hud" as the resident, roots named "Level" and "Hud" leave only "Hud". A nameless root
    // goes even when no resident is set, as the two empty names would otherwise match.
    if (replaces) UnloadWhere([](const Node& root) { return root.Name.empty() || root.Name != state->Resident; });

    Node& root = *state->Roots.emplace_back(scene->Root().CopyTree());
    // Set before the activity update, so that nodes which the new scene's hooks make without a
    // parent land in this scene.
    if (replaces || !state->Active) state->Active = root;
    root.Name = load.Name;
    root.isSceneRoot_ = true;
    root.UpdateActivity();
    Log::Guard("after a scene load", [&] { state->AfterLoad.Fire(load.Name); });
}

void Scenes::UnloadWhere(FunctionRef<bool(const Node& root)> condition) {
    // By index: a destroy hook that makes a node can add a scene for it.
    for (std::size_t i = 0; i < state->Roots.size();) {
        if (!condition(*state->Roots[i])) {
            ++i;
            continue;
        }
        state->Roots[i]->DestroyImmediately();
        Scheduler::Get().Bury(std::move(state->Roots[i]));
        // The next root slides into this slot, so the index stays: removing B from A, B, C puts C
        // at 1. The size is read anew each time, so roots added by hooks are tested too.
        state->Roots.erase(state->Roots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Scenes::DestroyAll() {
    const auto all = [](const Node&) { return true; };
    UnloadWhere(all);
    // The kept nodes go last, after the scenes. Moving their root into the list lets the same
    // routine destroy it.
    if (state->Kept) state->Roots.push_back(std::move(state->Kept));
    UnloadWhere(all);
}

}  // namespace Quondel
