/*
 * Decides whether a guarantee rule covers a table and whether it fires on a draw, by count or by
 * chance. DrawGacha asks Covers first and then CountDraw, which changes the player's counter, so
 * it must run once per draw.
 */
#include "config/draws/Gacha.h"

#include <algorithm>

namespace Quondel::inline Datastructure {

void GachaConfig::Describe(Fields<GachaConfig>& fields) {
    fields.Add("Group", &GachaConfig::Group);
    fields.Add("Number", &GachaConfig::Number);
    fields.Add("Percent", &GachaConfig::Percent);
}

bool GachaGuaranteeConfig::Covers(int group) const {
    return std::ranges::find(Group, group) != Group.end();
}

// With Count 10 and a counter at 9, the tenth draw fires without a roll. With a counter at 3, the
// counter becomes 4 and chance decides.
bool GachaGuaranteeConfig::CountDraw(GuaranteeCounter& counter) const {
    // Not ">=": a rule whose Count is 0 or has a fraction fires by chance alone.
    if (Count != static_cast<float>(counter.Count) + 1) {
        counter.AddCount(1);
        // A roll equal to Percent fires, so a Percent of 100 fires on any roll.
        if (RollPercent() > Percent) return false;
    }
    counter.Clear();
    return true;
}

void GachaGuaranteeConfig::Describe(Fields<GachaGuaranteeConfig>& fields) {
    fields.Add("Id", &GachaGuaranteeConfig::Id);
    fields.Add("Percent", &GachaGuaranteeConfig::Percent);
    fields.Add("Count", &GachaGuaranteeConfig::Count);
    fields.Add("Group", &GachaGuaranteeConfig::Group);
    fields.Add("Number", &GachaGuaranteeConfig::Number);
}

void EquipItemGachaGuaranteeConfig::Describe(Fields<EquipItemGachaGuaranteeConfig>& fields) {
    fields.Inherit<GachaGuaranteeConfig>();
    fields.Add("Grade", &EquipItemGachaGuaranteeConfig::Grade);
}

void GhostGachaGuaranteeConfig::Describe(Fields<GhostGachaGuaranteeConfig>& fields) {
    fields.Inherit<GachaGuaranteeConfig>();
    fields.Add("Grade", &GhostGachaGuaranteeConfig::Grade);
}

}  // namespace Quondel::inline Datastructure
