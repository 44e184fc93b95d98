#pragma once

#include "base/Fields.h"
#include "config/GameEnums.h"

namespace Quondel::inline Datastructure {

enum class InGamePriceType {
    None,
    Ghost,
    Jewel,
    Candy,
    Gold,
    Hammer,
    Skein,
    CommonItem,
    AdvanceHammer,
    AdvanceSkein,
    NumValues,
};

void Describe(EnumTable<InGamePriceType>& table);

/// Something that the player pays.
struct InGamePriceInfo {
    InGamePriceType Price = InGamePriceType::None;
    /// Which ghost or common item.
    int Identity = 0;
    int Count = 0;

    bool IsValid() const { return Price > InGamePriceType::None && Price < InGamePriceType::NumValues; }
    bool IsGhost() const { return Price == InGamePriceType::Ghost; }
    bool IsCommonItem() const { return Price == InGamePriceType::CommonItem; }
    bool IsPossession() const { return AsPossession() != PossessionType::None; }
    PossessionType AsPossession() const;
    /// A price in a possession; one that no price can be paid in, such as sweep tickets, is not valid.
    static InGamePriceInfo OfPossession(PossessionType type, int count);

    void Clear() { *this = {}; }
    bool operator==(const InGamePriceInfo&) const = default;

    static void Describe(Fields<InGamePriceInfo>& fields);
};

}  // namespace Quondel::inline Datastructure
