/*
 * Lists the items, ghosts and common items in the developer console and grants the player more of
 * them. One view and one row class serve all three lists; what differs sits in a table of
 * functions and method pointers for each kind, which DevContentTraits::Of picks. The view makes a
 * row for each number on its first update, and a row looks up its count, pictures and name through
 * the table. A click on a row asks the console for a count, grants that many and redraws the row;
 * the grant for a whole list redraws all its rows.
 */
#include "tools/devconsole/DevContentViews.h"

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/GameDataLogic.h"
#include "config/resources/GameResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "playerdata/NetClientLogic.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

// Keeps the order of the table, which becomes the order in which the rows are made. A row stores
// just this number and looks up the rest at each redraw.
template <class Row>
std::vector<int> KeysOf(const Rows<Row>& rows) {
    std::vector<int> keys;
    for (const auto& row : rows) keys.push_back(row->Key());
    return keys;
}

// Something the player does not own may have no record at all, which counts as 0.
template <class Record>
int CountOf(const std::shared_ptr<const Record>& owned) {
    return owned ? owned->Count : 0;
}

// The differences between the three lists. Everything else is the same code.
const DevContentTraits ItemTraits{
    .Numbers = [](const GameDataLogic& data) { return KeysOf(data.GameItemDirector().EquipItemInfoBaseConfigs); },
    .Name =
        [](const GameDataLogic& data, int id) {
            // A number without a config gives an empty name, and likewise no icon and no
            // background below.
            const auto item = data.GameItemDirector().TryGetEquipItemInfoBaseConfig(id);
            return item ? item->Name() : std::string();
        },
    .Owned = [](const NetClientLogic& logic, int id) { return CountOf(logic.FindUserEquipItemByUniqueID(id)); },
    .Icon =
        [](GameResources& resources, const GameDataLogic& data, int id) {
            // The icon goes by the item's ArrowId and the background by its Grade, so each looks
            // the config up first.
            const auto item = data.GameItemDirector().TryGetEquipItemInfoBaseConfig(id);
            return item ? resources.GetEquipItemIconImage(item->ArrowId) : nullptr;
        },
    .Background =
        [](GameResources& resources, const GameDataLogic& data, int id) {
            const auto item = data.GameItemDirector().TryGetEquipItemInfoBaseConfig(id);
            return item ? resources.GetEquipItemBgImage(item->Grade) : nullptr;
        },
    .GreyWhenNotOwned = false,
    .GrantCount = &NetClientLogic::DevOnFireAcquireItem,
    .GrantEvery = &NetClientLogic::DevOnFireAllAcquireItem,
};

// Ghosts have no background picture, and this is the one list that greys what is not owned.
const DevContentTraits GhostTraits{
    .Numbers = [](const GameDataLogic& data) { return KeysOf(data.GhostCollectionDirector().Ghosts); },
    .Name =
        [](const GameDataLogic& data, int number) {
            const auto ghost = data.FindGhostConfig(number);
            return ghost ? ghost->Name() : std::string();
        },
    .Owned = [](const NetClientLogic& logic, int number) { return CountOf(logic.FindUserGhostChar(number)); },
    .Icon = [](GameResources& resources, const GameDataLogic&, int number) { return resources.GetGhostIcon(number); },
    .Background = nullptr,
    .GreyWhenNotOwned = true,
    .GrantCount = &NetClientLogic::DevOnFireAcquireGhost,
    .GrantEvery = &NetClientLogic::DevOnFireAllAcquireGhost,
};

// There is no grant for the whole list here, so OnFireAllAcquire does nothing for common items.
const DevContentTraits CommonItemTraits{
    .Numbers = [](const GameDataLogic& data) { return KeysOf(data.InGameCommonItemConfigs()); },
    .Name =
        [](const GameDataLogic& data, int number) {
            const auto item = data.FindInGameCommonItemConfig(number);
            return item ? item->Name() : std::string();
        },
    .Owned = [](const NetClientLogic& logic, int number) { return CountOf(logic.GetUserCommonItemInfo(number)); },
    .Icon = [](GameResources& resources, const GameDataLogic&,
               int number) { return resources.GetCommonItemIcon(number); },
    .Background = nullptr,
    .GreyWhenNotOwned = false,
    .GrantCount = &NetClientLogic::DevOnFireAcquireCommonItem,
    .GrantEvery = nullptr,
};

/// The rules with a saved game, or null: a grant needs one and does nothing without.
Ref<NetClientLogic> GameLogic() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    return logic && logic->HasGame() ? logic : nullptr;
}

}  // namespace

const DevContentTraits& DevContentTraits::Of(DevContentKind kind) {
    switch (kind) {
        case DevContentKind::Item: return ItemTraits;
        case DevContentKind::Ghost: return GhostTraits;
        case DevContentKind::CommonItem: return CommonItemTraits;
    }
    // The kinds handled above do not get here; the line gives the function a value on every path.
    return ItemTraits;
}

void DevContentShortBoxUI::Describe(Fields<DevContentShortBoxUI>& fields) {
    fields.Add("SDIconControl", &DevContentShortBoxUI::sdIconControl_);
    // May be missing, as only the item list has a background to put in it.
    fields.Add("BgImage", &DevContentShortBoxUI::bgImage_).Optional();
    fields.Add("NameText", &DevContentShortBoxUI::nameText_);
    fields.Add("InfoText", &DevContentShortBoxUI::infoText_);
}

// The row keeps the address of the context for later clicks, so the context has to outlive the
// row.
void DevContentShortBoxUI::OnUpdateItem(int itemNumber, IDevConsoleSceneContext& context) {
    itemNumber_ = itemNumber;
    context_ = &context;
    OnUpdateView();
}

void DevContentShortBoxUI::OnUpdateView() {
    const Ref<NetClientLogic> logic = LogicIfAny();
    const Ref<GameDataLogic> data = AppContext::GameData();
    const Ref<GameResources> resources = AppContext::Resources();
    const Ref<Image> icon = sdIconControl_->ButtonPtr().TargetGraphic().As<Image>();
    // Without the image, the game data or the resources the row stays as it was. Missing rules do
    // not stop it: the count is then shown as 0.
    if (!icon || !data || !resources) return;

    const int owned = logic ? traits_.Owned(*logic, itemNumber_) : 0;
    // Bound after the check above, so a row that has never been drawn gets no action from here.
    sdIconControl_->Action = {this, &DevContentShortBoxUI::OnAcquire};
    icon->Sprite = traits_.Icon(*resources, *data, itemNumber_);
    // A ghost with a count of 0 turns grey and one with a count of 2 does not; an item with a
    // count of 0 keeps its colours.
    icon->Grey = traits_.GreyWhenNotOwned && owned == 0;
    if (bgImage_ && traits_.Background) bgImage_->Sprite = traits_.Background(*resources, *data, itemNumber_);
    nameText_->Value = traits_.Name(*data, itemNumber_);
    infoText_->Value = Format("보유 : {0}", owned);
}

void DevContentShortBoxUI::OnAcquire() {
    if (!context_) return;
    // The answer comes when the prompt is closed, or at once with -1 when the prompt is still busy
    // with another question.
    context_->OnProcGetInputCount("지급 수량을 입력하세요!", {this, [this](int count) {
                                                                  // Looked up when the answer comes and not when the
                                                                  // prompt opens, as the player may take any time to
                                                                  // type.
                                                                  const Ref<NetClientLogic> logic = GameLogic();
                                                                  // Drops the -1 of a cancelled, refused or unreadable
                                                                  // answer, and also a typed 0 or negative number.
                                                                  if (count <= 0 || !logic) return;
                                                                  ((*logic).*traits_.GrantCount)(itemNumber_, count,
                                                                                                 nullptr);
                                                                  // Reads the owned count again, which can also take
                                                                  // the grey off a ghost.
                                                                  OnUpdateView();
                                                              }});
}

void DevContentView::Describe(Fields<DevContentView>& fields) {
    fields.Inherit<DevView>();
    fields.Add("BoxUIPrefab", &DevContentView::boxUIPrefab_);
    fields.Add("ScrollRect", &DevContentView::scrollRect_);
    fields.Method("OnFireAllAcquire", &DevContentView::OnFireAllAcquire);
}

// Only gives the pool its prefab. The console calls this while it is being created, before a page
// opens; the rows come with the first OnUpdateView.
void DevContentView::TryInit() {
    boxUIs_.TryInit(boxUIPrefab_);
}

void DevContentView::OnUpdateView() {
    // The flag flips on the first update, so the rows are made once. Later updates keep them and
    // only scroll back to the top.
    if (!std::exchange(isInitialized_, true)) {
        if (const Ref<GameDataLogic> data = AppContext::GameData()) {
            for (const int number : traits_.Numbers(*data)) boxUIs_.Pop()->OnUpdateItem(number, *Context);
        }
    }
    scrollRect_->ScrollToTop();
}

void DevContentView::OnFireAllAcquire() {
    const Ref<NetClientLogic> logic = GameLogic();
    // The pointer is null for a list without such a grant and must be tested before the call
    // through it below.
    if (!traits_.GrantEvery || !logic) return;
    ((*logic).*traits_.GrantEvery)(nullptr);
    // The grant can change any count in the list, so the existing rows are all redrawn in place
    // and none is made anew.
    boxUIs_.ForEach([](DevContentShortBoxUI& row) { row.OnUpdateView(); });
}

}  // namespace Quondel
