#pragma once

#include <memory>
#include <span>
#include <vector>

#include "widgets/CommonSingleRewardBoxUi.h"

namespace Quondel {

class Sprite;

/// A reward as a reveal shows it; a weapon stands on its grade's background.
class RevealedRewardCell final : public CommonSingleRewardBoxUi {
public:
    static void Describe(Fields<RevealedRewardCell>& fields);

    void TrySetRewardInfo(const InGameRewardInfo& reward) override;

private:
    void WhenCreated() override;

    Ref<Image> background_;
    std::shared_ptr<Sprite> plainSprite_;
    Color plainColor_;
};

/// Shows what a claim paid, one reward a cell, until its OK button is pressed.
class RewardRevealView final : public Component {
public:
    static void Describe(Fields<RewardRevealView>& fields);

    /// Rewards beyond the cells are left out; cells beyond the rewards are hidden.
    void Show(std::span<const InGameRewardInfo> rewards);

private:
    std::vector<Ref<RevealedRewardCell>> items_;
};

/// A tier of the capture gauge: its number, how many captures it needs, what it pays, and its claim button or the
/// mark that it is claimed.
class GhostCaptureTierRow final : public Component {
public:
    enum class Standing { Claimed, Reached, Ahead };

    static void Describe(Fields<GhostCaptureTierRow>& fields);

    void Set(int tier, int need, const InGameRewardInfo& reward, Standing standing, Action claim);

private:
    Ref<CommonSingleRewardBoxUi> itemIcon_;
    Ref<Text> title_;
    Ref<Text> need_;
    Ref<ButtonControl> getItemBtn_;
    Ref<Node> completeItem_;
};

}  // namespace Quondel
