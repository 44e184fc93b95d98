/*
 * Starts the gaming services in a routine and moves state_ from Uninitialized through Initializing
 * to one of two final states. AddService reads that state to drop a callback, keep it or run it at
 * once.
 */
#include "app/GamingServicesLogic.h"

#include <utility>

#include "base/Log.h"
#include "engine/platform/Device.h"

namespace Quondel {

using enum ServicesState;

void Describe(EnumTable<ServicesState>& table) {
    table.AddNamed<Uninitialized, Initializing, Initialized, InitializedError>();
}

void GamingServicesLogic::CheckInit() {
    if (state_ == Uninitialized) StartRoutine(Start());
}

void GamingServicesLogic::AddService(const IGamingService& service, Callback callback) {
    // Before the start is asked for there is nothing to wait on, and the service is not kept waiting.
    if (state_ == Uninitialized) return;
    // A failed start still calls back, so a callback that needs the services must check State.
    if (state_ == InitializedError) Log::Warning("Gaming services: {0}", state_);
    if (state_ == Initialized || state_ == InitializedError) {
        callback(*this);
    } else {
        waiting_.Add(&service, std::move(callback));
    }
}

Routine GamingServicesLogic::Start() {
    state_ = Initializing;
    co_await NextFrame();

    state_ = Device::StartGamingServices(Environment) ? Initialized : InitializedError;
    Log::Write(state_ == Initialized ? Log::Level::Info : Log::Level::Error, "Gaming services: {0}", state_);
    if (state_ != Initialized) co_return;
    // The list is emptied before the calls, so a callback may call AddService again without
    // disturbing the loop. After a failure those waiting are not called.
    for (const auto& [service, callback] : std::exchange(waiting_, {})) callback(*this);
}

}  // namespace Quondel
