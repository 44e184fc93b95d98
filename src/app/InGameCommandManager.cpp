/*
 * Keeps the receivers in the order they were added and offers a command, as text or as a value, to
 * one after another until one answers true.
 */
#include "app/InGameCommandManager.h"

#include <algorithm>

namespace Quondel {
namespace {

using Receiver = Ref<IIngameCommandReceiver>;

/// Takes a copy of the list, since a command may open or close a scene.
template <class Command>
void Offer(std::vector<Receiver> receivers, const Command& command, const std::string& parameter) {
    for (const Receiver& receiver : receivers) {
        // A receiver destroyed by an earlier one during this walk has become null in the copy, and
        // is skipped.
        if (receiver && receiver->OnFireCommand(command, parameter)) return;
    }
}

}  // namespace

bool InGameCommandManager::OnAddCommandReceiver(IIngameCommandReceiver& receiver) {
    // Clears out the references to destroyed receivers, which would otherwise pile up as scenes
    // come and go.
    std::erase(receivers_, Receiver());
    // A receiver added twice keeps its first place.
    if (std::ranges::count(receivers_, Receiver(receiver)) > 0) return false;
    receivers_.emplace_back(receiver);
    return true;
}

bool InGameCommandManager::OnRemoveCommandReceiver(IIngameCommandReceiver& receiver) {
    return std::erase(receivers_, Receiver(receiver)) > 0;
}

void InGameCommandManager::OnFireCommand(const std::string& command, const std::string& parameter) const {
    Offer(receivers_, command, parameter);
}

void InGameCommandManager::OnFireCommand(IngameCommandVal command, const std::string& parameter) const {
    Offer(receivers_, command, parameter);
}

}  // namespace Quondel
