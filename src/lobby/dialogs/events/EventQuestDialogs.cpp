/*
 * Runs three quest-event dialogs on one base: a stamp card, a market with quest, exchange and
 * offer tabs, and a board with one tab for each event. The base finds config and record through
 * CurrentEventIndex, and CanDraw guards both the redraws and the reward views that open after an
 * answer. Quest groups are laid out as one continuous run of rows. A quest claim goes through
 * Claim, which calls back only on success; the dialog then shows the reward and redraws. The
 * market and the board need TryInit before opening, because opening chooses a tab of the events
 * set there.
 */
#include "lobby/dialogs/events/EventQuestDialogs.h"

#include <algorithm>

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/events/EventConfigs.h"
#include "config/items/ItemExchangeListConfig.h"
#include "config/text/GameText.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "lobby/shop/ExchangeItemBoxUi.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/UserGaugeEventInfo.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/time/TimeManager.h"
#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {

std::shared_ptr<const EventConfig> EventQuestDialog::currentEventConfig() const {
    return Workbook().EventQuestConfigManagement().FindEventConfig(CurrentEventIndex());
}

std::shared_ptr<const UserGaugeEventInfo> EventQuestDialog::info() const {
    return Logic().GetUserGaugeEventInfo(CurrentEventIndex());
}

// The tests run from left to right and each relies on the ones before: the app and its logic must
// be there before a config is looked up. A negative event index means that no event is chosen, as
// on the board before its first tab opens.
bool EventQuestDialog::CanDraw() const {
    return AppContext::IsAvailable() && Logic().IsActiveLogic() && IsActiveInHierarchy() && CurrentEventIndex() >= 0 &&
           currentEventConfig();
}

// A refused claim ends silently here, so onClaimed can count on the claim having gone through. The
// quest names its own event and group, which makes the claim independent of the tab that is open.
void EventQuestDialog::Claim(const std::shared_ptr<const EventQuestConfig>& quest, Action onClaimed) const {
    Logic().OnExecuteGaugeEventQuests(quest->EventIndex, quest->Group, quest->Id,
                                      [onClaimed = std::move(onClaimed)](bool done) {
                                          if (done) onClaimed();
                                      });
}

// The overrides call this first; without it a dialog would not hear of the change of day.
void EventQuestDialog::WhenCreated() {
    GameDialog::WhenCreated();
    // Bound to the dialog, it falls silent when the dialog goes.
    TimeManager::Instance().OnChangeUpdateDateDay.Add({this, &EventQuestDialog::OnDayChanged});
}

// The stamp card.

void EventQuestAttendancePopupDialog::Describe(Fields<EventQuestAttendancePopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("GroupQuestBoxUi", &EventQuestAttendancePopupDialog::groupQuestBoxUi_);
    fields.Add("GroupQuestScrollView", &EventQuestAttendancePopupDialog::groupQuestScrollView_);
    fields.Add("QuestProgressText", &EventQuestAttendancePopupDialog::questProgressText_);
    fields.Add("RewardViewUi", &EventQuestAttendancePopupDialog::rewardViewUi_);
    fields.Add("RewardViewCell", &EventQuestAttendancePopupDialog::rewardViewCell_);
    fields.Method("OnCloseRewardView", &EventQuestAttendancePopupDialog::OnCloseRewardView);
}

void EventQuestAttendancePopupDialog::WhenCreated() {
    EventQuestDialog::WhenCreated();
    groupQuestBoxUis_.TryInit(groupQuestBoxUi_);
}

void EventQuestAttendancePopupDialog::OnWillOpen() {
    rewardViewUi_->SetActive(false);
    EventQuestDialog::OnWillOpen();
    // Started as a routine because the scroll position is set only after the frame has ended.
    StartRoutine(ScrollToFirstOpen());
}

void EventQuestAttendancePopupDialog::OnUpdateView() {
    if (!CanDraw()) return;
    const auto event = currentEventConfig();
    const auto record = info();
    // One running place over every group, so that a second group follows the first.
    int row = 0;
    for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
        for (const std::shared_ptr<const EventQuestConfig>& quest : quests) {
            // The actions hold shares of the quest at both levels, so its rewards can still be
            // read when the answer comes. The cell's action may be replaced by the redraw at the
            // end, which RunClaim allows for by running a copy.
            groupQuestBoxUis_.GetAt(row++)->Set(*quest, record.get(), [this, quest] {
                Claim(quest, [this, quest] {
                    OnOpenRewardView(*quest);
                    OnUpdateView();
                });
            });
        }
    }
    // Without a record nothing counts as claimed. Both numbers are multiplied by CountPerQuest, so
    // the text counts in that unit and not in quests.
    const int claimed = record ? static_cast<int>(record->CompleteQuest.size()) : 0;
    const int quests = event->GaugeEventQuestConfigs.size() > 0
                           ? static_cast<int>(event->GaugeEventQuestConfigs.At(0).second.size())
                           : 0;
    questProgressText_->Value = Format("{0} / {1}", claimed * CountPerQuest, quests * CountPerQuest);
}

Routine EventQuestAttendancePopupDialog::ScrollToFirstOpen() {
    // Lets the opening frame finish before the position is set, and reads event and record only
    // afterwards, so that they are current.
    co_await EndOfFrame();
    const auto event = currentEventConfig();
    const auto record = info();
    if (!event || event->GaugeEventQuestConfigs.size() == 0) co_return;
    // Whole rows only: a row that is partly claimed still counts as open and stays in view. Taking
    // 4 columns as an example, 10 claimed stamps of 28 give 2 claimed rows of 7 and a position of
    // 1 - 2/7, about 0.71; with nothing claimed the position is 1.
    const int claimedRows = (record ? static_cast<int>(record->CompleteQuest.size()) : 0) / Columns;
    const int rows = static_cast<int>(event->GaugeEventQuestConfigs.At(0).second.size()) / Columns;
    // A card of a single row has nowhere to scroll.
    groupQuestScrollView_->SetVerticalPosition(rows > 0 ? 1 - static_cast<float>(claimedRows) / rows : 1);
}

void EventQuestAttendancePopupDialog::OnOpenRewardView(const EventQuestConfig& quest) {
    // The answer to a claim may come after the dialog was hidden, and then no reward view is
    // opened.
    if (!CanDraw()) return;
    if (quest.Rewards.empty()) {
        rewardViewCell_->ShowNothing();
    } else {
        rewardViewCell_->TrySetRewardInfo(quest.Rewards.front());
    }
    rewardViewUi_->SetActive(true);
}

void EventQuestAttendancePopupDialog::OnCloseRewardView() {
    rewardViewUi_->SetActive(false);
}

// The market: quests, exchange and offers.

void Describe(EnumTable<EventQuestMultiTabPopupDialog::TabType>& table) {
    using enum EventQuestMultiTabPopupDialog::TabType;
    // A tab's number is also its index in questTabList_ and questTabButtonList_, so the order of
    // the template's tabs has to match the order of the enum.
    table.AddNamed<Quest, Exchange, Package>();
}

void EventQuestMultiTabPopupDialog::Describe(Fields<EventQuestMultiTabPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("QuestTabList", &EventQuestMultiTabPopupDialog::questTabList_);
    fields.Add("QuestTabButtonList", &EventQuestMultiTabPopupDialog::questTabButtonList_);
    fields.Add("QuestBoxUi", &EventQuestMultiTabPopupDialog::questBoxUi_);
    fields.Add("ExchangeBoxUi", &EventQuestMultiTabPopupDialog::exchangeBoxUi_);
    fields.Add("QuestScrollView", &EventQuestMultiTabPopupDialog::questScrollView_);
    fields.Add("ExchangeScrollView", &EventQuestMultiTabPopupDialog::exchangeScrollView_);
    fields.Add("RewardViewUi", &EventQuestMultiTabPopupDialog::rewardViewUi_);
    fields.Add("RewardViewSlots", &EventQuestMultiTabPopupDialog::rewardViewSlots_);
    fields.Add("ExchangeRewardViewUi", &EventQuestMultiTabPopupDialog::exchangeRewardViewUi_);
    fields.Add("ExchangeRewardCell", &EventQuestMultiTabPopupDialog::exchangeRewardCell_);
    fields.Add("LeftTimeText", &EventQuestMultiTabPopupDialog::leftTimeText_);
    fields.Add("QuestNewButton", &EventQuestMultiTabPopupDialog::questNewButton_);
    fields.Add("ExchangeNewButton", &EventQuestMultiTabPopupDialog::exchangeNewButton_);
    fields.Add("ShopNewButton", &EventQuestMultiTabPopupDialog::shopNewButton_);
    fields.Method("OnCloseRewardView", &EventQuestMultiTabPopupDialog::OnCloseRewardView);
}

void EventQuestMultiTabPopupDialog::WhenCreated() {
    EventQuestDialog::WhenCreated();
    questBoxUis_.TryInit(questBoxUi_);
    exchangeBoxUis_.TryInit(exchangeBoxUi_);
    for (int i = 0; i < static_cast<int>(questTabButtonList_.size()); ++i) {
        questTabButtonList_[i]->OnChoose([this, i] { OnChangeTab(i); });
    }
}

void EventQuestMultiTabPopupDialog::TryInit(int eventIndex) {
    eventIndex_ = eventIndex;
    // Forgets the tab of the last opening. Otherwise OnChangeTab would take the quest tab for the
    // one already open and return without filling it for the new event.
    currentTabIndex_ = -1;
}

void EventQuestMultiTabPopupDialog::OnWillOpen() {
    rewardViewUi_->SetActive(false);
    exchangeRewardViewUi_->SetActive(false);
    // OnChangeTab hides only the view it remembers, and at the first opening it remembers none, so
    // all of them are hidden here.
    for (const Ref<Node>& view : questTabList_) view->SetActive(false);
    questScrollView_->ScrollToTop();
    OnChangeTab(ToNumber(TabType::Quest));
    EventQuestDialog::OnWillOpen();
}

Rows<const ItemExchangeListConfig> EventQuestMultiTabPopupDialog::ExchangeList() const {
    const auto event = currentEventConfig();
    // An ExchangeGroup of 0 or less means that the event has no exchange, and the list is then
    // empty like that of a missing event.
    return event && event->ExchangeGroup > 0 ? Workbook().FindItemExchangeListConfigs(event->ExchangeGroup)
                                             : Rows<const ItemExchangeListConfig>{};
}

void EventQuestMultiTabPopupDialog::OnChangeTab(int tabId) {
    // Beyond the repeated tap this also turns away an index without a view, since there may be
    // more buttons than views.
    if (tabId == currentTabIndex_ || tabId < 0 || tabId >= static_cast<int>(questTabList_.size())) return;
    // Null until the first tab has been opened.
    if (eventTabView_) eventTabView_->SetActive(false);
    for (int i = 0; i < static_cast<int>(questTabButtonList_.size()); ++i) {
        questTabButtonList_[i]->Set({}, i == tabId, false);
    }
    eventTabView_ = questTabList_[tabId];
    currentTabIndex_ = tabId;
    // Both pools are emptied at each change, and then only the list of the chosen tab is filled
    // below.
    questBoxUis_.DoCleanup();
    exchangeBoxUis_.DoCleanup();
    eventTabView_->SetActive(true);
    switch (static_cast<TabType>(tabId)) {
        case TabType::Quest:
            FillQuestRows();
            questScrollView_->ScrollToTop();
            break;
        case TabType::Exchange:
            for (const auto& offer : ExchangeList()) {
                // Bound to the dialog in the same way as the day change in
                // EventQuestDialog::WhenCreated. The lambda picks the overload for exchanges.
                exchangeBoxUis_.Pop()->TryInit(offer, {this, [this](bool result, const ItemExchangeListConfig& config,
                                                                    const InGameRewardInfo& reward) {
                                                           OnOpenRewardView(result, config, reward);
                                                       }});
            }
            exchangeScrollView_->ScrollToTop();
            break;
        // This tab has no list to fill; showing its view is enough.
        case TabType::Package: break;
    }
}

void EventQuestMultiTabPopupDialog::FillQuestRows() {
    const auto event = currentEventConfig();
    if (!event) return;
    const auto record = info();
    // One running place over every group, so that a second group follows the first.
    int row = 0;
    for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
        for (const std::shared_ptr<const EventQuestConfig>& quest : quests) {
            const auto standing =
                questBoxUis_.GetAt(row++)->Set(*quest, record.get(), [this, quest] { OnClaimQuest(quest); });
            // Only ever switches the badge on. OnUpdateView switches it off before it calls this,
            // so the badge is fully settled there, while a change of tab can add it but not remove
            // it.
            if (standing == EventQuestBoxUi::Standing::Claimable) questNewButton_->SetActive(true);
        }
    }
}

void EventQuestMultiTabPopupDialog::OnUpdateView() {
    if (!CanDraw()) return;
    // Without a record there is no end to count down to, and the text stays as it was.
    if (const auto record = info()) {
        leftTimeText_->Value = TranslateFormat("event/common/lefttime"_key,
                                               ToRemainTimeString(record->EventEndTime() - TimeManager::Now()));
    }
    // Badges start from off, and any quest or offer found below that is open switches its own back
    // on. This has to come before FillQuestRows, which sets the quest badge.
    questNewButton_->SetActive(false);
    exchangeNewButton_->SetActive(false);
    shopNewButton_->SetActive(false);
    // Quests and offers are both gone through whichever tab is chosen, so that a tab's badge is
    // right even while its list is hidden.
    FillQuestRows();
    const auto offers = ExchangeList();
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        exchangeBoxUis_.GetAt(i)->TryInit(
            offers[i], {this, [this](bool result, const ItemExchangeListConfig& config,
                                     const InGameRewardInfo& reward) { OnOpenRewardView(result, config, reward); }});
        if (Logic().ExchangeItemOffer(*offers[i])) exchangeNewButton_->SetActive(true);
    }
}

void EventQuestMultiTabPopupDialog::OnClaimQuest(const std::shared_ptr<const EventQuestConfig>& quest) {
    // The quest is captured by value in the callback, because the reference this method received
    // need not last until the answer.
    Claim(quest, [this, quest] {
        OnOpenRewardView(*quest);
        OnUpdateView();
    });
}

void EventQuestMultiTabPopupDialog::OnOpenRewardView(const EventQuestConfig& quest) {
    if (!CanDraw()) return;
    // Only as many slots as the quest pays: the others would still show the last claim's rewards.
    for (std::size_t i = 0; i < rewardViewSlots_.size(); ++i) {
        rewardViewSlots_[i]->SetActive(i < quest.Rewards.size());
        if (i < quest.Rewards.size()) rewardViewSlots_[i]->TrySetRewardInfo(quest.Rewards[i]);
    }
    rewardViewUi_->SetActive(true);
}

// The exchange's counterpart to a quest claim. The exchange has already been carried out when this
// is called, so it only shows the reward and redraws, as an exchange can change which other offers
// are open. A failed one shows nothing.
void EventQuestMultiTabPopupDialog::OnOpenRewardView(bool result, const ItemExchangeListConfig&,
                                                     const InGameRewardInfo& reward) {
    if (!result || !CanDraw()) return;
    exchangeRewardCell_->TrySetRewardInfo(reward);
    exchangeRewardViewUi_->SetActive(true);
    OnUpdateView();
}

// Closes both kinds of reward view, so one handler serves the quest and the exchange popup alike.
void EventQuestMultiTabPopupDialog::OnCloseRewardView() {
    rewardViewUi_->SetActive(false);
    exchangeRewardViewUi_->SetActive(false);
}

// The quest board: one tab for each event.

void EventQuestMultiGroupPopupDialog::Describe(Fields<EventQuestMultiGroupPopupDialog>& fields) {
    fields.Inherit<GameDialog>();
    fields.Add("GroupTabView", &EventQuestMultiGroupPopupDialog::groupTabView_);
    fields.Add("GroupMainView", &EventQuestMultiGroupPopupDialog::groupMainView_);
    fields.Add("GroupQuestBoxUi", &EventQuestMultiGroupPopupDialog::groupQuestBoxUi_);
    fields.Add("GroupQuestScrollView", &EventQuestMultiGroupPopupDialog::groupQuestScrollView_);
    fields.Add("GroupRewardViewUi", &EventQuestMultiGroupPopupDialog::groupRewardViewUi_);
    fields.Add("GroupRewardCell", &EventQuestMultiGroupPopupDialog::groupRewardCell_);
    fields.Add("GroupNewButton", &EventQuestMultiGroupPopupDialog::groupNewButton_);
    fields.Method("OnCloseRewardView", &EventQuestMultiGroupPopupDialog::OnCloseRewardView);
}

void EventQuestMultiGroupPopupDialog::WhenCreated() {
    EventQuestDialog::WhenCreated();
    for (int i = 0; i < static_cast<int>(groupTabView_.size()); ++i) {
        groupTabView_[i]->OnChoose([this, i] { OnChangeTab(i); });
    }
}

void EventQuestMultiGroupPopupDialog::TryInit(std::vector<int> eventIndexes) {
    // The events are replaced at each call, while the pools below are prepared only the first
    // time.
    groupIndex_ = std::move(eventIndexes);
    // Prepared once: the pools keep their rows between openings.
    if (!groupQuestBoxUis_.empty()) return;
    // One pool for each list in the template, so each tab keeps its rows apart from the others.
    groupQuestBoxUis_.resize(groupQuestBoxUi_.size());
    for (std::size_t i = 0; i < groupQuestBoxUi_.size(); ++i) groupQuestBoxUis_[i].TryInit(groupQuestBoxUi_[i]);
}

int EventQuestMultiGroupPopupDialog::TabCount() const {
    // The shortest list decides, so an index below the count is valid in all of them: 4 events on
    // a template with 3 complete tabs give 3, and the fourth event is not shown.
    const std::size_t count = std::min({groupIndex_.size(), groupTabView_.size(), groupMainView_.size(),
                                        groupQuestBoxUis_.size(), groupQuestScrollView_.size(),
                                        groupRewardViewUi_.size(), groupRewardCell_.size(), groupNewButton_.size()});
    return static_cast<int>(count);
}

int EventQuestMultiGroupPopupDialog::CurrentEventIndex() const {
    // Before a tab is opened, and again after closing, this gives -1, which makes CanDraw refuse.
    return openedIndex_ >= 0 && openedIndex_ < TabCount() ? groupIndex_[openedIndex_] : -1;
}

void EventQuestMultiGroupPopupDialog::OnWillOpen() {
    for (const Ref<Node>& view : groupRewardViewUi_) view->SetActive(false);
    for (const Ref<ScrollView>& list : groupQuestScrollView_) list->ScrollToTop();
    // Passes the repeated-tab test because openedIndex_ is -1 between openings. Without any tab it
    // returns early, and the index stays at -1.
    OnChangeTab(0);
    EventQuestDialog::OnWillOpen();
}

void EventQuestMultiGroupPopupDialog::OnWillClose() {
    EventQuestDialog::OnWillClose();
    // Reset so that the next opening does not take tab 0 for the one already open and skip filling
    // it, as its event may be another by then. The reset comes after the base has closed.
    openedIndex_ = -1;
}

void EventQuestMultiGroupPopupDialog::OnChangeTab(int tabId) {
    if (tabId == openedIndex_ || tabId < 0 || tabId >= TabCount()) return;
    for (int i = 0; i < TabCount(); ++i) {
        // Every tab is set at each change, so exactly one button and one main view are on
        // afterwards.
        groupTabView_[i]->Set({}, i == tabId, false);
        groupMainView_[i]->SetActive(i == tabId);
    }
    openedIndex_ = tabId;
    // Only the opened tab's rows are rebuilt; the rows of the others wait until their own tab is
    // chosen.
    groupQuestBoxUis_[tabId].DoCleanup();
    FillQuestRows(tabId);
    groupQuestScrollView_[tabId]->ScrollToTop();
}

// Works from the given tab and not from the open one. The index has to be below TabCount(), which
// both callers see to, because it is used unchecked on the event and pool lists.
void EventQuestMultiGroupPopupDialog::FillQuestRows(int tab) {
    const auto event = Workbook().EventQuestConfigManagement().FindEventConfig(groupIndex_[tab]);
    if (!event) return;
    // Without a record the event reads as not begun.
    const auto record = Logic().GetUserGaugeEventInfo(groupIndex_[tab]);
    // Runs on across the groups: if the first group has 5 quests, the first quest of the second
    // group goes to row 5.
    int row = 0;
    for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
        for (const std::shared_ptr<const EventQuestConfig>& quest : quests) {
            groupQuestBoxUis_[tab].GetAt(row++)->Set(*quest, record.get(), [this, quest] {
                Claim(quest, [this, quest] {
                    OnOpenRewardView(*quest);
                    OnUpdateView();
                });
            });
        }
    }
}

void EventQuestMultiGroupPopupDialog::OnUpdateView() {
    if (!CanDraw()) return;
    // The badge is worked out for each tab, as it has to call the player to events whose list is
    // not open. Rows are filled only for the open tab.
    for (int i = 0; i < TabCount(); ++i) {
        const auto event = Workbook().EventQuestConfigManagement().FindEventConfig(groupIndex_[i]);
        const auto record = Logic().GetUserGaugeEventInfo(groupIndex_[i]);
        bool hasNew = false;
        // An event without a record has not begun, so nothing in it can be claimed and its badge
        // goes off.
        if (event && record) {
            for (const auto& [group, quests] : event->GaugeEventQuestConfigs) {
                // Once one group has a claimable quest, the remaining groups are not searched.
                hasNew = hasNew || std::ranges::any_of(quests, [&](const auto& quest) {
                             return EventQuestBoxUi::StandingOf(*quest, record.get()) ==
                                    EventQuestBoxUi::Standing::Claimable;
                         });
            }
        }
        groupNewButton_[i]->SetActive(hasNew);
        if (i == openedIndex_) FillQuestRows(i);
    }
}

void EventQuestMultiGroupPopupDialog::OnOpenRewardView(const EventQuestConfig& quest) {
    if (!CanDraw()) return;
    // CanDraw has just required an event index of 0 or more, which CurrentEventIndex gives only
    // for an opened tab within TabCount(), so openedIndex_ is in range for both lists here.
    CommonSingleRewardBoxUi& cell = *groupRewardCell_[openedIndex_];
    if (quest.Rewards.empty()) {
        cell.ShowNothing();
    } else {
        cell.TrySetRewardInfo(quest.Rewards.front());
    }
    groupRewardViewUi_[openedIndex_]->SetActive(true);
}

void EventQuestMultiGroupPopupDialog::OnCloseRewardView() {
    // Hides the view of every tab and so does not depend on which tab was open when the reward
    // appeared.
    for (const Ref<Node>& view : groupRewardViewUi_) view->SetActive(false);
}

}  // namespace Quondel
