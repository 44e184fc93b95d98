/*
 * Turns lines and circles into world-space quads that wait in one overlay, made on demand and
 * sorted at the highest order. The static calls queue shapes whether or not it is visible. While
 * it is, Draw paints the queue and the routine begun at creation empties it at the end of the
 * frame.
 */
#include "framework/debug/DebugDraw.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "framework/core/SingletonBehaviour.h"

namespace Quondel::PX {
namespace {

constexpr int CircleSegments = 30;
constexpr float ShortestLine = 0.00001f;

EngineLocal<Ref<DebugDraw>> instance;

}  // namespace

Ref<DebugDraw> DebugDraw::Instance() {
    if (!instance->Life().WasEverSet()) *instance = CreateKeptNode(typeid(DebugDraw))->Add<DebugDraw>();
    return *instance;
}

void DebugDraw::DrawLine(Vec2 start, Vec2 end, float width) {
    const Vec2 along = end - start;
    const float length = glm::length(along);
    // Half the width at right angles to the line: (0, 0) to (10, 0) with width 2 gives (0, 1).
    // Below the threshold it is zero, which avoids dividing by a length of zero.
    const Vec2 half = length > ShortestLine ? Vec2(-along.y, along.x) / length * (width / 2) : Vec2(0);

    std::deque<Quad>& quads = Instance()->quads_;
    if (quads.size() == Capacity) quads.pop_front();
    quads.push_back({start - half, start + half, end + half, end - half});
}

void DebugDraw::DrawCircle(Vec2 centre, float radius, float width) {
    // Steps of 12 degrees; index 30 lands on 360 and closes the ring.
    const auto point = [&](int index) { return centre + Rotated({radius, 0}, 360.0f * index / CircleSegments); };
    for (int i = 0; i < CircleSegments; ++i) DrawLine(point(i), point(i + 1), width);
}

DebugDraw::DebugDraw() {
    Color = {1, 0, 0, 0.5f};
    SortingOrder = std::numeric_limits<int>::max();
}

void DebugDraw::Draw(DrawList& list) const {
    if (!IsVisible) return;
    for (const Quad& quad : quads_) {
        // Relies on the corner order that DrawLine pushes: 0 is the origin, 3 ends the length and
        // 1 the width.
        const Affine unitToWorld{quad[3] - quad[0], quad[1] - quad[0], quad[0]};
        list.Draw(Sprite::White(), unitToWorld, {Vec2(0), Vec2(1)}, OwnPaint());
    }
}

void DebugDraw::WhenCreated() {
    StartRoutine(ForgetShown());
}

Routine DebugDraw::ForgetShown() {
    while (true) {
        co_await EndOfFrame();
        if (IsVisible) quads_.clear();
    }
}

}  // namespace Quondel::PX
