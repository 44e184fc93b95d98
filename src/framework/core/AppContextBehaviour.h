#pragma once

#include "engine/scene/Component.h"

namespace Quondel::PX {

/// Base of the long-lived services, which the application root takes through each step together.
class AppContextBehaviour : public Component {
public:
    /// Once, before the later services exist.
    virtual void OnCreate() {}
    /// When every service exists; again after a restart.
    virtual void OnStartup() {}
    /// When every service has started up; again after a restart.
    virtual void CheckInit() {}
    /// At a restart, when every service has been told of it.
    virtual void DoCleanUp() {}
    /// The root does not call this: a service that saves at the end overrides WhenQuitting.
    virtual void OnBeforeAplicationQuit() {}
    virtual void OnBeforeAplicationRestart() {}
};

}  // namespace Quondel::PX
