/*
 * Turns the player's progress into analytics events. Levels and cleared stages are sent at once,
 * while fights are added up per mode and sent by WriteStatisticsConfirm, which then clears the
 * counts. countsChanged_ links the two steps, so a confirmation with nothing new sends nothing.
 */
#include "services/analytics/AnalyticsService.h"

#include "base/Log.h"
#include "services/analytics/MobileAnalytics.h"

namespace Quondel::PX::Analytics {
namespace {

namespace MobileAnalytics = ExtraLibrary::MobileAnalytics;

constexpr const char* NormalFightEvent = "PX_FIGHT_NORMAL";

struct PlayCountEvent {
    FightPlayMode Mode;
    const char* Name;
    const char* Parameter;
};

// A mode without a row here is counted but never sent. Mode also serves as the index into
// fightPlayCount_.
constexpr PlayCountEvent PlayCountEvents[] = {
    {FightPlayMode::FightNormal, NormalFightEvent, "normal_fight_cnt"},
    {FightPlayMode::FightChallenge, "PX_FIGHT_CHALLENGE", "challenge_fight_cnt"},
    {FightPlayMode::FightBoss, "PX_FIGHT_BOSS", "boss_fight_cnt"},
};

}  // namespace

void AnalyticsService::Init() {
    Log::Info("AnalyticsService.Init");
}

void AnalyticsService::OnInitUserGameID(std::string_view userId) {
    MobileAnalytics::SetUserProperty(userId);
}

void AnalyticsService::WriteUserLevel(int heroNumber, int level) {
    MobileAnalytics::WriteUserLevelUP(level);
    MobileAnalytics::WriteEvent("PX_USER_LEVEL", "main_level", level);
    MobileAnalytics::SetUserPropertyHeroLevel(heroNumber, level);
}

void AnalyticsService::WriteFightNormalClearStage(int chapter, int stage) {
    // The chapter goes into the parameter name and the stage into its value: chapter 3, stage 7
    // sends normal_chapter_03 = 7.
    MobileAnalytics::WriteEvent(NormalFightEvent, Format("normal_chapter_{0:D2}", chapter), stage);
}

void AnalyticsService::OnUpdateFightPlayCount(FightPlayMode mode, int count) {
    const auto index = static_cast<std::size_t>(mode);
    // A negative mode becomes a huge unsigned index, so one comparison covers both ends of the
    // range.
    if (!collecting_ || index >= fightPlayCount_.size()) return;
    fightPlayCount_[index] = SaturatingAdd(fightPlayCount_[index], count);
    countsChanged_ = true;
}

void AnalyticsService::WriteStatisticsConfirm() {
    if (!std::exchange(countsChanged_, false)) return;
    for (const auto& [mode, name, parameter] : PlayCountEvents) {
        const int count = fightPlayCount_[ToNumber(mode)];
        if (count > 0) MobileAnalytics::WriteEvent(name, parameter, count);
    }
    Log::Info("AnalyticsService.OnWriteStatisticsConfirm");
    fightPlayCount_ = {};
}

void AnalyticsService::WhenQuitting() {
    WriteStatisticsConfirm();
    // Follows the last send, since a fight counted after it would not be reported.
    collecting_ = false;
}

}  // namespace Quondel::PX::Analytics
