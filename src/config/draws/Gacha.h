#pragma once

#include <memory>
#include <vector>

#include "base/Fields.h"
#include "config/ConfigContext.h"
#include "config/GameEnums.h"
#include "config/draws/WeightedDraw.h"

namespace Quondel::inline Datastructure {

/// One prize of a draw table.
struct GachaConfig {
    int Group = 0;
    /// The weapon or the ghost.
    int Number = 0;
    float Percent = 0;

    static void Describe(Fields<GachaConfig>& fields);
};

using EquipItemGachaConfig = GachaConfig;
using GhostGachaConfig = GachaConfig;

/// The promise of a good prize after so many draws from some tables.
struct GachaGuaranteeConfig {
    /// Also the key of the player's counter, which the covered tables share.
    int Id = 0;
    /// The chance that a draw fires the rule early.
    float Percent = 0;
    /// The draw on which the rule fires for certain; 0 is never.
    float Count = 0;
    std::vector<int> Group;
    /// The prize; without one it is any of the rule's grade.
    int Number = 0;

    bool Covers(int group) const;
    /// Counts a draw and answers whether the rule fires on it, which starts the count again.
    bool CountDraw(GuaranteeCounter& counter) const;

    static void Describe(Fields<GachaGuaranteeConfig>& fields);
};

struct EquipItemGachaGuaranteeConfig : GachaGuaranteeConfig {
    EquipItemGradePosition Grade{};

    static void Describe(Fields<EquipItemGachaGuaranteeConfig>& fields);
};

struct GhostGachaGuaranteeConfig : GachaGuaranteeConfig {
    GradePosition Grade = GradePosition::C;

    static void Describe(Fields<GhostGachaGuaranteeConfig>& fields);
};

template <class Rule>
struct GachaResult {
    /// The prize; 0 when the roll passed the whole table.
    int Number = 0;
    /// The rule that fired, if one did. Number is then the rule's.
    std::shared_ptr<const Rule> Guarantee;
};

/// Draws once from a table. Only the first rule that covers it counts, and only while there is a player.
template <class Rule>
GachaResult<Rule> DrawGacha(int group, const Rows<const GachaConfig>& prizes, const Rows<const Rule>& rules,
                            std::shared_ptr<GuaranteeCounter> (ConfigContext::*counterOf)(int ruleId)) {
    const float roll = RollPercent();
    if (const auto rule = FindRow(rules, [&](const Rule& row) { return row.Covers(group); })) {
        const auto counter = (ConfigContext::Current().*counterOf)(rule->Id);
        if (counter && rule->CountDraw(*counter)) return {rule->Number, rule};
    }
    const auto prize = RowAtRoll(FilterRows(prizes, &GachaConfig::Group, group), &GachaConfig::Percent, roll);
    return {prize ? prize->Number : 0, nullptr};
}

}  // namespace Quondel::inline Datastructure
