/*
 * Sorts reward kinds into groups and gives the enums and fields their text names. The tests for
 * random kinds compare positions in InGameRewardType, so they depend on the order in the header.
 * RewardUtil uses them to decide whether a reward must be drawn, and AsPossession backs both
 * IsPossession and the naming of rewards.
 */
#include "config/rewards/InGameRewardInfo.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<InGameRewardType>& table) {
    using enum InGameRewardType;
    table.AddNamed<None, Ghost, ActiveItem, Jewel, HeroChar, Candy, Gold, Hammer, Skein, AdvanceHammer, AdvanceSkein,
                   SweepTicket, GhostRandomAll, GhostRandomS, GhostRandomA, GhostRandomB, GhostRandomC, RandomEquipItem,
                   EquipItemRandomCommon, EquipItemRandomNormal, EquipItemRandomUncommon, EquipItemRandomRare,
                   EquipItemRandomEpic, EquipItemRandomLegendary, EquipItem, CommonItem, HeroCostume,
                   FightInstantBuffTicket>();
    // These two names end in a plus sign, which no enumerator can contain, so they are given as
    // text.
    table.Add<EquipItemRandomRarePlus>("EquipItemRandomRare+").Add<EquipItemRandomEpicPlus>("EquipItemRandomEpic+");
}

void Describe(EnumTable<InGameRewardAttribute>& table) {
    table.Add<InGameRewardAttribute::None>("none");
}

bool InGameRewardInfo::IsGhostRandomItem() const {
    using enum InGameRewardType;
    // GhostRandomS lies between GhostRandomAll and GhostRandomA, so one range over all of them
    // would let it in, and DrawGhost would treat it as grade C.
    return Reward == GhostRandomAll || (Reward >= GhostRandomA && Reward <= GhostRandomC);
}

bool InGameRewardInfo::IsRandomEquipItem() const {
    using enum InGameRewardType;
    // Takes in RandomEquipItem, which has no grade, as well as the graded kinds after it.
    return Reward >= RandomEquipItem && Reward <= EquipItemRandomLegendary;
}

PossessionType InGameRewardInfo::AsPossession() const {
    using enum InGameRewardType;
    switch (Reward) {
        case Jewel: return PossessionType::Jewel;
        case Candy: return PossessionType::Candy;
        case Gold: return PossessionType::Gold;
        case Hammer: return PossessionType::Hammer;
        case Skein: return PossessionType::Skein;
        case AdvanceHammer: return PossessionType::AdvanceHammer;
        case AdvanceSkein: return PossessionType::AdvanceSkein;
        // Sweep tickets can be given, though InGamePriceType has no kind to pay with them.
        case SweepTicket: return PossessionType::SweepTicket;
        default: return PossessionType::None;
    }
}

bool InGameRewardInfo::HasAttribute(InGameRewardAttribute flag) const {
    return HasFlag(Attribute, flag);
}

void InGameRewardInfo::AddAttribute(InGameRewardAttribute flag) {
    Attribute |= flag;
}

void InGameRewardInfo::Describe(Fields<InGameRewardInfo>& fields) {
    fields.Add("reward", &InGameRewardInfo::Reward);
    fields.Add("Identity", &InGameRewardInfo::Identity);
    fields.Add("count", &InGameRewardInfo::Count);
    fields.Add("flag", &InGameRewardInfo::Attribute);
}

}  // namespace Quondel::inline Datastructure
