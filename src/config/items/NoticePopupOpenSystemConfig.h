#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Fields.h"

namespace Quondel::inline Datastructure {

/// A notice that the lobby opens by itself for a time.
struct NoticePopupOpenSystemConfig {
    int Index = 0;
    DateTime StartTime;
    DateTime EndTime;
    /// The dialog's name, which also ends the keys of its preferences.
    std::string PopupName;
    /// How many times a day it opens.
    int DailyCount = 0;
    /// The dialog's child views to show.
    std::vector<std::string> ViewNames;

    bool IsAvailableTime(DateTime time) const { return StartTime <= time && time <= EndTime; }

    static void Describe(Fields<NoticePopupOpenSystemConfig>& fields);
};

}  // namespace Quondel::inline Datastructure
