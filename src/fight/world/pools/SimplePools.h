#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/containers/ObjectCache.h"

// Small pools for copies of a node that stands in the scene. Each hands out what was freed last, and resets nothing.

namespace Quondel {

/// A free list for each key.
template <class Key, class T>
class ObjectCacheDictionary {
public:
    void Add(const Key& key, T object) { caches_[key].Add(std::move(object)); }
    void Clear() { caches_.Clear(); }

    /// Null when there is none.
    T Pop(const Key& key) {
        ObjectCache<T>* cache = caches_.Find(key);
        return cache ? cache->Pop() : T();
    }

    template <class Function>
    void ForEachValues(Function&& action) const {
        for (const auto& [key, cache] : caches_) cache.ForEachValues(action);
    }

private:
    OrderedMap<Key, ObjectCache<T>> caches_;
};

/// Copies of a component's node, made beside it and in its pose.
template <class T>
class ObjectCacheWithComponentPrefab {
public:
    ObjectCacheWithComponentPrefab() = default;
    explicit ObjectCacheWithComponentPrefab(T& prefab) { TryInit(prefab); }

    /// Hides the original.
    void TryInit(T& prefab) {
        prefab_ = prefab;
        prefab.SetActive(false);
    }

    void Free(T& copy) { spare_.Add(copy); }

    Ref<T> Pop(bool activate) {
        Ref<T> copy = spare_.Pop();
        if (!copy) copy = prefab_->GetNode().Clone(prefab_->GetNode().Parent())->template GetOrAdd<T>();
        if (activate) copy->SetActive(true);
        return copy;
    }

    template <class Function>
    void ForEachValues(Function&& action) const {
        spare_.ForEachValues(action);
    }

private:
    Ref<T> prefab_;
    ObjectCache<Ref<T>> spare_;
};

/// Copies of a component's node under a parent of the caller's choosing, some of them made ahead.
template <class T>
class SimpleObjectPool {
public:
    /// Only the first call counts.
    void TryInit(T& prefab, int initialSize, Ref<Node> parent) {
        if (std::exchange(isInitialized_, true)) return;
        prefab_ = prefab;
        initialSize_ = initialSize;
        parent_ = parent;
        for (int i = 0; i < initialSize; ++i) OnFree(*CreateInstance());
    }

    bool IsInitialized() const { return isInitialized_; }
    Ref<T> Prefab() const { return prefab_; }
    int InitialSize() const { return initialSize_; }
    Ref<Node> Parent() const { return parent_; }

    /// Where the original stands in the world. Null before TryInit.
    Ref<T> CreateInstance() const {
        if (!isInitialized_) return nullptr;
        const Node& original = prefab_->GetNode();
        const Ref<Node> copy = original.Clone(parent_);
        copy->SetPosition(original.Position());
        copy->SetRotation(original.Rotation());
        return copy->GetOrAdd<T>();
    }

    /// Active, and under the parent.
    Ref<T> Pop() {
        Ref<T> copy = spare_.Pop();
        if (!copy) copy = CreateInstance();
        if (!copy) return nullptr;
        copy->GetNode().SetParent(parent_);
        copy->SetActive(true);
        return copy;
    }

    void OnFree(T& copy) {
        copy.SetActive(false);
        spare_.Add(copy);
    }

private:
    Ref<T> prefab_;
    Ref<Node> parent_;
    int initialSize_ = 0;
    bool isInitialized_ = false;
    ObjectCache<Ref<T>> spare_;
};

/// A pool as its copies see it.
class ISimpleComponentPoolContext {
public:
    virtual void OnFree(Node& copy) = 0;

protected:
    virtual ~ISimpleComponentPoolContext() = default;
};

/// Lets a copy remember the pool that it goes back to.
class SimpleComponentPoolObject final : public Component {
public:
    Ref<ISimpleComponentPoolContext> Context;
};

/// A pool that a template sets up. Its copies stand beside the original.
class SimpleObjectPoolLogic final : public Component, public ISimpleComponentPoolContext {
public:
    static void Describe(Fields<SimpleObjectPoolLogic>& fields) {
        fields.Add("Prefab", &SimpleObjectPoolLogic::Prefab);
        fields.Add("InitialSize", &SimpleObjectPoolLogic::InitialSize);
    }

    Ref<Node> Prefab;
    int InitialSize = 0;

    Ref<Node> CreateInstance() const { return Prefab->Clone(Prefab->Parent()); }

    /// Active.
    Ref<Node> Pop() {
        Ref<Node> copy = spare_.Pop();
        if (!copy) copy = CreateInstance();
        copy->SetParent(Prefab->Parent());
        copy->SetActive(true);
        return copy;
    }

    void OnFree(Node& copy) override {
        copy.SetActive(false);
        spare_.Add(copy);
    }

private:
    void WhenStarted() override {
        for (int i = 0; i < InitialSize; ++i) OnFree(*CreateInstance());
    }

    ObjectCache<Ref<Node>> spare_;
};

}  // namespace Quondel
