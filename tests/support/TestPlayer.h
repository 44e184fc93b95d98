#pragma once

#include <stdexcept>

#include "app/AppContext.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/Workbook.h"
#include "support/TestGame.h"

namespace Quondel {

/// The composed game with its services started and a new player. It begins on Tuesday 2027-03-02 at 09:00.
class TestPlayer : public TestGame {
public:
    enum class Game { New, None };

    explicit TestPlayer(Game game = Game::New) {
        AppContext::FireCheckInit();
        if (game == Game::New && !StartNewPlayer()) throw std::runtime_error("No new player could be started");
    }

    NetClientLogic& Logic() { return *AppContext::NetLogic(); }
    /// For arranging a saved game past the rules.
    UserGameDbAccessor& Db() { return Logic().Accessor(); }

    bool StartNewPlayer() {
        bool isStarted = false;
        Logic().OnExecuteNewbiStart([&](bool ok) { isStarted = ok; });
        return isStarted;
    }

    int Amount(PossessionType type) { return Logic().GetUserPossessionOf(type); }
    /// Tells the listeners, but counts towards no quest.
    void SetAmount(PossessionType type, int amount) {
        Db().AddUserPossessionOf(type, amount - Amount(type), false);
        Logic().OnFireEventNow(EventNotifyType::UpdatePossessions);
    }

    DateTime Now() const { return Platform::Current().Now(); }
    /// Sets the device's clock, forwards or back, between two frames.
    void SetClock(DateTime time) {
        Step();
        Platform::Current().MoveClock(time - Now());
        Step();
    }

    /// Quits in the ordinary way, which saves, and starts again that much later.
    void Relaunch(TimeSpan after = {}) {
        (*this)->Quit();
        KillAndRelaunch(after);
    }
    void KillAndRelaunch(TimeSpan after = {}) {
        Restart(Now() + after);
        AppContext::FireCheckInit();
    }
};

}  // namespace Quondel
