#include "config/shop/LevelingPackageConfig.h"

namespace Quondel::inline Datastructure {

void LevelingPackageConfig::Describe(Fields<LevelingPackageConfig>& fields) {
    fields.Add("Id", &LevelingPackageConfig::Id);
    fields.Add("HeroId", &LevelingPackageConfig::HeroId);
    fields.Add("Level", &LevelingPackageConfig::Level);
    fields.Add("Count", &LevelingPackageConfig::Count);
    fields.Add("ProductNum", &LevelingPackageConfig::Product);
}

}  // namespace Quondel::inline Datastructure
