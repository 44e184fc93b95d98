#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "config/GameEnums.h"
#include "config/items/InGameTutorialConfig.h"

namespace Quondel::inline NetDatastructure {

/// The player's currencies and tickets, each from 0 to MaxAmount.
class PlayerPossessions {
public:
    static constexpr int MaxAmount = 2'000'000'000;

    int GetPossessionOf(PossessionType type) const;
    void SetPossessionOf(PossessionType type, std::int64_t amount);
    void AddPossessionOf(PossessionType type, int amount);
    /// Sets to 0 each amount that the file holds below it, which the rules never make, and answers those types.
    std::vector<PossessionType> RaiseAmountsBelowZero();

    static void Describe(Fields<PlayerPossessions>& fields);

private:
    // By the value of the type, as far as the highest one that was ever set.
    std::vector<int> amounts_;
};

/// Things that happen once for each player.
enum class SimpleBooleanFlags { None = 0, SecondHeroFirstVisible = 1 << 1, TicketReset = 1 << 2 };

std::true_type IsFlags(SimpleBooleanFlags);

/// The player's purse and flags.
struct PlayerGameInfo {
    int SimpleBoolean = 0;
    PlayerPossessions Possessions;
    DateTime CandyChargeStartTime;
    /// The steps cleared. Negative counts as all of them, so that a game saved without this key shows no tutorial.
    int TutorialDefFlag = -1;

    bool IsSimpleBooleanTrue(SimpleBooleanFlags flag) const;
    void OnUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value);

    bool IsClearTutorial(TutorialDefFlags flag) const;
    void OnUpdateClearTutorial(TutorialDefFlags flag) { TutorialDefFlag |= ToNumber(flag); }
    void SetDefaultTutorial() { TutorialDefFlag = 0; }

    static void Describe(Fields<PlayerGameInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
