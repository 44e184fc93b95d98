/*
 * Binds the tutorial table to its fields and gives the words that the workbook uses for the steps,
 * which are bit flags so that one condition can name several.
 */
#include "config/items/InGameTutorialConfig.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<TutorialDefFlags>& table) {
    using enum TutorialDefFlags;
    table.AddNamed<None, FirstLobby, WeaponViewFirst, WeaponViewThird, WeaponEquipFirst, WeaponEquipSecond,
                   CheckOtherMenu, ChallengeView, CollectionView, ContentsView>();
    // The workbook's word ends in an s that the enumerator lacks, so AddNamed would not match it.
    table.Add<WeaponViewSecond>("WeaponViewSeconds");
}

void InGameTutorialConfig::Describe(Fields<InGameTutorialConfig>& fields) {
    fields.Add("Type", &InGameTutorialConfig::Type);
    fields.Add("Condition", &InGameTutorialConfig::ConditionFlags);
    fields.Add("NextType", &InGameTutorialConfig::NextTutorial);
    fields.Add("Prefab", &InGameTutorialConfig::PrefabPath);
    fields.Add("StringParm", &InGameTutorialConfig::StringParm);
    fields.Add("Command", &InGameTutorialConfig::FireCommand);
    fields.Add("CommandParm", &InGameTutorialConfig::OnCommandParm);
}

}  // namespace Quondel::inline Datastructure
