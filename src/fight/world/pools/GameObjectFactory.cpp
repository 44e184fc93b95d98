/*
 * Lends out copies of templates from one pool per path and takes them back for reuse. Creating or
 * preallocating makes a missing pool, while freeing only looks one up. A pool clones its template
 * only when no usable spare is left.
 */
#include "fight/world/pools/GameObjectFactory.h"

#include "base/Log.h"

namespace Quondel {

GameObjectFactoryWithPrefab::GameObjectFactoryWithPrefab(std::string_view path)
    : name_(path), loaded_(Resources::TryLoad<Template>(path)) {
    if (loaded_) {
        prefab_ = loaded_->Root();
    } else {
        Log::Error("<color=red>Failed Load prefab : {0} </color>", path);
    }
}

Ref<Node> GameObjectFactoryWithPrefab::Create() {
    // Free stores no null, but a stored reference may have become null since; such entries are
    // dropped and the next one is tried.
    while (spare_.Count() > 0) {
        if (const Ref<Node> copy = spare_.Pop()) return copy;
    }
    return NewCopy();
}

void GameObjectFactoryWithPrefab::Free(Ref<Node> copy) {
    if (!copy) return;
    copy->SetActive(false);
    spare_.Add(copy);
}

void GameObjectFactoryWithPrefab::Alloc(int count) {
    // Without a template NewCopy gives null, which Free ignores, so the pool stays empty.
    for (int i = 0; i < count; ++i) Free(NewCopy());
}

Ref<Node> GameObjectFactoryWithPrefab::NewCopy() const {
    if (!prefab_) return nullptr;
    const Ref<Node> copy = prefab_->Clone();
    copy->Name = name_;
    return copy;
}

Ref<Node> GameObjectFactory::CreateObject(std::string_view path) {
    GameObjectFactoryWithPrefab* pool = GetFactory(path, true);
    return pool ? pool->Create() : nullptr;
}

void GameObjectFactory::FreeObject(std::string_view path, Node& node) {
    if (GameObjectFactoryWithPrefab* pool = GetFactory(path, false)) return pool->Free(node);
    Log::Info("WorldObjectFactory.Destroy.. {0}", node.Name);
    node.Destroy();
}

void GameObjectFactory::PreAllocObject(std::string_view path, int count) {
    if (GameObjectFactoryWithPrefab* pool = GetFactory(path, true)) pool->Alloc(count);
}

GameObjectFactoryWithPrefab* GameObjectFactory::GetFactory(std::string_view path, bool create) {
    if (path.empty()) return nullptr;
    if (const auto found = pools_.find(path); found != pools_.end()) return &found->second;
    // A pool whose template failed to load is kept too, so later calls do not load it again. The
    // returned pointer survives later insertions, because unordered_map does not move its
    // elements.
    return create ? &pools_.try_emplace(std::string(path), path).first->second : nullptr;
}

GameObjectFactoryWithPrefab* GameObjectFactory::CreateFactory(std::string_view name, const Node& prefab) {
    const auto [pool, isNew] = pools_.try_emplace(std::string(name), name, prefab);
    return isNew ? &pool->second : nullptr;
}

}  // namespace Quondel
