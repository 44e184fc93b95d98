#pragma once

#include <memory>
#include <string>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"
#include "playerdata/records/UserEquipItemData.h"

namespace Quondel {

class ButtonControl;
class ClipPlayer;
class Image;
class MainPageHeroView;
class Text;

using EquipItem = std::shared_ptr<const UserEquipItemData>;

/// "3 / 3", in yellow once the count is `reached` (as the rules answer it); the bare count for a weapon whose row
/// counts no copies to compose.
std::string EquipItemCountText(const UserEquipItemData& item, bool reached);

/// The picture of a weapon that every weapon cell shows: its grade's background, its icon and its level.
class EquipItemPicture : public Component, public AsksRules {
public:
    static void Describe(Fields<EquipItemPicture>& fields);

protected:
    void ShowPicture(const UserEquipItemData& item) const;
    /// Leaves the picture out, for an empty slot.
    void EnablePicture(bool enabled) const;

    Ref<Image> itemBGImage_;
    Ref<Image> itemIconImage_;
    Ref<Text> itemLevelText_;
};

/// A weapon in the hero page's list. A tap opens its information.
class HeroEquipItemBoxUi : public EquipItemPicture {
public:
    static void Describe(Fields<HeroEquipItemBoxUi>& fields);

    const EquipItem& Item() const { return currentItem_; }
    void OnUpdateItemData(EquipItem info, MainPageHeroView& view);

private:
    /// All that the picture, the texts and the mark are drawn from. The page redraws every cell at every refresh, and
    /// a cell whose weapon is as it was keeps what it shows.
    struct Drawn {
        std::shared_ptr<const EquipItemInfoBaseConfig> Row;
        int Level = 0;
        int Count = 0;
        bool IsCountReached = false;

        bool operator==(const Drawn&) const = default;
    };

    void OnSelect();

    Ref<Image> equipImage_;
    Ref<Node> newIcon_;
    Ref<Text> itemCountText_;
    Ref<ButtonControl> selectBtn_;
    Ref<MainPageHeroView> view_;
    EquipItem currentItem_;
    Drawn drawn_;
};

/// The same picture without a button, for the guides.
class HeroEquipItemSimpleBoxUi : public EquipItemPicture {
public:
    static void Describe(Fields<HeroEquipItemSimpleBoxUi>& fields);

    void OnUpdateItemData(EquipItem info);

private:
    Ref<Text> itemCountText_;
    EquipItem currentItem_;
};

/// One weapon slot of the active hero. Its lock covers it until the hero's level opens it; while the page chooses a
/// slot for a weapon, a tap equips it here.
class HeroSlotEquipItemBoxUi : public EquipItemPicture {
public:
    static constexpr std::string_view EquipClip = "WeaponSlotEquipEf";
    static constexpr std::string_view IdleClip = "WeaponSlotEquipIdle";

    static void Describe(Fields<HeroSlotEquipItemBoxUi>& fields);

    int Slot() const { return slot_; }
    bool IsLocked() const;

    HeroSlotEquipItemBoxUi& Create(int slot, MainPageHeroView& view);
    void OnUpdateView(EquipItem info);
    void OnChangeEquipState(bool value);
    void SetLockState(bool value);

private:
    void OnSelect();

    Ref<Text> unLockLevelText_;
    Ref<ButtonControl> selectBtn_;
    Ref<Node> lockBtn_;
    Ref<ClipPlayer> slotEffectAnim_;

    Ref<MainPageHeroView> view_;
    int slot_ = -1;
    EquipItem currentItem_;
    bool equipMode_ = false;
};

}  // namespace Quondel
