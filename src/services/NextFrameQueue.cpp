/*
 * Defers actions to a later frame. PostToNextFrame stamps each with the current frame number and
 * queues it; when a frame begins, those with an earlier stamp are run in order.
 */
#include "services/NextFrameQueue.h"

#include <cstdint>
#include <deque>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/EngineLocal.h"
#include "engine/EngineTime.h"

namespace Quondel {
namespace {

class NextFrameQueue : public Tracked {
public:
    NextFrameQueue() { Engine::Current().FrameBegins.Add({this, &NextFrameQueue::RunDue}); }

    void Post(Action action) { posts_.push_back({EngineTime::FrameCount(), std::move(action)}); }

private:
    struct Posted {
        std::int64_t Frame;
        Action Run;
    };

    void RunDue() {
        // Stamps grow towards the back, so checking the front is enough. An action posted during
        // this loop carries the current frame and waits for the next.
        while (!posts_.empty() && posts_.front().Frame < EngineTime::FrameCount()) {
            const Action due = std::move(posts_.front().Run);
            // Removed before it runs, so the action is free to post others.
            posts_.pop_front();
            Log::Guard("a service's answer", due);
        }
    }

    std::deque<Posted> posts_;
};

EngineLocal<NextFrameQueue> queue;

}  // namespace

void PostToNextFrame(Action action) {
    queue->Post(std::move(action));
}

}  // namespace Quondel
