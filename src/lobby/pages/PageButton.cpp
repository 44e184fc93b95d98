/*
 * Ties the names "Button", "Icon", "DisIcon" and "Caption" to the members that hold a menu
 * button's parts.
 */
#include "lobby/pages/PageButton.h"

#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void PageButton::Describe(Fields<PageButton>& fields) {
    fields.Add("Button", &PageButton::Button);
    fields.Add("Icon", &PageButton::Icon);
    fields.Add("DisIcon", &PageButton::DisIcon);
    fields.Add("Caption", &PageButton::Caption);
}

}  // namespace Quondel
