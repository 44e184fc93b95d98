/*
 * Gives a ranking row its displayed name and its blank state, and binds each of its fields to the
 * short key that stands for it in data.
 */
#include "services/backend/PlayerDefenceLeaderBoardEntry.h"

#include "base/Text.h"

namespace Quondel::inline NetDatastructure {

std::string PlayerDefenceLeaderBoardEntry::PlayerNickName() const {
    constexpr int TagLength = 3;  // two letters and a dot
    // Skips three code points, so "kq.Archer" gives "Archer"; a name with nothing after the tag is
    // shown as "Unknown".
    const std::string_view name = CodePointSubstring(ServerNickName, TagLength);
    return name.empty() ? "Unknown" : std::string(name);
}

PlayerDefenceLeaderBoardEntry& PlayerDefenceLeaderBoardEntry::Clear() {
    // Fields not named here return to their defaults, so the score is 0 and IsValid() is false.
    return *this = {.Position = -1, .CountryCode = CountryISOCode::NumValues};
}

void PlayerDefenceLeaderBoardEntry::Describe(Fields<PlayerDefenceLeaderBoardEntry>& fields) {
    fields.Add("ver", &PlayerDefenceLeaderBoardEntry::Version);
    fields.Add("pos", &PlayerDefenceLeaderBoardEntry::Position);
    fields.Add("country", &PlayerDefenceLeaderBoardEntry::CountryCode);
    fields.Add("name", &PlayerDefenceLeaderBoardEntry::ServerNickName);
    fields.Add("report", &PlayerDefenceLeaderBoardEntry::ReportStatistics);
    fields.Add("this", &PlayerDefenceLeaderBoardEntry::IsThisPlayer);
}

}  // namespace Quondel::inline NetDatastructure
