#pragma once

#include <array>

#include "base/EnumTable.h"
#include "base/Event.h"

namespace Quondel {

/// The kinds of change to the saved game, in the order in which they are announced.
enum class EventNotifyType {
    UpdatePossessions,
    UpdateGhost,
    UpdateGhostCollection,
    /// Shop products bought, and buff tickets granted.
    UpdateItemPurchase,
    UpdateActiveItem,
    UpdateChangeHero,
    UpdateEquipItem,
    UpdateIdleReward,
    UpdateCommonItem,
    UpdateCostumeItem,
    NumValues,
};

/// One event for each kind of change. An operation marks the kinds that it touches and fires them when it is done, so
/// that a listener runs once however many records changed.
class NetClientEventHandlerList {
public:
    Event<>& Listeners(EventNotifyType kind) { return handlers_.at(ToNumber(kind)).Listeners; }

    void OnNeedUpdate(EventNotifyType kind) {
        if (kind < EventNotifyType::NumValues) handlers_.at(ToNumber(kind)).IsMarked = true;
    }

    /// Fires one kind, marked or not.
    void OnFire(EventNotifyType kind) { handlers_.at(ToNumber(kind)).Fire(); }

    /// Fires the marked kinds. When a listener throws, those not yet reached stay marked.
    void OnFireNotify() {
        for (Handler& handler : handlers_) {
            if (handler.IsMarked) handler.Fire();
        }
    }

private:
    struct Handler {
        Event<> Listeners;
        bool IsMarked = false;

        void Fire() {
            IsMarked = false;
            Listeners.Fire();
        }
    };

    std::array<Handler, ToNumber(EventNotifyType::NumValues)> handlers_;
};

}  // namespace Quondel
