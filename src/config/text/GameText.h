#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "config/GameEnums.h"

// Small texts that many screens share, in the current language.

namespace Quondel {

/// Empty for a possession without a name.
std::string PossessionToString(PossessionType possession);
/// The hero's name; empty for an unknown one.
std::string ToCharString(HeroIds hero);
/// Says that the player got that item.
std::string AddGetRewardString(std::string_view itemName);

/// The two largest of days, hours and minutes, or "less than a minute".
std::string ToRemainTimeString(TimeSpan span);
/// "03/02/2027 09 : 05", and then " : 30" with the seconds.
std::string ToSafeSimpleString(DateTime time, bool containSecond);

enum class CountBound { Exact, Below, LessThan };

std::string ToCountCompareString(int count, bool containCount, CountBound bound);

/// Shows the first characters of a name, never all of them, followed by "***".
std::string ToSecretString(std::string_view nickname, int shownCount);
/// -1, with a logged error, for what is no integer.
int IntParseToString(std::string_view text);

}  // namespace Quondel
