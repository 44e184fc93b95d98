#pragma once

#include <string>

#include "base/Fields.h"

namespace Quondel::inline Datastructure {

/// One of the monsters that the defence mode may draw in place of a builder's own.
struct MonsterPoolSetting {
    /// The monster's number, as three digits.
    std::string Num;
    float Scale = 0;

    std::string ToString() const;

    static void Describe(Fields<MonsterPoolSetting>& fields);
};

}  // namespace Quondel::inline Datastructure
