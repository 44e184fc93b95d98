#pragma once

#include <string>
#include <type_traits>

#include "app/IngameCommandVal.h"
#include "base/Fields.h"

namespace Quondel::inline Datastructure {

/// The steps of the tutorial, one bit each.
enum class TutorialDefFlags {
    None = 0,
    FirstLobby = 1 << 1,
    WeaponViewFirst = 1 << 2,
    WeaponViewSecond = 1 << 3,
    WeaponViewThird = 1 << 4,
    WeaponEquipFirst = 1 << 5,
    WeaponEquipSecond = 1 << 6,
    CheckOtherMenu = 1 << 7,
    ChallengeView = 1 << 8,
    CollectionView = 1 << 9,
    ContentsView = 1 << 10,
};

std::true_type IsFlags(TutorialDefFlags);
void Describe(EnumTable<TutorialDefFlags>& table);

/// One step of the tutorial.
struct InGameTutorialConfig {
    TutorialDefFlags Type = TutorialDefFlags::None;
    /// The steps that must all be cleared first.
    TutorialDefFlags ConditionFlags = TutorialDefFlags::None;
    /// Starts when this step ends, unless it is cleared already.
    TutorialDefFlags NextTutorial = TutorialDefFlags::None;
    /// The guide's template, and a text for it.
    std::string PrefabPath;
    std::string StringParm;
    /// Fired when the step ends.
    IngameCommandVal FireCommand = IngameCommandVal::None;
    std::string OnCommandParm;

    TutorialDefFlags Key() const { return Type; }

    static void Describe(Fields<InGameTutorialConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
