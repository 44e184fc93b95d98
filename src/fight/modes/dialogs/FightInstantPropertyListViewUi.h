#pragma once

#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "engine/scene/Component.h"
#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

class ButtonControl;
class Image;
class Text;

/// One bonus, offered or picked: its icon, the frame of a weapon, and what it does.
class FightInstantPropertyCell final : public Component {
public:
    static void Describe(Fields<FightInstantPropertyCell>& fields);

    /// Draws the bonus, undimmed and selectable.
    void Set(const FightInstantHeroPropertyInfo& property);
    /// Shades a card that was not chosen.
    void SetDimmed(bool dimmed);
    /// Null when the cell cannot be chosen.
    Ref<ButtonControl> SelectButton() const { return selectButton_; }

private:
    Ref<Image> icon_;
    Ref<Image> weaponFrame_;
    Ref<Text> info_;
    Ref<Node> shade_;
    Ref<ButtonControl> selectButton_;
};

/// Lists the bonuses picked in this fight, and hides while there are none.
class FightInstantPropertyListViewUi final : public Component {
public:
    static void Describe(Fields<FightInstantPropertyListViewUi>& fields);

    void OnUpdateViewUi(const std::vector<FightInstantHeroPropertyInfo>& properties);

private:
    Ref<FightInstantPropertyCell> prefab_;
    InHierarchyPrefabFactory<FightInstantPropertyCell> cells_;
};

}  // namespace Quondel
