// The weapons of the hero page: the list, the slots, the base weapon and the choice of a slot.

#include <algorithm>

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/dialogs/MessageBox.h"
#include "lobby/dialogs/hero/HeroDialogs.h"
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"
#include "lobby/pages/hero/MainPageHeroView.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"

namespace Quondel {
namespace {

constexpr float ToastSeconds = 1.2f;

}  // namespace

// Each weapon's place is worked out once, since finding its row and its slot are look-ups.
std::vector<std::shared_ptr<const UserEquipItemData>> OrderEquipItemsForList(
    std::vector<std::shared_ptr<const UserEquipItemData>> items) {
    struct Entry {
        bool IsWorn;
        int Grade;
        std::shared_ptr<const UserEquipItemData> Item;
    };
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    const std::vector<Int2> worn = logic ? logic->GetUserEquipedItemList() : std::vector<Int2>();
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (auto& item : items) {
        entries.push_back({item->SlotAmong(worn) >= 0, ToNumber(item->BaseConfig()->Grade), std::move(item)});
    }
    std::ranges::stable_sort(
        entries, [](const Entry& a, const Entry& b) { return a.IsWorn != b.IsWorn ? a.IsWorn : a.Grade > b.Grade; });
    for (std::size_t i = 0; i < entries.size(); ++i) items[i] = std::move(entries[i].Item);
    return items;
}

void MainPageHeroView::OnUpdateItemView() {
    if (!IsAlive()) return;
    const NetClientLogic& logic = Logic();
    const auto list = OrderEquipItemsForList(logic.GetUserEquipItemList());
    ResizeItemList(static_cast<int>(list.size()));

    bool isAnyUpgradeable = false;
    int index = 0;
    equipItemBoxUiLists_.ForEach([&](HeroEquipItemBoxUi& cell) {
        if (index >= std::ssize(list)) {
            cell.SetActive(false);
        } else {
            const auto& item = list[index];
            cell.OnUpdateItemData(item, *this);
            isAnyUpgradeable = isAnyUpgradeable || logic.IsEquipItemUpgradeable(item->Id);
        }
        ++index;
    });
    allItemUpgradeView_->SetActive(isAnyUpgradeable);
    ShowSlots();
    ShowBaseWeaponSlot();
}

// The pool keeps a hidden cell spare, and never shrinks. Scrolling lays the content out before it moves it.
void MainPageHeroView::ResizeItemList(int count) {
    if (count == equipItemBoxUiLists_.LiveCount()) return;
    while (equipItemBoxUiLists_.LiveCount() <= count) equipItemBoxUiLists_.Pop();
    if (specialItemView_->IsActive()) itemScrollView_->ScrollToTop();
}

void MainPageHeroView::InitSlots() {
    const auto pairs = Logic().GetUserEquipedItemList();
    for (int slot = 0; slot < std::ssize(slotList_); ++slot) {
        HeroSlotEquipItemBoxUi& cell = slotList_[slot]->Create(slot, *this);
        const int id = slot < std::ssize(pairs) ? pairs[slot].Y : 0;
        cell.OnUpdateView(Logic().FindUserEquipItemByID(id));
    }
}

void MainPageHeroView::ShowSlots() {
    const NetClientLogic& logic = Logic();
    const auto pairs = logic.GetUserEquipedItemList();
    for (int slot = 0; slot < std::ssize(slotList_); ++slot) {
        for (const Int2 pair : pairs) {
            if (pair.X == slot) slotList_[slot]->OnUpdateView(logic.FindUserEquipItemByID(pair.Y));
        }
    }
}

void MainPageHeroView::ShowBaseWeaponSlot() {
    if (!baseWeaponSlotObj_) return;
    // The mark is answered for a missing hero too; the rest is drawn from the hero.
    if (baseWeaponPossibilityMark_) baseWeaponPossibilityMark_->SetActive(IsAvailableBaseArrowAdvance());
    const NetClientLogic& logic = Logic();
    const auto hero = logic.FindUserActiveHeroChar();
    if (!hero) return;
    GameResources& resources = *AppContext::Resources();
    const auto level = hero->LevelConfig();
    const int bulletLevel = level ? level->BulletLevel : 0;

    if (baseWeaponIcon_) baseWeaponIcon_->Sprite = resources.GetHeroArrowImage(logic.ActiveHeroNumber(), bulletLevel);
    if (baseWeaponLevel_) baseWeaponLevel_->Value = Format("+ {0}", bulletLevel);
    if (baseWeaponReforgeLevel_) baseWeaponReforgeLevel_->Value = Format("{0}", hero->ArrowAdvanceLevel);
    const auto advance = hero->BaseArrowAdvanceConfig();
    if (baseWeaponReforgeIcon_ && advance) {
        baseWeaponReforgeIcon_->Sprite = resources.GetBaseArrowAdvanceLevelIcon(advance->VisualPhase);
    }
    if (baseWeaponReforgeBase_) baseWeaponReforgeBase_->SetActive(hero->ArrowAdvanceLevel > 0);
}

void MainPageHeroView::OnOpenBaseWeapon() {
    HeroBaseWeaponPopupDialog::OpenPopup();
}

bool MainPageHeroView::IsAvailableBaseArrowAdvance() const {
    return Logic().IsBaseArrowAdvancePayable(Logic().ActiveHeroNumber());
}

// Choosing a slot

void MainPageHeroView::OnChangeStateItemEquip(bool value, Weapon userItem) {
    if (!IsAlive()) return;
    for (const auto& slot : slotList_) slot->OnChangeEquipState(value);
    if (userItem) targetUserItem_ = std::move(userItem);
    changeEquipGuideObj_->SetActive(value);
    if (!value || !targetUserItem_) return;

    const auto hero = Logic().FindUserActiveHeroChar();
    if (!hero) return;
    // The rule replaces the list that this looks through, so the slot is found first.
    const int open = hero->AvailableEquipSlotCount();
    const auto free =
        std::ranges::find_if(hero->EquipItems, [open](const Int2 pair) { return pair.Y <= 0 && pair.X < open; });
    if (free == hero->EquipItems.end()) return;
    EquipTarget(free->X);
}

void MainPageHeroView::OnExecuteEquipItem(int slot) {
    if (IsAlive() && targetUserItem_) EquipTarget(slot);
}

// The rule does not take a weapon out of the slot where it is worn, so one that is worn would be worn twice.
void MainPageHeroView::EquipTarget(int slot) {
    if (targetUserItem_->Slot() >= 0) return OnEquipAnswered(false);
    Logic().OnExecuteEquipUserEquipItem(targetUserItem_->Id, slot, {this, &MainPageHeroView::OnEquipAnswered});
}

void MainPageHeroView::OnExecuteUnEquipItem(int slot) {
    if (!IsAlive()) return;
    Logic().OnExecuteUnEquipUserEquipItem(slot, {this, &MainPageHeroView::OnEquipAnswered});
}

// A refused change simply shows the slots as they are.
void MainPageHeroView::OnEquipAnswered(bool) {
    targetUserItem_ = nullptr;
    OnChangeStateItemEquip(false, nullptr);
    OnUpdateActiveHero();
}

void MainPageHeroView::OnUpgradeAllItems() {
    if (!IsAlive()) return;
    Logic().OnExecuteUpgradeAllEquipItem(
        [](const std::vector<int>& upgraded, const OrderedMap<int, NetClientLogic::Refund>& regains) {
            if (upgraded.empty()) {
                return MessageBox::ShowMessage(Translate("common/msg/hasnoupgradeitem"_key), ToastSeconds);
            }
            EquipItemAllUpgradePopupDialog::OpenPopup(upgraded, regains);
        });
}

}  // namespace Quondel
