/*
 * Finds which colliders touch in a step, moves bodies along their requested paths, and tells
 * listeners when a contact begins, lasts or ends. Step drives it: a snapshot fills one list of
 * entries per layer, paired layers yield candidates that point into those lists, and moving pairs
 * are swept before resting ones are tested. Touches go through Report, which compares them with
 * the sorted open contacts and the step counter to choose the phase. Handlers run in the middle of
 * this work, so ids are checked again before a pair is reported.
 */
#include "engine/physics/ContactFinder.h"

#include <algorithm>
#include <limits>

#include <box2d/b2_dynamic_tree.h>

#include "base/Prefetch.h"
#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"
#include "engine/scene/Scheduler.h"

namespace Quondel {
namespace {

/// How often handlers may replace one body's path in one step. A body that is boxed in then waits for the next step.
constexpr int MaxRedirections = 8;
/// Shapes this close already touch.
constexpr float Skin = 0.02f;
/// Room for a busy fight from the start.
constexpr std::size_t UsualCount = 2048;

EngineLocal<ContactFinder> finder;

// The key is the same whichever way round the pair comes: ids 7 and 3 give 3 in the high half and
// 7 in the low, so contacts sort by their smaller id first.
std::uint64_t KeyOf(int a, int b) {
    return static_cast<std::uint64_t>(std::min(a, b)) << 32 | static_cast<std::uint64_t>(std::max(a, b));
}

/// What a shape covers on its way between two offsets.
Rect SweptBounds(const Shape& shape, Vec2 from, Vec2 to) {
    const Rect bounds = shape.Bounds();
    // Taking the lesser and the greater offset on each axis lets the path run either way: x from 0
    // to 1 with a path of -3 covers -3.02 to 1.02.
    return {bounds.Min + glm::min(from, to) - Skin, bounds.Max + glm::max(from, to) + Skin};
}

b2AABB ToBox2d(const Rect& rect) {
    return {{rect.Min.x, rect.Min.y}, {rect.Max.x, rect.Max.y}};
}

template <class Visitor>
struct TreeQuery {
    Visitor Visit;

    bool QueryCallback(int proxy) {
        Visit(proxy);
        return true;
    }
};

template <class Visitor>
TreeQuery(Visitor) -> TreeQuery<Visitor>;

}  // namespace

ContactFinder::ContactFinder() : tree_(std::make_unique<b2DynamicTree>()) {
    contacts_.reserve(UsualCount);
    impacts_.reserve(UsualCount);
    for (std::vector<Candidate>* list : {&still_, &swept_, &path_}) list->reserve(UsualCount);
}

ContactFinder::~ContactFinder() = default;

ContactFinder& ContactFinder::Get() {
    return *finder;
}

void ContactFinder::Pair(Layer a, Layer b) {
    pairs_[a.Index()] |= b.Bit();
    pairs_[b.Index()] |= a.Bit();
}

void ContactFinder::Add(Collider& collider) {
    collider.id_ = ++lastId_;
    collider.slot_ = colliders_.size();
    colliders_.push_back(&collider);
    nodes_.push_back(&collider.GetNode());
}

void ContactFinder::Remove(Collider& collider) {
    // Ids given out start at 1, so 0 makes any Party that holds the old id stale. The last
    // collider then fills the gap in both lists and must learn its new slot: of five colliders,
    // removing slot 1 moves slot 4 there.
    collider.id_ = 0;
    colliders_.back()->slot_ = collider.slot_;
    colliders_[collider.slot_] = colliders_.back();
    nodes_[collider.slot_] = nodes_.back();
    colliders_.pop_back();
    nodes_.pop_back();
}

void ContactFinder::Step() {
    ++step_;
    CloseWhere([](const OpenContact& contact) { return !contact.First.IsCurrent() || !contact.Second.IsCurrent(); });

    TakeSnapshot();
    for (int a = 0; a < Layer::Capacity; ++a) {
        // Since b stays below a, a pair of layers is searched once and no layer is searched
        // against itself.
        for (int b = 0; b < a && pairs_[a] != 0; ++b) {
            if (!(pairs_[a] >> b & 1)) continue;
            const bool firstIsSmaller = layers_[a].size() < layers_[b].size();
            FindCandidates(layers_[firstIsSmaller ? a : b], layers_[firstIsSmaller ? b : a]);
        }
    }

    MoveBodies();
    // Sorting by key frees the order of the reports from the layout of the tree.
    std::ranges::sort(still_, {}, [](const Candidate& pair) { return KeyOf(pair.First->Who.Id, pair.Second->Who.Id); });
    for (const Candidate& pair : still_) {
        if (const std::optional<Touch> touch = Overlap(pair.First->Form, pair.Second->Form)) Report(pair, *touch);
    }
    // Report stamps the contacts it sees with this step, so an older stamp means the pair was not
    // found again.
    CloseWhere([this](const OpenContact& contact) { return contact.LastStep != step_; });
}

void ContactFinder::TakeSnapshot() {
    still_.clear();
    swept_.clear();
    for (std::vector<Entry>& layer : layers_) layer.clear();

    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // Of each collider, its own line and its node's first: both addresses are in the lists.
        if (const std::size_t ahead = i + PrefetchDistance; ahead < colliders_.size()) {
            Prefetch(colliders_[ahead]->IsTrigger, CacheLine);
            Prefetch(*nodes_[ahead], CacheLine);
        }
        Collider* collider = colliders_[i];
        const Node& node = *nodes_[i];
        const int layer = node.Layer.Index();
        Body* body = collider->body_.Get();
        if (pairs_[layer] == 0 || (body && !body->IsLive())) continue;
        const Shape shape = collider->ShapeIn(node.ToWorld());
        if (shape.IsDegenerate()) continue;

        Body* mover = body && body->destination_ ? body : nullptr;
        const Vec2 path = mover ? *mover->destination_ - Vec2(mover->GetNode().Position()) : Vec2();
        // Candidates point at these entries, so the lists must not grow once the search begins;
        // they stay as they are until the next snapshot.
        layers_[layer].push_back({{collider, collider->id_}, shape, SweptBounds(shape, {}, path), mover});
    }
}

void ContactFinder::FindCandidates(const std::vector<Entry>& few, const std::vector<Entry>& many) {
    if (few.empty()) return;
    for (const Entry& entry : few) {
        proxies_.push_back(tree_->CreateProxy(ToBox2d(entry.Bounds), const_cast<Entry*>(&entry)));
    }
    for (const Entry& entry : many) {
        TreeQuery query{[&](int proxy) {
            const Entry& other = *static_cast<const Entry*>(tree_->GetUserData(proxy));
            // The tree keeps its boxes a little larger than asked, so a hit is tested again
            // against the true bounds.
            if (!entry.Bounds.Overlaps(other.Bounds)) return;
            // Two movers give two candidates, one for each path, and each is swept against the
            // place where the other stood in the snapshot.
            if (entry.Mover) swept_.push_back({&entry, &other});
            if (other.Mover) swept_.push_back({&other, &entry});
            if (!entry.Mover && !other.Mover) still_.push_back({&entry, &other});
        }};
        tree_->Query(&query, ToBox2d(entry.Bounds));
    }
    // The tree must be empty before the next pair of layers, or their queries would also hit these
    // entries.
    for (const int proxy : proxies_) tree_->DestroyProxy(proxy);
    proxies_.clear();
}

void ContactFinder::MoveBodies() {
    movers_.clear();
    for (Body* body : bodies_) {
        // A body that stays put ends with from_ equal to to_, which WithSmoothedBodies skips.
        // Movers are gathered before any moves, since a handler that adds or removes a body
        // changes the list walked here.
        body->from_ = body->to_;
        if (body->destination_) movers_.push_back(body);
    }
    for (Body* body : movers_) Move(*body);
}

void ContactFinder::Move(Body& body) {
    Node& node = body.GetNode();
    const Vec2 origin = node.Position();
    body.from_ = node.AnchoredPosition();

    path_.clear();
    std::ranges::copy_if(swept_, std::back_inserter(path_),
                         [&](const Candidate& c) { return c.First->Mover == &body; });
    // Leg 0 is the requested path and later legs are set by handlers, so a body makes at most
    // nine. The destination is taken out first, so that one found afterwards must be new.
    for (int leg = 0; body.destination_ && leg <= MaxRedirections; ++leg) {
        const Vec2 destination = *std::exchange(body.destination_, std::nullopt);
        // Entries keep their shapes from the snapshot, so both ends of the leg are given as
        // offsets from the origin.
        if (leg > 0) FindCandidatesAlong(body, Vec2(node.Position()) - origin, destination - origin);
        if (Travel(body, origin, destination)) node.SetPosition(destination);
    }
    body.destination_.reset();
    body.to_ = node.AnchoredPosition();
}

bool ContactFinder::Travel(Body& body, Vec2 origin, Vec2 destination) {
    Node& node = body.GetNode();
    const Vec2 start = node.Position();
    const Vec2 path = destination - start;

    impacts_.clear();
    for (const Candidate& pair : path_) {
        Shape shape = pair.First->Form;
        shape.Centre += start - origin;
        const std::optional<Touch> touch = Sweep(shape, path, pair.Second->Form);
        if (!touch) continue;

        // A solid that the body has just turned away from is left at once, which clears the way for the next one.
        const std::uint64_t key = KeyOf(pair.First->Who.Id, pair.Second->Who.Id);
        const std::size_t open = PlaceOf(key);
        const bool wasReported =
            open < contacts_.size() && contacts_[open].Key == key && contacts_[open].LastStep == step_;
        // A pair already reported in this step does not become an impact again. One left open by
        // an earlier step does, and Report turns it into a Stay.
        if (!wasReported) {
            impacts_.push_back({pair, *touch});
        } else if (!contacts_[open].IsTrigger && glm::dot(path, touch->Normal) > 0) {
            // The normal points towards the body. After it strikes a wall on its right the normal
            // is (-1, 0): a path of (-3, 0) gives 3 and ends the contact, while sliding along (0,
            // 2) gives 0 and keeps it.
            Close(open);
        }
    }
    std::ranges::sort(impacts_, {}, [](const Impact& i) { return std::pair(i.At.Fraction, i.Second->Who.Id); });

    for (const Impact& impact : impacts_) {
        // The body stands at the impact while handlers run: a fraction of 0.25 on a path of 10
        // puts it 2.5 from the start. Even a solid does not stop it unless a handler steps in.
        node.SetPosition(start + path * impact.At.Fraction);
        const Vec3 standing = node.Position();
        Report(impact, impact.At);
        if (body.destination_ || !body.IsLive() || !impact.First->Who.IsCurrent() || node.Position() != standing) {
            return false;
        }
    }
    return true;
}

// The trees know only the first path, and redirections are few: a plain scan serves.
void ContactFinder::FindCandidatesAlong(const Body& body, Vec2 startShift, Vec2 endShift) {
    const int ownLayer = body.GetNode().Layer.Index();
    path_.clear();
    for (const Entry& own : layers_[ownLayer]) {
        if (own.Mover != &body) continue;
        const Rect bounds = SweptBounds(own.Form, startShift, endShift);
        for (int layer = 0; layer < Layer::Capacity; ++layer) {
            if (!(pairs_[ownLayer] >> layer & 1)) continue;
            for (const Entry& other : layers_[layer]) {
                if (bounds.Overlaps(other.Bounds)) path_.push_back({&own, &other});
            }
        }
    }
}

void ContactFinder::Report(const Candidate& pair, const Touch& touch) {
    const Party& first = pair.First->Who;
    const Party& second = pair.Second->Who;
    if (!first.IsCurrent() || !second.IsCurrent()) return;

    const OpenContact contact{KeyOf(first.Id, second.Id), first, second,
                              first.Part->IsTrigger || second.Part->IsTrigger, step_};
    const auto place = contacts_.begin() + static_cast<std::ptrdiff_t>(PlaceOf(contact.Key));
    if (place == contacts_.end() || place->Key != contact.Key) {
        contacts_.insert(place, contact);
        Notify(contact, Phase::Enter, touch);
    } else if (std::exchange(place->LastStep, step_) != step_) {
        // The stamp is renewed before the handlers run. A pair last seen in step 41 gives Stay in
        // step 42; found again in step 42, as when two movers sweep each other, it gives nothing.
        Notify(contact, Phase::Stay, touch);
    }
}

void ContactFinder::Close(std::size_t index) {
    const OpenContact contact = contacts_[index];
    contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(index));
    Notify(contact, Phase::Exit, {});
}

void ContactFinder::CloseWhere(FunctionRef<bool(const OpenContact&)> condition) {
    for (std::size_t i = 0; i < contacts_.size();) {
        if (condition(contacts_[i])) {
            // The next contact slides into this index, so it is not advanced.
            Close(i);
        } else {
            ++i;
        }
    }
}

// Gives the first place whose key is not below this one, or the size of the list. Callers must
// compare the key there before they take it as found.
std::size_t ContactFinder::PlaceOf(std::uint64_t key) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(contacts_, key, {}, &OpenContact::Key) -
                                    contacts_.begin());
}

// A component is made as just its own class, and in every object of one class the listener lies at the same distance
// from the component, or there is none: the cast is made once for each class. Casts across the hierarchy were most of
// the cost of a report, and most components on a node with a collider are no listeners.
IContactListener* ContactFinder::ListenerIn(Component& component) {
    // A listener may lie at distance 0, so the two marks sit at the ends of the range instead.
    constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::max();
    constexpr std::ptrdiff_t None = std::numeric_limits<std::ptrdiff_t>::min();
    static std::vector<std::ptrdiff_t> places;  // by the index of the class

    const auto index = static_cast<std::size_t>(component.Type().Index());
    if (index >= places.size()) places.resize(index + 1, Unknown);
    std::byte* const start = reinterpret_cast<std::byte*>(&component);
    std::ptrdiff_t& place = places[index];
    if (place == Unknown) {
        auto* const listener = dynamic_cast<IContactListener*>(&component);
        place = listener ? reinterpret_cast<std::byte*>(listener) - start : None;
    }
    return place == None ? nullptr : reinterpret_cast<IContactListener*>(start + place);
}

void ContactFinder::Notify(const OpenContact& contact, Phase phase, const Touch& touch) {
    using Listener = IContactListener;
    static constexpr void (Listener::*Handlers[2][3])(const Contact&) = {
        {&Listener::OnCollisionEnter, &Listener::OnCollisionStay, &Listener::OnCollisionExit},
        {&Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit},
    };
    const auto handler = Handlers[contact.IsTrigger][ToNumber(phase)];

    const auto tell = [&](const Party& receiver, const Party& other, Vec2 normal) {
        // An exit is still told when the other collider is gone, with its id to know it by. A
        // receiver that is gone or in a new life hears nothing.
        if (!receiver.IsCurrent() || (phase != Phase::Exit && !other.Part)) return;
        const Contact report{other.Part, other.Id, touch.Point, normal};
        for (Component& component : receiver.Part->GetNode().Components()) {
            Listener* listener = component.IsLive() ? ListenerIn(component) : nullptr;
            if (listener) Scheduler::Guard(component, [&] { (listener->*handler)(report); });
        }
    };
    tell(contact.First, contact.Second, touch.Normal);
    // Each side gets the normal that points towards itself.
    tell(contact.Second, contact.First, -touch.Normal);
}

void ContactFinder::WithSmoothedBodies(FunctionRef<void()> draw) {
    movers_.clear();
    for (Body* body : bodies_) {
        // Move records where it left the node, so any other place means something has set it
        // since, and it is drawn there without a glide.
        const bool wasTeleported = body->GetNode().AnchoredPosition() != body->to_;
        if (wasTeleported || body->from_ == body->to_) continue;
        // From 10 to 14 at a fraction of 0.25, the body is drawn at 11.
        body->GetNode().SetAnchoredPosition(Lerp(body->from_, body->to_, EngineTime::FixedFraction()));
        movers_.push_back(body);
    }
    draw();
    for (Body* body : movers_) body->GetNode().SetAnchoredPosition(body->to_);
}

}  // namespace Quondel
