/*
 * Guards the player's purse and tests the flag words kept beside it. Amounts are clamped both when
 * set and when got, because loading puts the stored numbers into the list as they are.
 * AddPossessionOf goes through the getter and the setter, and so shares their limits.
 */
#include "playerdata/records/PlayerGameInfo.h"

#include <algorithm>
#include <optional>

namespace Quondel::inline NetDatastructure {

int PlayerPossessions::GetPossessionOf(PossessionType type) const {
    const int index = ToNumber(type);
    return index >= 0 && index < std::ssize(amounts_) ? std::clamp(amounts_[index], 0, MaxAmount) : 0;
}

// Saturates to int before clamping, so an amount too large for int ends at MaxAmount. Types
// skipped when the list grows hold 0.
void PlayerPossessions::SetPossessionOf(PossessionType type, std::int64_t amount) {
    const int index = ToNumber(type);
    if (index < 0) return;
    if (index >= std::ssize(amounts_)) amounts_.resize(index + 1);
    amounts_[index] = std::clamp(Saturate<int>(amount), 0, MaxAmount);
}

// Sums in 64 bits: 2,000,000,000 + 500,000,000 would overflow an int, but here ends at MaxAmount.
// Taking 50 from 30 leaves 0.
void PlayerPossessions::AddPossessionOf(PossessionType type, int amount) {
    if (amount != 0) SetPossessionOf(type, std::int64_t{GetPossessionOf(type)} + amount);
}

// Looks at the list itself, since GetPossessionOf shows a negative amount as 0.
std::vector<PossessionType> PlayerPossessions::RaiseAmountsBelowZero() {
    std::vector<PossessionType> raised;
    for (int index = 0; index < std::ssize(amounts_); ++index) {
        if (amounts_[index] >= 0) continue;
        amounts_[index] = 0;
        raised.push_back(static_cast<PossessionType>(index));
    }
    return raised;
}

void PlayerPossessions::Describe(Fields<PlayerPossessions>& fields) {
    // The key is left out until an amount is set.
    using Stored = std::optional<std::vector<int>>;
    fields.Add(
        "possessions",
        [](const PlayerPossessions& purse) { return purse.amounts_.empty() ? Stored() : Stored(purse.amounts_); },
        [](PlayerPossessions& purse, const Stored& stored) { purse.amounts_ = stored.value_or(std::vector<int>()); });
}

bool PlayerGameInfo::IsSimpleBooleanTrue(SimpleBooleanFlags flag) const {
    return HasFlag(static_cast<SimpleBooleanFlags>(SimpleBoolean), flag);
}

void PlayerGameInfo::OnUpdateSimpleBoolean(SimpleBooleanFlags flag, bool value) {
    // With SimpleBoolean at 2, setting TicketReset (4) gives 6, and clearing it gives 2 again.
    SimpleBoolean = value ? SimpleBoolean | ToNumber(flag) : SimpleBoolean & ~ToNumber(flag);
}

bool PlayerGameInfo::IsClearTutorial(TutorialDefFlags flag) const {
    return TutorialDefFlag < 0 || HasFlag(static_cast<TutorialDefFlags>(TutorialDefFlag), flag);
}

void PlayerGameInfo::Describe(Fields<PlayerGameInfo>& fields) {
    fields.Add("simplebool", &PlayerGameInfo::SimpleBoolean);
    fields.Add("possessions", &PlayerGameInfo::Possessions);
    fields.Add("chargecandy", &PlayerGameInfo::CandyChargeStartTime);
    fields.Add("tutorial", &PlayerGameInfo::TutorialDefFlag);
}

}  // namespace Quondel::inline NetDatastructure
