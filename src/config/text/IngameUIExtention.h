#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quondel {

class Text;

/// How big numbers are shortened, in Korean and in every other language: the data asset "IngameUISettingData".
class IngameUISettingData : public Component {
public:
    static void Describe(Fields<IngameUISettingData>& fields);

    /// How many of one unit make the next.
    std::uint64_t NumUnitStandardKor = 0;
    std::uint64_t NumUnitStandardEng = 0;
    /// The units, from the smallest up.
    std::vector<std::string> NumUnitWordKor;
    std::vector<std::string> NumUnitWordEng;
};

namespace IngameUIExtention {

/// 1,234,567 to one decimal place is "1.2M". It cuts, never rounds, and past the last word it drops the unit.
std::string ChangeNumberUnitString(std::uint64_t number, int decimalPlaces);
void SetTextNumberUnit(Ref<Text> text, std::uint64_t number, int decimalPlaces);

}  // namespace IngameUIExtention
}  // namespace Quondel
