#pragma once

#include <string_view>

#include "engine/render/DrawContext.h"

namespace Quondel {

class CanvasGroup;
class Text;

/// The bubble that names a reward above its icon for two seconds. Each icon keeps its own as a child, so that bubbles
/// move, hide and die with their icons.
class RewardToolTipBox : public DrawModifier {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ToolTip_ItemInfoGuide";

    static void Describe(Fields<RewardToolTipBox>& fields);

    /// Closes the anchor's bubble instead, when that is showing. Without a current scene nothing happens.
    static void Show(std::string_view text, Node& anchor);

    void CloseRewardBox();

    /// Lifts the bubble over the neighbouring cells, and out of a list's clipping.
    void Modify(DrawContext& context) const override;

private:
    static Ref<RewardToolTipBox> GetInstance(Node& anchor);

    void WhenDisabled() override;
    void Open(std::string_view text, const Node& anchor);
    void KeepOnScreen();
    void Hide() { SetActive(false); }

    Ref<CanvasGroup> group_;
    Ref<Node> bubble_;
    Ref<Text> messageText_;
    /// False again from the start of the fade.
    bool showing_ = false;
};

}  // namespace Quondel
