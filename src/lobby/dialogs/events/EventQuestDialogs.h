#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/workbook/Rows.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/dialogs/events/EventCells.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

inline namespace Datastructure {
struct EventConfig;
struct ItemExchangeListConfig;
}  // namespace Datastructure

class ExchangeItemBoxUi;
class ScrollView;

/// An event dialog without a clock of its own: it shows what the saved game holds, and refreshes on claims and when
/// the day changes.
class EventQuestDialog : public GameDialog {
public:
    std::shared_ptr<const EventConfig> currentEventConfig() const;
    std::shared_ptr<const UserGaugeEventInfo> info() const;

protected:
    template <class Dialog, class Argument>
    static Ref<Dialog> OpenEvent(Argument eventIndex, std::string_view popupName, Action close) {
        const std::string path = "Prefab/Popup/Event/" + std::string(popupName);
        return OpenFrom<Dialog>(
            path, popupName, [&](Dialog& dialog) { dialog.TryInit(eventIndex); }, std::move(close));
    }

    /// The event whose record the rows show, or -1.
    virtual int CurrentEventIndex() const = 0;
    /// Whether a refresh may draw: the rules run and the dialog is open.
    bool CanDraw() const;
    /// Claims the quest; `onClaimed` runs only when it paid.
    void Claim(const std::shared_ptr<const EventQuestConfig>& quest, Action onClaimed) const;

    void WhenCreated() override;

private:
    void OnDayChanged(DateTime) { OnUpdateView(); }
};

/// The stamp card: one square for each day's visit, stamped by hand, and how many are stamped.
class EventQuestAttendancePopupDialog : public EventQuestDialog {
public:
    static constexpr std::array<std::string_view, 1> Templates = {"Prefab/Popup/Event/StampCardPopup"};
    static constexpr int Columns = 4;
    /// What a claimed square counts for in the tally.
    static constexpr int CountPerQuest = 10;

    static void Describe(Fields<EventQuestAttendancePopupDialog>& fields);
    static Ref<EventQuestAttendancePopupDialog> OpenPopup(int eventIndex, std::string_view popupName,
                                                          Action close = nullptr) {
        return OpenEvent<EventQuestAttendancePopupDialog>(eventIndex, popupName, std::move(close));
    }

    void OnUpdateView() override;
    void TryInit(int eventIndex) { groupIndex_ = eventIndex; }

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    int CurrentEventIndex() const override { return groupIndex_; }
    /// Once the card is laid out.
    Routine ScrollToFirstOpen();
    void OnOpenRewardView(const EventQuestConfig& quest);
    void OnCloseRewardView();

    Ref<EventQuestBoxUi> groupQuestBoxUi_;
    Ref<ScrollView> groupQuestScrollView_;
    Ref<Text> questProgressText_;
    Ref<Node> rewardViewUi_;
    Ref<CommonSingleRewardBoxUi> rewardViewCell_;

    InHierarchyPrefabFactory<EventQuestBoxUi> groupQuestBoxUis_;
    int groupIndex_ = -1;
};

/// One event on three tabs: its quests, an exchange where its items buy rewards, and a page about its offers.
class EventQuestMultiTabPopupDialog : public EventQuestDialog {
public:
    enum class TabType { Quest, Exchange, Package };

    static constexpr std::array<std::string_view, 1> Templates = {"Prefab/Popup/Event/CookieMarketPopup"};

    static void Describe(Fields<EventQuestMultiTabPopupDialog>& fields);
    static Ref<EventQuestMultiTabPopupDialog> OpenPopup(int eventIndex, std::string_view popupName,
                                                        Action close = nullptr) {
        return OpenEvent<EventQuestMultiTabPopupDialog>(eventIndex, popupName, std::move(close));
    }

    void OnUpdateView() override;
    void OnChangeTab(int tabId);
    void TryInit(int eventIndex);

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    int CurrentEventIndex() const override { return eventIndex_; }
    Rows<const ItemExchangeListConfig> ExchangeList() const;
    void FillQuestRows();
    void OnClaimQuest(const std::shared_ptr<const EventQuestConfig>& quest);
    void OnOpenRewardView(const EventQuestConfig& quest);
    void OnOpenRewardView(bool result, const ItemExchangeListConfig& config, const InGameRewardInfo& reward);
    void OnCloseRewardView();

    std::vector<Ref<Node>> questTabList_;
    std::vector<Ref<EventDayTabUi>> questTabButtonList_;
    Ref<EventQuestBoxUi> questBoxUi_;
    Ref<ExchangeItemBoxUi> exchangeBoxUi_;
    Ref<ScrollView> questScrollView_;
    Ref<ScrollView> exchangeScrollView_;
    Ref<Node> rewardViewUi_;
    std::vector<Ref<CommonSingleRewardBoxUi>> rewardViewSlots_;
    Ref<Node> exchangeRewardViewUi_;
    Ref<CommonSingleRewardBoxUi> exchangeRewardCell_;
    Ref<Text> leftTimeText_;
    Ref<Node> questNewButton_;
    Ref<Node> exchangeNewButton_;
    Ref<Node> shopNewButton_;

    InHierarchyPrefabFactory<EventQuestBoxUi> questBoxUis_;
    InHierarchyPrefabFactory<ExchangeItemBoxUi> exchangeBoxUis_;
    Ref<Node> eventTabView_;
    int eventIndex_ = -1;
    int currentTabIndex_ = -1;
};

void Describe(EnumTable<EventQuestMultiTabPopupDialog::TabType>& table);

/// Several events side by side: a tab for each, and under it all of its quests.
class EventQuestMultiGroupPopupDialog : public EventQuestDialog {
public:
    static constexpr std::array<std::string_view, 1> Templates = {"Prefab/Popup/Event/QuestBoardPopup"};

    static void Describe(Fields<EventQuestMultiGroupPopupDialog>& fields);
    /// Opened under the popup name of the first event.
    static Ref<EventQuestMultiGroupPopupDialog> OpenPopup(std::vector<int> eventIndexes, std::string_view popupName,
                                                          Action close = nullptr) {
        return OpenEvent<EventQuestMultiGroupPopupDialog>(std::move(eventIndexes), popupName, std::move(close));
    }

    void OnUpdateView() override;
    void OnChangeTab(int tabId);
    void TryInit(std::vector<int> eventIndexes);

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;
    int CurrentEventIndex() const override;
    /// The tabs that the template and the event list both have.
    int TabCount() const;
    void FillQuestRows(int tab);
    void OnOpenRewardView(const EventQuestConfig& quest);
    void OnCloseRewardView();

    std::vector<Ref<EventDayTabUi>> groupTabView_;
    std::vector<Ref<Node>> groupMainView_;
    std::vector<Ref<EventQuestBoxUi>> groupQuestBoxUi_;
    std::vector<Ref<ScrollView>> groupQuestScrollView_;
    std::vector<Ref<Node>> groupRewardViewUi_;
    std::vector<Ref<CommonSingleRewardBoxUi>> groupRewardCell_;
    std::vector<Ref<Node>> groupNewButton_;

    std::vector<int> groupIndex_;
    std::vector<InHierarchyPrefabFactory<EventQuestBoxUi>> groupQuestBoxUis_;
    int openedIndex_ = -1;
};

}  // namespace Quondel
