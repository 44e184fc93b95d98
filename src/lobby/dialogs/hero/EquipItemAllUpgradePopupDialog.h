#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/dialogs/hero/HeroDialogCells.h"
#include "playerdata/NetClientLogic.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ScrollView;

/// One side of a compose: a weapon's pictures, level, damage, description and grade.
class ComposeWeaponFace final : public Component {
public:
    static void Describe(Fields<ComposeWeaponFace>& fields);

    void Set(const UserEquipItemData& weapon);

private:
    Ref<Image> icon_;
    Ref<Image> background_;
    Ref<Text> level_;
    Ref<Text> damage_;
    Ref<Text> desc_;
    Ref<Text> grade_;
};

/// The weapons that one compose made, with the hammers it gave back.
class HeroEquipItemUpgradePopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponComposePopup";

    static void Describe(Fields<HeroEquipItemUpgradePopupDialog>& fields);

    static Ref<HeroEquipItemUpgradePopupDialog> OpenPopup(std::shared_ptr<const UserEquipItemData> source,
                                                          int newItemId, const NetClientLogic::Refund& refund);
    /// The source is read as the compose left it.
    void TryInit(const std::shared_ptr<const UserEquipItemData>& source, int newItemId,
                 const NetClientLogic::Refund& refund);

private:
    void OnWillOpen() override;

    Ref<Text> titleText_;
    Ref<ComposeWeaponFace> preItem_;
    Ref<ComposeWeaponFace> upgradeItem_;
    Ref<Text> regainHammerText_;
    /// The new weapon was not found, which closes the dialog as it opens.
    bool isMissing_ = false;
};

/// The weapons that composing everything made, revealed one by one while the hammers given back count up.
class EquipItemAllUpgradePopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponAllComposePopup";

    static void Describe(Fields<EquipItemAllUpgradePopupDialog>& fields);

    static Ref<EquipItemAllUpgradePopupDialog> OpenPopup(const std::vector<int>& upgradeItems,
                                                         const OrderedMap<int, NetClientLogic::Refund>& regains);
    /// Draws the weapons hidden, the last one first.
    void TryInit(const std::vector<int>& upgradeItems, const OrderedMap<int, NetClientLogic::Refund>& regains);
    /// Reveals them, which starts by itself once the dialog has faded in.
    void OnExecuteStartOpenSequence();

private:
    void WhenCreated() override { rows_.TryInit(upgradeItemPrefab_); }
    void OnOpen() override;
    void OnWillClose() override;
    Routine Reveal();
    /// What the refund of a new weapon adds to the hammers shown; nothing when it has none.
    std::optional<int> HammersFor(int itemId) const;

    Ref<ComposedWeaponCell> upgradeItemPrefab_;
    Ref<ScrollView> upgradeItemListView_;
    Ref<Text> regainHammerText_;
    float itemShowInterval_ = 0.05f;
    InHierarchyPrefabFactory<ComposedWeaponCell> rows_;
    std::vector<int> upgradeItems_;
    OrderedMap<int, NetClientLogic::Refund> regainPossessions_;
    /// The weapon of each row, in the order of the rows.
    std::vector<int> rowItems_;
    RoutineHandle reveal_;
    bool isShown_ = false;
};

}  // namespace Quondel
