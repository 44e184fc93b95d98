#pragma once

#include <vector>

#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/IGameConfigParser.h"

namespace Quondel::inline Datastructure {

/// Where in the shop a product is listed.
enum class ShopPlaceCategory { None, Default, TimeLimit, GrowthPackage, NumValues };

/// How the shop's table spells a kind of reward. Values 1 and 7 are reserved.
enum class ShopItemSrcPos {
    None = 0,
    ActiveItem = 2,
    PossessionJewel,
    PossessionCandy,
    HeroChar,
    Ghost,
    PossessionGold = 8,
    PossessionHammer,
    PossessionSkein,
    PossessionSweepTicket,
    PossessionAdvanceHammer,
    PossessionAdvanceSkein,
    GhostRandomAll,
    GhostRandomA,
    GhostRandomB,
    GhostRandomC,
    RandomEquipItem,
    EquipItem,
    CommonItem,
    HeroCostume,
    EquipItemRandomCommon,
    EquipItemRandomNormal,
    EquipItemRandomUncommon,
    EquipItemRandomRare,
    EquipItemRandomRarePlus,
    EquipItemRandomEpic,
    EquipItemRandomEpicPlus,
    EquipItemRandomLegendary,
    FightInstantBuffTicket,
    NumValues,
};

void Describe(EnumTable<ShopPlaceCategory>& table);
void Describe(EnumTable<ShopItemSrcPos>& table);

/// A bundle of rewards that is sold for one of the player's possessions.
class ShopProductConfig final : public IGameConfigParser {
public:
    int Product = 0;
    /// None is for every hero.
    HeroIds HeroID = HeroIds::None;
    bool AvailableToPurchase = false;
    PossessionType PriceUnit = PossessionType::None;
    int Price = 0;
    std::vector<ShopPlaceCategory> Category;
    /// How often it may be bought; -1 is without limit.
    int DuplicateCount = 0;
    std::vector<InGameRewardInfo> ContainItems;

    int Key() const { return Product; }
    bool IsDuplicate() const { return DuplicateCount == -1; }
    /// An empty reward outside the list.
    InGameRewardInfo GetContainItem(int index) const;
    bool HasContainItemType(InGameRewardType type) const;
    bool IsContainPlace(ShopPlaceCategory place) const;
    bool IsContainHero(int number) const { return HeroID == HeroIds::None || ToNumber(HeroID) == number; }

    static InGameRewardType ConvertRewardType(ShopItemSrcPos kind);

    void OnAfterParsing(GameConfigs& configs) override;
    static void Describe(Fields<ShopProductConfig>& fields);

private:
    // The workbook holds ContainItems as three parallel lists.
    std::vector<int> itemNumbers_;
    std::vector<int> itemCounts_;
    std::vector<ShopItemSrcPos> itemKinds_;
};

/// An offer of a product that can be taken again after a wait.
struct ShopProductTimeLimitConfig {
    int UniqueNum = 0;
    int Product = 0;
    bool FreePurchase = false;
    /// The wait, in hours.
    float LimitTime = 0;
    bool IsCanAdsBuy = false;

    static void Describe(Fields<ShopProductTimeLimitConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
