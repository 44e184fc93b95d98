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
        default: return PossessionType::None;
    }
}

InGamePriceInfo InGamePriceInfo::OfPossession(PossessionType type, int count) {
    using enum InGamePriceType;
    for (const InGamePriceType price : {Jewel, Candy, Gold, Hammer, Skein, AdvanceHammer, AdvanceSkein}) {
        if (InGamePriceInfo{price}.AsPossession() == type) return {price, 0, count};
    }
    return {None, 0, count};
}

void InGamePriceInfo::Describe(Fields<InGamePriceInfo>& fields) {
    fields.Add("price", &InGamePriceInfo::Price);
    fields.Add("Identity", &InGamePriceInfo::Identity);
    fields.Add("count", &InGamePriceInfo::Count);
}

}  // namespace Quondel::inline Datastructure
