/*
 * Answers the workbook's questions by passing each to the active player logic through Player().
 * Without a game the answers fall back to level 1, no value, false or null, so the workbook can be
 * read before a save is loaded.
 */
#include "playerdata/PlayerConfigContext.h"

#include "engine/EngineLocal.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

/// Null without a game.
Ref<NetClientLogic> Player() {
    const Ref<NetClientLogic> logic = NetClientLogic::Active();
    return logic && logic->HasGame() ? logic : nullptr;
}

}  // namespace

void PlayerConfigContext::Install() {
    // Building the object is enough to put it in use, because its use_ member takes it up on
    // construction.
    static EngineLocal<PlayerConfigContext> context;
    *context;
}

DateTime PlayerConfigContext::Now() const {
    return TimeManager::Now();
}

int PlayerConfigContext::HighestHeroLevel() const {
    return Player() ? Player()->GetUserHigiestHeroLevel() : 1;
}

std::optional<int> PlayerConfigContext::ActiveHeroLevel() const {
    // Null both without a game and when no active hero is found; either way the level is left out
    // rather than given as 1.
    const auto hero = Player() ? Player()->FindUserActiveHeroChar() : nullptr;
    return hero ? std::optional(hero->Level) : std::nullopt;
}

std::optional<NormalProgress> PlayerConfigContext::NormalModeProgress() const {
    // The later line reads through the pointer unchecked, so the case without a game has to leave
    // here.
    if (!Player()) return std::nullopt;
    const auto normal = Player()->FightNormalInfo();
    return NormalProgress{normal->ChapterNumber, normal->StageNumber};
}

bool PlayerConfigContext::IsInstantBuffPaid(int buffId) const {
    return Player() && Player()->GetUserFightInstantBuffInfo(buffId)->IsPaid;
}

bool PlayerConfigContext::IsCostumeActivated(int costumeId) const {
    return Player() && Player()->GetUserCostumeInfo(costumeId)->IsActivated();
}

std::shared_ptr<GuaranteeCounter> PlayerConfigContext::EquipItemGuarantee(int ruleId) {
    return Player() ? Player()->Accessor().GetUserEquipItemGuaranteeStatus(ruleId) : nullptr;
}

std::shared_ptr<GuaranteeCounter> PlayerConfigContext::GhostGuarantee(int ruleId) {
    return Player() ? Player()->Accessor().GetUserGhostGuaranteeStatus(ruleId) : nullptr;
}

}  // namespace Quondel
