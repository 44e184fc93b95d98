#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Node.h"

namespace Quondel {

/// A scene that has been asked for. A Ref to it reads as null once the scene is in.
struct SceneLoad : Tracked {
    enum class Mode { Replace, Add };

    std::string Name;
    Mode How = Mode::Replace;
    /// While false, the load waits at progress 0.9.
    bool AllowActivation = true;
    float Progress = 0;
};

/// The loaded scenes. The scene "Main" is the template "Scenes/Main", whose root's children are its top nodes.
/// Loads and unloads wait for the start of the next frame.
class Scenes {
public:
    static Ref<SceneLoad> Load(std::string name, SceneLoad::Mode mode = SceneLoad::Mode::Replace);
    static void Unload(std::string name);
    static bool Exists(std::string_view name);
    static bool IsLoaded(std::string_view name);
    /// In the order they came in.
    static std::vector<std::string> LoadedNames();
    /// Forgets every load that has not come in yet, also one held back. Their Refs read as null.
    static void CancelPendingLoads();
    /// How many scenes are in, counting one that was added on top of another.
    static int LoadedCount();
    /// The scene that takes new top nodes: the one that came in with the last replacing load.
    static std::string ActiveName();

    /// Names the one scene that replacing loads leave in place. Empty for none.
    static void SetResident(std::string name);
    /// Moves a node out of its scene to where no load touches it.
    static void KeepAcrossLoads(Node& node);

    static Event<>& BeforeFirstScene();
    /// Fired with the scene's name, after its create hooks and before its start hooks.
    static Event<const std::string&>& AfterLoad();

    /// Every node without a parent: the kept ones first, then scene by scene.
    static void ForEachTopNode(FunctionRef<void(Node&)> visit);
    /// The first active node with that tag.
    static Ref<Node> FindWithTag(std::string_view tag);
    /// Inactive ones too. This walks everything, so keep what it finds.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> matches;
        ForEachTopNode([&](Node& top) { top.ForEachInTree([&](Node& node) { node.Collect(matches); }); });
        return matches;
    }

private:
    friend class Engine;
    friend class Node;

    static Node& ActiveRoot();
    static std::unique_ptr<Node> NewRoot(std::string name);
    static void RunPendingLoads();
    static void Activate(const SceneLoad& load);
    static void UnloadWhere(FunctionRef<bool(const Node& root)> condition);
    static void DestroyAll();
};

}  // namespace Quondel
