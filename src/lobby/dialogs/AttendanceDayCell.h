#pragma once

#include <vector>

#include "config/rewards/InGameRewardInfo.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Image;
class Text;

/// One face of a calendar day: the day, and its reward's icon, background, name and count.
class AttendanceDayFace final : public Component {
public:
    static void Describe(Fields<AttendanceDayFace>& fields);

    void Set(int day, const InGameRewardInfo& reward);

private:
    Ref<Text> dayCount_;
    Ref<Image> itemImage_;
    Ref<Image> itemBackground_;
    Ref<Text> itemName_;
    Ref<Text> itemCount_;
};

/// A day of the attendance calendar. It shows the face that suits its reward, and how the day stands.
class AttendanceDayCell final : public Component {
public:
    enum class Standing { Claimed, Today, ClaimedToday, Ahead };

    static void Describe(Fields<AttendanceDayCell>& fields);

    void Set(int day, const InGameRewardInfo& reward, Standing standing);

private:
    /// For other rewards, ghosts and weapons, in that order.
    std::vector<Ref<AttendanceDayFace>> faces_;
    Ref<Node> claimedMark_;
    Ref<Node> todayMark_;
    Ref<Node> aheadCover_;
};

}  // namespace Quondel
