#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace Quondel {

/// The physics step, for the engine's own use.
///
/// A step takes a snapshot of all shapes. For each pair of layers it puts the smaller side in a tree and lets the
/// larger side query it, so thousands of bullets cost one short query each and no upkeep. Bodies then make their
/// moves, and the pairs that merely overlap are reported last, in the order of their colliders' ids.
class ContactFinder {
public:
    ContactFinder();
    ~ContactFinder();

    static ContactFinder& Get();

    void Pair(Layer a, Layer b);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body) { bodies_.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies_, &body); }
    std::span<Collider* const> Colliders() const { return colliders_; }

    void Step();
    /// Runs `draw` with every body standing where it is at this moment between two steps.
    void WithSmoothedBodies(FunctionRef<void()> draw);

private:
    /// A collider in one of its lives.
    struct Party {
        Ref<Collider> Part;
        int Id;

        bool IsCurrent() const { return Part && Part->id_ == Id; }
    };

    struct Entry {
        Party Who;
        Shape Form;
        /// Covers the whole path of a body that moves.
        Rect Bounds;
        /// Null unless it moves in this step.
        Body* Mover;
    };

    /// Two entries that may touch. A moving one comes first.
    struct Candidate {
        const Entry* First;
        const Entry* Second;
    };

    struct Impact : Candidate {
        Touch At;
    };

    struct OpenContact {
        std::uint64_t Key;
        Party First;
        Party Second;
        bool IsTrigger;
        std::int64_t LastStep;
    };

    enum class Phase { Enter, Stay, Exit };

    void TakeSnapshot();
    void FindCandidates(const std::vector<Entry>& few, const std::vector<Entry>& many);
    void MoveBodies();
    void Move(Body& body);
    /// False when a handler ended or replaced the move.
    bool Travel(Body& body, Vec2 origin, Vec2 destination);
    void FindCandidatesAlong(const Body& body, Vec2 startShift, Vec2 endShift);

    void Report(const Candidate& pair, const Touch& touch);
    void Close(std::size_t index);
    void CloseWhere(FunctionRef<bool(const OpenContact&)> condition);
    std::size_t PlaceOf(std::uint64_t key) const;
    static void Notify(const OpenContact& contact, Phase phase, const Touch& touch);
    static IContactListener* ListenerIn(Component& component);

    std::array<std::uint32_t, Layer::Capacity> pairs_{};
    std::vector<Collider*> colliders_;
    /// The nodes of the colliders, in the same order, so that a step asks for both at once.
    std::vector<Node*> nodes_;
    std::vector<Body*> bodies_;
    /// In the order of their keys.
    std::vector<OpenContact> contacts_;
    int lastId_ = 0;
    std::int64_t step_ = 0;

    // Scratch of one step, kept so that a step allocates nothing.
    std::array<std::vector<Entry>, Layer::Capacity> layers_;
    std::unique_ptr<b2DynamicTree> tree_;
    std::vector<int> proxies_;
    std::vector<Candidate> still_;
    std::vector<Candidate> swept_;
    std::vector<Candidate> path_;
    std::vector<Impact> impacts_;
    std::vector<Body*> movers_;
};

}  // namespace Quondel
