/*
 * Builds short display texts by joining translated words with numbers and names. The functions
 * keep no state: words are looked up on every call, so the same arguments can give other text
 * after a change of language. Where a language needs another word order, IsSpeaking picks a format
 * string with its places swapped and the arguments stay as they are.
 */
#include "config/text/GameText.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/hero/HeroCharacterConfig.h"
#include "framework/localization/Translations.h"

namespace Quondel {
namespace {

// Without a Translations instance no language matches, so callers fall back to their default word
// order.
bool IsSpeaking(InGameLanguage language) {
    return PX::Translations::HasInstance() && PX::Translations::Instance()->CurrentLanguage == language;
}

std::string Amount(int count, TextKey unit) {
    return ToString(count) + Translate(unit);
}

}  // namespace

std::string PossessionToString(PossessionType possession) {
    using enum PossessionType;
    switch (possession) {
        case Jewel: return Translate("possession/jewel"_key);
        case Gold: return Translate("possession/gold"_key);
        case Candy: return Translate("possession/candy"_key);
        case Hammer: return Translate("possession/hammer"_key);
        case Skein: return Translate("possession/skein"_key);
        case SweepTicket: return Translate("possession/sweepticket"_key);
        default: return {};
    }
}

std::string ToCharString(HeroIds hero) {
    return hero == HeroIds::Vidadez ? Translate(TextKey::BuiltFromRow(HeroCharacterConfig::NameKey(ToNumber(hero))))
                                    : "";
}

std::string AddGetRewardString(std::string_view itemName) {
    const std::string_view order = IsSpeaking(InGameLanguage::ChineseTraditional) ? "{1} {0}" : "{0} {1}";
    return Format(order, itemName, Translate("common/msg/getreward"_key));
}

std::string ToRemainTimeString(TimeSpan span) {
    constexpr TextKey Day = "common/fmt/day"_key, Hour = "common/fmt/hour"_key, Minute = "common/fmt/minute"_key;
    // The largest unit above zero picks the pair and the rest is cut: 2 hours 5 minutes 40 seconds
    // shows 2 hours and 5 minutes. A lower unit of zero still shows after days or hours. A zero
    // span falls through to the last line.
    if (span.Days() > 0) return Amount(span.Days(), Day) + " " + Amount(span.Hours(), Hour);
    if (span.Hours() > 0) return Amount(span.Hours(), Hour) + " " + Amount(span.Minutes(), Minute);
    if (span.Minutes() > 0) return Amount(span.Minutes(), Minute);
    const std::string_view order = IsSpeaking(InGameLanguage::Korean) ? "{1} {0}" : "{0} {1}";
    return Format(order, Translate("common/fmt/lessthan"_key), Amount(1, Minute));
}

std::string ToSafeSimpleString(DateTime time, bool containSecond) {
    return time.ToString(containSecond ? "MM/dd/yyyy HH : mm : ss" : "MM/dd/yyyy HH : mm");
}

std::string ToCountCompareString(int count, bool containCount, CountBound bound) {
    std::string text = containCount ? Amount(count, "common/fmt/count"_key) : ToString(count);
    if (bound == CountBound::Below) text += Translate("common/fmt/below"_key);
    if (bound == CountBound::LessThan) text += Translate("common/fmt/lessthan"_key);
    return text;
}

std::string ToSecretString(std::string_view nickname, int shownCount) {
    // The upper bound is one less than the length, so "Anna" with 10 gives "Ann***". The bound of
    // 0 must come last: an empty name makes the inner value -1. Counting code points keeps a
    // multi-byte character whole.
    const int count = std::max(std::min(shownCount, CodePointCount(nickname) - 1), 0);
    return std::string(CodePointSubstring(nickname, 0, count)) + "***";
}

int IntParseToString(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Log::Error("IntParseToString Error = {0}", text);
    return number.value_or(-1);
}

}  // namespace Quondel
