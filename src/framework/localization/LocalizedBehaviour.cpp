/*
 * Passes a language change on to the localised components that have started and are enabled.
 */
#include "framework/localization/LocalizedBehaviour.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace Quondel::PX {

void LocalizedBehaviour::RefreshAll() {
    for (const Ref<LocalizedBehaviour>& localized : Scenes::FindAll<LocalizedBehaviour>()) {
        // One that has not started is passed over, since its own start shows the language current
        // by then.
        if (!localized || !localized->hasStarted_ || !localized->IsEnabled()) continue;
        Scheduler::Guard(*localized, [&] { localized->OnChangeLanguage(); });
    }
}

void LocalizedBehaviour::WhenStarted() {
    hasStarted_ = true;
    OnChangeLanguage();
}

}  // namespace Quondel::PX
