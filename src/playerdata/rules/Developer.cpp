/*
 * Writes possessions, items, ghosts, hero levels, boss progress and tutorial flags straight into
 * the player's records, without the offers and prices that claims and purchases go through.
 * Changes that have to be announced end in Publish, which commits the given event kinds, saves,
 * and then answers; SaveAndAnswer does the last two alone. The methods that use neither call done
 * themselves.
 */
#include "playerdata/rules/RuleSteps.h"

namespace Quondel {
namespace {

using enum EventNotifyType;
using Done = NetClientLogic::Done;

// Flags from bit 0 to bit 11 are covered. One added at bit 12 would not be set until this number
// grows.
constexpr int TutorialBitCount = 12;

void SaveAndAnswer(NetClientLogic& logic, const Done& done) {
    logic.SaveUserIngameData(true);
    done(true);
}

// The commit comes first and the answer last, so done runs when the save has already been
// requested.
void Publish(NetClientLogic& logic, std::initializer_list<EventNotifyType> kinds, const Done& done) {
    Rules::Commit(logic, kinds);
    SaveAndAnswer(logic, done);
}

}  // namespace

void NetClientLogic::DevOnFireUserPossessionCount(PossessionType type, int count, Done done) {
    Accessor().AddUserPossessionOf(type, count, true);
    Publish(*this, {UpdatePossessions}, done);
}

void NetClientLogic::DevOnFireRemoveDuplicateShopProduct(int product, Done done) {
    Accessor().SetDuplicateShopProduct(product, -GetDuplicateShopProduct(product));
    done(true);
}

void NetClientLogic::DevOnFireForceSaveNormalFightData(int, int, Done done) {
    SaveAndAnswer(*this, done);
}

void NetClientLogic::DevOnFireResetChallengeTicketAction(Done done) {
    SaveAndAnswer(*this, done);
}

void NetClientLogic::DevOnFireResetDefenceTicketAction(Done done) {
    SaveAndAnswer(*this, done);
}

void NetClientLogic::DevOnFireBossModePlayResetAction(Done done) {
    Accessor().InternalUpdateBossMode();
    SaveAndAnswer(*this, done);
}

void NetClientLogic::DevOnFireAllAcquireGhost(Done done) {
    // Each ghost is added with a count of 1, and Publish follows the loop, so the event and the
    // save happen once for the whole collection.
    for (const auto& ghost : Workbook().GhostCollectionDirector().Ghosts) {
        Accessor().OnUpdateGhostChar(ghost->UniqueNumber, 1);
    }
    Publish(*this, {UpdateGhost}, done);
}

void NetClientLogic::DevOnFireHeroLevel(int hero, int level, Done done) {
    Accessor().OnUpdateHeroChar(hero, level);
    // The list of kinds is empty, but Commit still runs before the save.
    Publish(*this, {}, done);
}

void NetClientLogic::DevOnFireAcquireGhost(int number, int count, Done done) {
    Accessor().OnUpdateGhostChar(number, count);
    Publish(*this, {UpdateGhost}, done);
}

void NetClientLogic::DevOnFireAllAcquireItem(Done done) {
    for (const auto& weapon : Workbook().GameItemDirector().EquipItemInfoBaseConfigs) {
        Accessor().OnExecuteAddUserEquipItem(weapon->Id, 1);
    }
    Publish(*this, {UpdateEquipItem}, done);
}

void NetClientLogic::DevOnFireAcquireItem(int number, int count, Done done) {
    Accessor().OnExecuteAddUserEquipItem(number, count);
    Publish(*this, {UpdateEquipItem}, done);
}

void NetClientLogic::DevOnFireAcquireCommonItem(int number, int count, Done done) {
    Accessor().OnUpdateCommonItem(number, count);
    Publish(*this, {UpdateCommonItem}, done);
}

void NetClientLogic::DevOnFireBossModeChapterStage(int chapter, int stage, std::int64_t maxHp, std::int64_t hp,
                                                   Done done) {
    Accessor().OnUpdateBossMode(chapter, stage, maxHp, hp);
    Publish(*this, {}, done);
}

void NetClientLogic::DevFireSkipAllTutorial(Done done) {
    // Sets all the bits at once: (1 << 12) - 1 is 4095, which is twelve ones.
    Accessor().OnUpdateClearTutorial(static_cast<TutorialDefFlags>((1 << TutorialBitCount) - 1));
    // The caller is answered before the notification goes out, the reverse of the order in
    // Publish.
    done(true);
    OnFireEventNotify();
}

}  // namespace Quondel
