/*
 * Shortens a number to a whole part, a few decimals and a unit word. The step between units and
 * the words come from the settings asset, chosen by the application's language on each call. The
 * work is in integers throughout.
 */
#include "config/text/IngameUIExtention.h"

#include "config/resources/GameResources.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"

namespace Quondel {

void IngameUISettingData::Describe(Fields<IngameUISettingData>& fields) {
    fields.Inherit<Component>();
    fields.Add("NumUnitStandardKor", &IngameUISettingData::NumUnitStandardKor);
    fields.Add("NumUnitStandardEng", &IngameUISettingData::NumUnitStandardEng);
    fields.Add("NumUnitWordKor", &IngameUISettingData::NumUnitWordKor);
    fields.Add("NumUnitWordEng", &IngameUISettingData::NumUnitWordEng);
}

std::string IngameUIExtention::ChangeNumberUnitString(std::uint64_t number, int decimalPlaces) {
    const auto asset = GameResources::Instance()->TryLoadDataAsset<IngameUISettingData>("IngameUISettingData");
    const IngameUISettingData& settings = Require(asset);
    const bool isKorean = PX::Application::Language() == InGameLanguage::Korean;
    const std::uint64_t standard = isKorean ? settings.NumUnitStandardKor : settings.NumUnitStandardEng;
    const std::vector<std::string>& words = isKorean ? settings.NumUnitWordKor : settings.NumUnitWordEng;
    // This also guards the loop below: a standard of 0, the field's default, would divide by zero,
    // and 1 would never end.
    if (number < standard || standard < 2) return ToString(number);

    std::uint64_t unit = standard;
    std::size_t word = 0;
    // With a standard of 1000, 1,234,567 moves the unit to 1,000,000 and word to 1, the second
    // word. Dividing instead of multiplying in the test keeps unit at or below number, so it
    // cannot overflow.
    for (; number / unit >= standard; ++word) unit *= standard;

    // The digits come from the exact remainder: 4.35 * 100 as a double would be cut to 434.
    std::string decimals;
    std::uint64_t rest = number % unit;
    for (int place = 0; place < decimalPlaces && rest > 0; ++place) {
        // The rest is below unit, so the quotient is one digit, but ten times the rest may not fit
        // in 64 bits. Here 2,345,670 / 1,000,000 gives the 2 of "1.2".
        const auto shifted = static_cast<__uint128_t>(rest) * 10;
        decimals += static_cast<char>('0' + shifted / unit);
        rest = static_cast<std::uint64_t>(shifted % unit);
    }
    // Trailing zeros go. If all are zeros the search gives npos, npos + 1 wraps to 0 and the whole
    // text is erased, so no point is written either.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return ToString(number / unit) + (decimals.empty() ? "" : "." + decimals) +
           (word < words.size() ? words[word] : "");
}

void IngameUIExtention::SetTextNumberUnit(Ref<Text> text, std::uint64_t number, int decimalPlaces) {
    if (text) text->Value = ChangeNumberUnitString(number, decimalPlaces);
}

}  // namespace Quondel
