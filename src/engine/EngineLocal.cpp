#include "engine/EngineLocal.h"

#include <utility>

namespace Quondel {
namespace {
EngineLocalBase* youngest = nullptr;
}

void EngineLocalBase::Publish(void* value, void (*destroy)(void*)) {
    value_ = value;
    destroy_ = destroy;
    older_ = std::exchange(youngest, this);
}

void EngineLocalBase::ResetAll() {
    // A destructor may bring an older value back to life, which then joins the list again.
    while (EngineLocalBase* local = youngest) {
        youngest = local->older_;
        local->destroy_(std::exchange(local->value_, nullptr));
    }
}

}  // namespace Quondel
