#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/rewards/InGameRewardInfo.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/dialogs/events/EventCells.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

inline namespace Datastructure {
struct EventConfig;
struct EventRewardConfig;
}  // namespace Datastructure

class Image;
class ScrollView;

/// An event whose quests open day by day: a selector for each day, the chosen day's quests, and a gauge that claimed
/// quests fill, with rewards along it. Once the quests are over only the gauge stays, until the time to claim runs
/// out too, and then the dialog closes itself.
class DayQuestEventDialog : public GameDialog {
public:
    /// Seconds between the refreshes that keep the time left and the event's end in view.
    static constexpr float RefreshSeconds = 5;

    static void Describe(Fields<DayQuestEventDialog>& fields);

    void OnUpdateView() override;
    void OnChangeTab(int tabId);

    std::shared_ptr<const EventConfig> currentEventConfig() const;
    std::shared_ptr<const UserGaugeEventInfo> info() const;
    bool isEventEnd() const;

protected:
    template <class Dialog>
    static Ref<Dialog> OpenEvent(int eventIndex, std::string_view popupName, Action close) {
        const std::string path = "Prefab/Popup/Event/" + std::string(popupName);
        return OpenFrom<Dialog>(
            path, popupName, [&](Dialog& dialog) { static_cast<DayQuestEventDialog&>(dialog).TryInit(eventIndex); },
            std::move(close));
    }

    virtual void TryInit(int eventIndex) { eventIndex_ = eventIndex; }
    /// The day selectors, in order: selector i shows quest group i + 1.
    virtual std::span<const Ref<EventDayTabUi>> Days() const = 0;
    virtual std::string DayLabel(int day) const = 0;
    /// Shows what a gauge step paid; `isLast` for the gauge's last step.
    virtual void OpenGaugeRewardView(const std::vector<InGameRewardInfo>& granted, bool isLast) = 0;
    virtual void OnDayChanged() {}

    void WhenCreated() override;
    void OnWillOpen() override;
    void OnWillClose() override;

    /// Day `day` counts from 1. A day is locked before it opens, and once the quests are over.
    bool IsDayOpen(int day) const;
    int EventIndex() const { return eventIndex_; }
    int CurrentTab() const { return currentTabIndex_; }
    Ref<ScrollView> QuestScrollView() const { return questScrollView_; }
    Ref<Node> GaugeRewardView() const { return gaugeRewardView_; }
    virtual void OnCloseGaugeRewardView() { gaugeRewardView_->SetActive(false); }

private:
    void FillQuestRows(int group);
    void DrawGauge(const EventConfig& event, const UserGaugeEventInfo& record);
    void DrawDays(const EventConfig& event, const UserGaugeEventInfo* record);
    void ScheduleRefresh();
    void HideRewardViews() const;

    void OnClaimQuest(std::shared_ptr<const EventQuestConfig> quest);
    void OnClaimGaugeReward(std::shared_ptr<const EventRewardConfig> step);
    void OpenQuestRewardView(const EventQuestConfig& quest);
    void OnCloseQuestRewardView();

    Ref<EventQuestBoxUi> questBoxUi_;
    Ref<ScrollView> questScrollView_;
    std::vector<Ref<GaugeRewardBoxUi>> mainGaugeReward_;
    Ref<Image> gaugeImage_;
    Ref<Text> currentGaugeText_;
    Ref<Text> leftTimeText_;
    Ref<Node> questRewardView_;
    Ref<Text> questRewardPoint_;
    Ref<CommonSingleRewardBoxUi> questRewardCell_;
    Ref<Node> gaugeRewardView_;
    Ref<Node> questEndImageView_;

    InHierarchyPrefabFactory<EventQuestBoxUi> questBoxUis_;
    int eventIndex_ = -1;
    int currentTabIndex_ = -1;
};

/// Seven days on tabs of the template, and a grand prize at the gauge's end.
class GaugeEventPopupDialog : public DayQuestEventDialog {
public:
    /// The events of this kind that the workbook ships; an event names its template by its popup name.
    static constexpr std::array<std::string_view, 1> Templates = {"Prefab/Popup/Event/WelcomeWeekPopup"};

    static void Describe(Fields<GaugeEventPopupDialog>& fields);
    static Ref<GaugeEventPopupDialog> OpenPopup(int eventIndex, std::string_view popupName, Action close = nullptr) {
        return OpenEvent<GaugeEventPopupDialog>(eventIndex, popupName, std::move(close));
    }

private:
    void WhenCreated() override;
    void OnWillOpen() override;
    std::span<const Ref<EventDayTabUi>> Days() const override { return questTabList_; }
    std::string DayLabel(int day) const override;
    void OpenGaugeRewardView(const std::vector<InGameRewardInfo>& granted, bool isLast) override;
    void OnCloseGaugeRewardView() override;
    /// A step's reward comes first as a box; a tap opens it.
    void OnOpenGaugeRewardBox();

    std::vector<Ref<EventDayTabUi>> questTabList_;
    Ref<Node> gaugeRewardBox_;
    Ref<Node> gaugeRewardGetPopup_;
    Ref<CommonSingleRewardBoxUi> gaugeRewardCell_;
    Ref<Node> completeGaugeRewardView_;
    Ref<CommonSingleRewardBoxUi> lastGaugeRewardCell_;
};

/// A dated day for each quest group, in a strip that scrolls to the chosen one.
class EventQuestManyDayPopupDialog : public DayQuestEventDialog {
public:
    static constexpr std::array<std::string_view, 1> Templates = {"Prefab/Popup/Event/LanternFestivalPopup"};
    static constexpr float SnapSeconds = 0.35f;

    static void Describe(Fields<EventQuestManyDayPopupDialog>& fields);
    static Ref<EventQuestManyDayPopupDialog> OpenPopup(int eventIndex, std::string_view popupName,
                                                       Action close = nullptr) {
        return OpenEvent<EventQuestManyDayPopupDialog>(eventIndex, popupName, std::move(close));
    }

private:
    void WhenCreated() override;
    void TryInit(int eventIndex) override;
    void OnWillOpen() override;
    std::span<const Ref<EventDayTabUi>> Days() const override { return days_; }
    std::string DayLabel(int day) const override;
    void OpenGaugeRewardView(const std::vector<InGameRewardInfo>& granted, bool isLast) override;
    void SnapToChosenDay();

    Ref<EventDayTabUi> questDayUi_;
    Ref<ScrollView> questDayScrollView_;
    std::vector<Ref<CommonSingleRewardBoxUi>> gaugeRewardItemObj_;

    InHierarchyPrefabFactory<EventDayTabUi> questDayUis_;
    std::vector<Ref<EventDayTabUi>> days_;
};

}  // namespace Quondel
