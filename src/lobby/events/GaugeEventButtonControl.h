#pragma once

#include <vector>

#include "app/AsksRules.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

class Image;
class Text;

/// The lobby's button of one event: shown while the event runs or its rewards may still be claimed, marked while
/// something can be collected, and opening the event's dialog.
class GaugeEventButtonControl : public ButtonControl, public AsksRules {
public:
    enum class PopupType { Normal, MultiTab, ManyDay, SpecialAttendance };

    static constexpr float RefreshSeconds = 5;

    static void Describe(Fields<GaugeEventButtonControl>& fields);

    void OnUpdateView();
    bool isRewardAvailable() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnFire();

    int eventGroup_ = -1;
    PopupType popupDialogType_ = PopupType::Normal;
    Ref<Image> eventButtonIconImage_;
    Ref<Text> eventNameText_;
    Ref<Node> newIconImage_;
    bool isListening_ = false;
};

void Describe(EnumTable<GaugeEventButtonControl::PopupType>& table);

/// Whether a step of the gauge, a reached quest of an open day or an offer of the exchange waits. Quests of an event
/// that resets may still be offered past its end time when `keepsResettingQuests`.
bool IsEventRewardAvailable(int eventIndex, bool keepsResettingQuests);

/// The lobby's button of several events shown together, the first one leading.
class GaugeEventMultiGroupButtonControl : public ButtonControl, public AsksRules {
public:
    static void Describe(Fields<GaugeEventMultiGroupButtonControl>& fields);

    void OnUpdateView();
    bool IsRewardAvailable() const;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnFire();

    std::vector<int> eventGroup_;
    Ref<Node> newIconImage_;
    bool isListening_ = false;
};

}  // namespace Quondel
