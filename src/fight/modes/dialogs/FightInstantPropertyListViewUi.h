#pragma once

#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "engine/scene/Component.h"
#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

/// Lists the bonuses picked in this fight, and hides while there are none.
class FightInstantPropertyListViewUi final : public Component {
public:
    static void Describe(Fields<FightInstantPropertyListViewUi>& fields);

    /// Fills "IconBase/Icon", "IconBase/WeaponIconBG" and, when the cell has it, the text at `textPath`.
    static void FillCell(Node& cell, const FightInstantHeroPropertyInfo& property, std::string_view textPath);

    void OnUpdateViewUi(const std::vector<FightInstantHeroPropertyInfo>& properties);

private:
    Ref<Node> prefab_;
    InHierarchyPrefabFactory<Node> cells_;
};

}  // namespace Quondel
