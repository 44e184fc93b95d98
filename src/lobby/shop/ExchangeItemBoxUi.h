#pragma once

#include <memory>
#include <optional>

#include "app/AsksRules.h"
#include "config/rewards/InGameRewardInfo.h"
#include "engine/scene/Component.h"

namespace Quondel {

inline namespace Datastructure {
struct ItemExchangeListConfig;
}

class ButtonControl;
class Image;
class Text;

/// One offer of an item exchange: what it costs, what it gives, how often it may still be taken, and its button.
class ExchangeItemBoxUi : public Component, public AsksRules {
public:
    using Exchanged = Delegate<void(bool, const ItemExchangeListConfig&, const InGameRewardInfo&)>;

    static void Describe(Fields<ExchangeItemBoxUi>& fields);

    /// An offer whose price or reward is not valid hides the cell. `callBack` hears of each exchange that was made.
    void TryInit(std::shared_ptr<const ItemExchangeListConfig> config, Exchanged callBack);
    void OnUpdateView();

private:
    void WhenDestroyed() override;
    void OnFireExchange();

    Ref<Image> rewardImage_;
    Ref<Image> rewardBg_;
    Ref<Image> priceImg_;
    Ref<Text> priceCountText_;
    Ref<Text> rewardCountText_;
    Ref<Text> descText_;
    Ref<Text> limitCountText_;
    Ref<ButtonControl> exchangeButton_;
    Ref<Node> disExchangeButton_;

    std::shared_ptr<const ItemExchangeListConfig> config_;
    Exchanged exchangeCallback_;
    bool isListening_ = false;
};

}  // namespace Quondel
