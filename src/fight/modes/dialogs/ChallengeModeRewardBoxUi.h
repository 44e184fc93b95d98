#pragma once

#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {

/// A reward cell of the challenge lists, which marks what only the first clear of a chapter pays.
class ChallengeModeRewardBoxUi final : public CommonSingleRewardBoxUi {
public:
    static void Describe(Fields<ChallengeModeRewardBoxUi>& fields);

    ChallengeModeRewardBoxUi() { IsUseShowToolTip = true; }

    using CommonSingleRewardBoxUi::TrySetRewardInfo;
    void TrySetRewardInfo(const InGameRewardInfo& reward, bool isFirstClearReward);

    Ref<Node> FirstClearMentText;
};

}  // namespace Quondel
