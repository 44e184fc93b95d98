/*
 * Builds the translation keys of a package's title and description from its id, and binds the
 * table's columns to the struct's fields.
 */
#include "config/shop/LevelingPackageConfig.h"

#include "base/Format.h"

namespace Quondel::inline Datastructure {

std::string LevelingPackageConfig::TitleKey(int id) {
    // D3 pads with zeros to three digits: id 7 gives levelpackage/title/007.
    return Format("levelpackage/title/{0:D3}", id);
}

std::string LevelingPackageConfig::DescKey(int id) {
    return Format("levelpackage/desc/{0:D3}", id);
}

void LevelingPackageConfig::Describe(Fields<LevelingPackageConfig>& fields) {
    fields.Add("Id", &LevelingPackageConfig::Id);
    fields.Add("HeroId", &LevelingPackageConfig::HeroId);
    fields.Add("Level", &LevelingPackageConfig::Level);
    fields.Add("Count", &LevelingPackageConfig::Count);
    fields.Add("ProductNum", &LevelingPackageConfig::Product);
}

}  // namespace Quondel::inline Datastructure
