/*
 * Binds the table of notices that open by themselves. Two columns differ from their fields: ID
 * fills Index, and ViewName fills the list ViewNames.
 */
#include "config/items/NoticePopupOpenSystemConfig.h"

namespace Quondel::inline Datastructure {

void NoticePopupOpenSystemConfig::Describe(Fields<NoticePopupOpenSystemConfig>& fields) {
    fields.Add("ID", &NoticePopupOpenSystemConfig::Index);
    fields.Add("StartTime", &NoticePopupOpenSystemConfig::StartTime);
    fields.Add("EndTime", &NoticePopupOpenSystemConfig::EndTime);
    fields.Add("PopupName", &NoticePopupOpenSystemConfig::PopupName);
    fields.Add("DailyCount", &NoticePopupOpenSystemConfig::DailyCount);
    fields.Add("ViewName", &NoticePopupOpenSystemConfig::ViewNames);
}

}  // namespace Quondel::inline Datastructure
