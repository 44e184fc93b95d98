#pragma once

#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace Quondel {

inline namespace Datastructure {
struct EventQuestConfig;
struct InGameRewardInfo;
}
inline namespace NetDatastructure {
struct UserGaugeEventInfo;
}

class ButtonControl;
class CommonSingleRewardBoxUi;
class Image;
class Text;

/// Runs a claim that may redraw the cell which set it: the cell's action is copied before it runs.
void RunClaim(const Action& claim);

/// One quest of an event: what to do, how far the player is, what it pays, and its claim button. The parts a row
/// lacks are left out: a list row shows the condition and its gauge, a stamp-card square only the amount and the
/// stamp.
class EventQuestBoxUi : public Component {
public:
    enum class Standing { InProgress, Claimable, Claimed };

    static void Describe(Fields<EventQuestBoxUi>& fields);

    /// A quest's progress is the event's counter of its condition, shared by every quest of that condition.
    static Standing StandingOf(const EventQuestConfig& quest, const UserGaugeEventInfo* record);

    /// Without a record the quest reads as not begun. Unless the row keeps its place, a claimable row goes first in
    /// its list and the others last.
    Standing Set(const EventQuestConfig& quest, const UserGaugeEventInfo* record, Action onClaim);

private:
    void WhenCreated() override;
    void ShowStanding(Standing standing);

    Ref<Text> info_;
    Ref<Image> gauge_;
    Ref<Text> gaugeText_;
    Ref<Text> points_;
    Ref<Text> amount_;
    std::vector<Ref<CommonSingleRewardBoxUi>> rewards_;
    Ref<ButtonControl> getButton_;
    Ref<Node> completeButton_;
    /// The stamp card's: the cover of a square not yet reached, the ground of one reached, and its badge.
    Ref<Node> disBase_;
    Ref<Node> getBase_;
    Ref<Node> new_;
    bool keepsPlace_ = false;
    Action onClaim_;
};

/// One step of an event's gauge: the points it needs, what it gives, and whether it is there to take or taken.
class GaugeRewardBoxUi : public Component {
public:
    static void Describe(Fields<GaugeRewardBoxUi>& fields);

    void Set(int requirePoint, const InGameRewardInfo* reward, bool reached, bool taken, Action onClaim);

private:
    void WhenCreated() override;

    Ref<ButtonControl> getButton_;
    Ref<Node> complete_;
    Ref<Text> point_;
    Ref<CommonSingleRewardBoxUi> reward_;
    Action onClaim_;
};

/// A day's tab, or any tab: chosen or not, locked or open, and a badge while one of its quests can be claimed.
class EventDayTabUi : public Component {
public:
    static void Describe(Fields<EventDayTabUi>& fields);

    void Set(std::string_view label, bool chosen, bool locked);
    void SetNew(bool hasNew) const {
        if (new_) new_->SetActive(hasNew);
    }
    void OnChoose(Action action) const;

private:
    Ref<ButtonControl> offButton_;
    Ref<Node> onButton_;
    Ref<Node> lockButton_;
    Ref<Node> new_;
    std::vector<Ref<Text>> labels_;
};

}  // namespace Quondel
