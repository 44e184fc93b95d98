#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/TextKey.h"
#include "config/rewards/ItemAttribute.h"

namespace Quondel::inline Datastructure {

struct EquipItemFightBaseConfig;

/// The weapon that a special-arrow bonus names. Logs an error and answers null when there is none.
std::shared_ptr<const EquipItemFightBaseConfig> FindAttributeWeapon(int weaponId);

/// A translation filled with a bonus's value at a level; for a special arrow, with its fire interval and its level.
/// Empty when that arrow's weapon is missing.
std::string AttributeText(TextKey key, const ItemAttribute& attribute, int level);

/// The key of the standard wording of a bonus, which the content check looks up for every row that lists one.
std::string AttributeKey(ItemAttributeIDs attribute);

/// The standard wording of each bonus, leaving out any that cannot be worded.
std::vector<std::string> AttributeLines(const std::vector<ItemAttribute>& attributes, int level);

}  // namespace Quondel::inline Datastructure
