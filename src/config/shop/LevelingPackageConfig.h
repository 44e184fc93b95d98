#pragma once

#include <string>

#include "base/Fields.h"
#include "config/GameEnums.h"

namespace Quondel::inline Datastructure {

/// A shop product that is offered once a hero reaches a level.
struct LevelingPackageConfig {
    int Id = 0;
    HeroIds HeroId = HeroIds::None;
    int Level = 0;
    /// How often it may be bought.
    int Count = 0;
    int Product = 0;

    int Key() const { return Id; }
    /// The card's texts.
    static std::string TitleKey(int id);
    static std::string DescKey(int id);

    static void Describe(Fields<LevelingPackageConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
