#pragma once

#include "engine/scene/Component.h"

namespace Quondel {

class ButtonControl;
class Text;

/// A button of the bottom menu: it shows its icon, lifted and with its caption below it, while its page is chosen, and
/// its dimmed icon otherwise.
class PageButton : public Component {
public:
    static void Describe(Fields<PageButton>& fields);

    Ref<ButtonControl> Button;
    Ref<Node> Icon;
    Ref<Node> DisIcon;
    /// Under the icon.
    Ref<Text> Caption;
};

}  // namespace Quondel
