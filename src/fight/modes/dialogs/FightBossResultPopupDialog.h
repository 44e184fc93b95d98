#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Image;
class SkeletonRenderer;
class Text;
struct FightResultInfo;

/// The end of an attempt on the boss: the damage dealt, and either the reward of its fall or what is left of it.
class FightBossResultPopupDialog final : public GameDialog {
public:
    /// The first is for a boss that fell.
    static constexpr std::array<std::string_view, 2> Templates = {"Prefab/Popup/BossMode/FightBoss_ResultClearPopup",
                                                                  "Prefab/Popup/BossMode/FightBoss_ResultPopup"};
    static void Describe(Fields<FightBossResultPopupDialog>& fields);

    /// `close` runs as it closes, or at once when it cannot open.
    static Ref<FightBossResultPopupDialog> OpenPopup(std::shared_ptr<FightResultInfo> result, std::int64_t maxHp,
                                                     std::int64_t hp, std::int64_t damage, int reward, Action close);

    void TryInit(const FightResultInfo& result, std::int64_t maxHp, std::int64_t hp, std::int64_t damage, int reward);
    bool OnBackButtonCloseAction() override { return false; }

private:
    void ShowBoss(const FightResultInfo& result);
    void OnEndStartupAnimation() {}

    Ref<Text> chapterName_;
    Ref<Text> stageName_;
    Ref<Text> totalDamage_;
    Ref<Text> hpProgress_;
    Ref<Image> hpGauge_;
    Ref<Text> rewardCount_;
    Ref<SkeletonRenderer> bossGraphic_;
    Ref<SkeletonRenderer> bossGraphic2_;
};

}  // namespace Quondel
