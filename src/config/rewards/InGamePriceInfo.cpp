/*
 * Converts between price kinds and possessions: AsPossession holds the only table, and
 * OfPossession searches it backwards, so a case added there works in both directions.
 */
#include "config/rewards/InGamePriceInfo.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<InGamePriceType>& table) {
    using enum InGamePriceType;
    table.AddNamed<None, Ghost, Jewel, Candy, Gold, Hammer, Skein, CommonItem, AdvanceHammer, AdvanceSkein>();
}

PossessionType InGamePriceInfo::AsPossession() const {
    using enum InGamePriceType;
    switch (Price) {
        case Jewel: return PossessionType::Jewel;
        case Candy: return PossessionType::Candy;
        case Gold: return PossessionType::Gold;
        case Hammer: return PossessionType::Hammer;
        case Skein: return PossessionType::Skein;
        case AdvanceHammer: return PossessionType::AdvanceHammer;
        case AdvanceSkein: return PossessionType::AdvanceSkein;
        // None, Ghost and CommonItem end here, and IsPossession reads this result as no.
        default: return PossessionType::None;
    }
}

InGamePriceInfo InGamePriceInfo::OfPossession(PossessionType type, int count) {
    // Tries the kinds in enum order. For Gold it passes over None, Ghost, Jewel and Candy, then
    // returns kind 4 with the count.
    for (int kind = 0; kind < ToNumber(InGamePriceType::NumValues); ++kind) {
        const InGamePriceInfo price{static_cast<InGamePriceType>(kind), 0, count};
        if (price.IsPossession() && price.AsPossession() == type) return price;
    }
    // The count is kept, but the kind None makes IsValid false.
    return {InGamePriceType::None, 0, count};
}

void InGamePriceInfo::Describe(Fields<InGamePriceInfo>& fields) {
    fields.Add("price", &InGamePriceInfo::Price);
    fields.Add("Identity", &InGamePriceInfo::Identity);
    fields.Add("count", &InGamePriceInfo::Count);
}

}  // namespace Quondel::inline Datastructure
