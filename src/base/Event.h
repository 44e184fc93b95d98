#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace Quondel {

/// A list of handlers, fired in the order they were added.
///
/// A handler that has an owner needs no unsubscribing: it falls silent with its owner. Firing walks a snapshot, so
/// changes made by a handler count from the next firing, and it allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    /// Ignores a handler that is already subscribed.
    void Add(Handler handler) {
        if (!handler || Contains(handler)) return;
        Handlers& handlers = Edit();
        std::erase_if(handlers, [](const Handler& old) { return !old; });
        handlers.push_back(std::move(handler));
    }

    void Remove(const Handler& handler) {
        if (Contains(handler)) std::erase(Edit(), handler);
    }

    void Clear() {
        if (handlers_) Edit().clear();
    }

    bool Contains(const Handler& handler) const {
        return handlers_ && std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
    }

    void Fire(Args... args) const {
        if (const std::shared_ptr<Handlers> snapshot = handlers_) {
            for (const Handler& handler : *snapshot) handler(args...);
        }
    }

private:
    using Handlers = std::vector<Handler>;

    Handlers& Edit() {
        if (handlers_.use_count() != 1) handlers_ = std::make_shared<Handlers>(handlers_ ? *handlers_ : Handlers());
        return *handlers_;
    }

    std::shared_ptr<Handlers> handlers_;
};

}  // namespace Quondel
