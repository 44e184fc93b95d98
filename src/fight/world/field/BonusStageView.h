#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quondel {

class Canvas;

/// The prizes of a bonus stage, laid out on the field for the hero to shoot, over a canvas of their own.
class BonusStageView : public Component {
public:
    static constexpr std::string_view Template = "Fight/Reward/BonusStageView";

    static void Describe(Fields<BonusStageView>& fields);

    Ref<Canvas> Backdrop;
    /// Each child that carries a reward is one prize.
    Ref<Node> Prizes;
};

}  // namespace Quondel
