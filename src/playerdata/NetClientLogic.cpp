#include "playerdata/NetClientLogic.h"

#include <algorithm>
#include <utility>

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "app/SceneLogic.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "config/ConfigContext.h"
#include "engine/EngineLocal.h"
#include "engine/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "playerdata/accessor/UserGameDbAccessor.h"
#include "playerdata/records/KnownRecords.h"
#include "playerdata/records/Workbook.h"
#include "playerdata/rules/RuleSteps.h"
#include "playerdata/time/TimeManager.h"
#include "services/analytics/AnalyticsService.h"
#include "services/backend/BackendServiceLogic.h"
#include "services/games/GameCenterLogic.h"

namespace Quondel {
namespace {

/// The preference that holds the last build to have run.
constexpr const char* LastBuildKey = "version";
/// A workbook without its tuning values still refills candy, only more slowly than a row without the interval.
constexpr int CandyMinutesWithoutConfig = 30;

EngineLocal<bool> isSavingOff;

void SwitchLanguage(InGameLanguage language) {
    PX::Application::SetLanguage(language);
    AppContext::Translation()->LoadData(language);
}

void RefuseNewerGame() {
    PX::SceneLogic::OnFireFatalError(Translate("error/invaildversion"_key));
}

/// Tells of a part of the game that the rules could never have made, and what is played in its place.
class NeverMade {
public:
    explicit NeverMade(std::string_view source) : source_(source) {}

    void Progress(std::string_view mode, const std::string& was, const std::string& now) {
        Tell(Format("stands at {0} {1}, which the game never reaches: it goes on from {0} {2}", mode, was, now));
    }

    void Count(std::string_view what, int was) {
        Tell(Format("holds {0} {1}, which the rules never take below 0: it plays 0", was, what));
    }

    void Tell(std::string_view what) {
        Log::Warning("The saved game {0} {1}", source_, what);
        isTold_ = true;
    }

    bool IsTold() const { return isTold_; }

private:
    std::string source_;
    bool isTold_ = false;
};

/// The number of the last chapter that the content has for the mode, or 0 when it has none.
int LastChapter(FightPlayMode mode) {
    const auto& chapters = Workbook().FightCommonChapterConfigsDirector();
    int last = 0;
    while (chapters.FindChapter(mode, last + 1)) ++last;
    return last;
}

/// A count that the rules never take below 0 plays as 0.
void CountFromZero(int& count, std::string_view what, NeverMade& neverMade) {
    if (count >= 0) return;
    neverMade.Count(what, count);
    count = 0;
}

/// A normal stage past its chapter's last goes on to the next chapter, or back to the last chapter's last stage.
void BringNormalProgressIntoContent(UserFightNormalInfo& normal, NeverMade& neverMade) {
    const std::string was = Format("{0}-{1}", normal.ChapterNumber, normal.StageNumber);
    if (normal.CheckInvalid())
        neverMade.Progress("normal stage", was, Format("{0}-{1}", normal.ChapterNumber, normal.StageNumber));
}

/// A story chapter or stage that the story lacks becomes the nearest that it has.
void BringStoryProgressIntoContent(UserStoryModeInfo& story, NeverMade& neverMade) {
    const StoryModeConfigManagement& stories = Workbook().StoryModeConfigs();
    const std::vector<int> chapters = stories.GetChapterList();
    if (chapters.empty()) return;
    const auto [first, last] = std::ranges::minmax(chapters);
    const int chapter = std::clamp(story.Chapter, first, last);
    const int* stages = stories.StoryModeStageCounts.Find(chapter);
    const int stage = stages ? std::clamp(story.Stage, 1, *stages) : story.Stage;
    if (chapter == story.Chapter && stage == story.Stage) return;
    neverMade.Progress("story stage", Format("{0}-{1}", story.Chapter, story.Stage), Format("{0}-{1}", chapter, stage));
    story.Chapter = chapter;
    story.Stage = stage;
}

/// A boss week that has begun always stands at a chapter and stage of its own, with the boss's full health above 0 and
/// its health no more than that: a chapter that the content lacks becomes the nearest that it has, and a 0 or less
/// there the first stage or the stage's full health. A stage past its chapter's last becomes the last, with the boss
/// at full health, as does a boss left with no health before the last stage. Where the stage stands, the boss keeps
/// the health that it has lost, as far as it leaves the boss alive.
void BringBossProgressIntoContent(UserBossModeInfo& boss, NeverMade& neverMade) {
    if (boss.EndTime == DateTime::MinValue()) return;
    CountFromZero(boss.TodayPlay, "boss plays today", neverMade);
    CountFromZero(boss.TodayPlayAd, "boss plays for an advert today", neverMade);
    const auto described = [](const UserBossModeInfo& info) {
        return Format("{0}-{1} with {2} of {3} health", info.Chapter, info.Stage, info.Hp, info.MaxHp);
    };
    const std::string was = described(boss);
    const int chapter = std::clamp(boss.Chapter, 1, std::max(LastChapter(FightPlayMode::FightBoss), 1));
    const auto bossChapter =
        Workbook().FightCommonChapterConfigsDirector().FindChapter(FightPlayMode::FightBoss, chapter);
    if (!bossChapter) return;
    const int stage = std::clamp(boss.Stage, 1, std::max(bossChapter->MaxStageCount, 1));
    const bool isBeaten = boss.Hp <= 0 && Workbook().BossModeConfigs().IsLastStage(chapter, stage);
    const bool isNeverMade = chapter != boss.Chapter || stage != boss.Stage || boss.MaxHp <= 0 ||
                             boss.Hp > boss.MaxHp || (boss.Hp <= 0 && !isBeaten);
    if (!isNeverMade) return;
    const std::int64_t maxHp = Rules::BossMaxHp(chapter, stage).value_or(std::max<std::int64_t>(boss.MaxHp, 1));
    const bool isWounded = stage == boss.Stage && boss.MaxHp > 0 && boss.Hp > 0 && boss.Hp < boss.MaxHp;
    const std::int64_t lost = isWounded ? std::min(boss.MaxHp - boss.Hp, maxHp - 1) : 0;
    boss.OnUpdatePlay(chapter, stage, maxHp, isBeaten && stage == boss.Stage ? 0 : maxHp - lost);
    neverMade.Progress("boss stage", was, described(boss));
}

/// A challenge part stands at a chapter from its first to its last, with no fewer than no plays left.
void BringChallengeProgressIntoContent(Rows<UserFightChallengeModeInfo>& parts, NeverMade& neverMade) {
    const auto& stages = Workbook().StageConfigsDirector();
    for (const auto& part : parts) {
        if (!part) continue;
        CountFromZero(part->RemainPlayCount, Format("plays left in challenge part {0}", part->PartNumber), neverMade);
        int last = 0;
        while (stages.GetChallengeModeConfig(part->PartNumber, last + 1)) ++last;
        if (last == 0) continue;
        const int chapter = std::clamp(part->ChapterNumber, 1, last);
        if (chapter == part->ChapterNumber) continue;
        neverMade.Progress(Format("challenge part {0} chapter", part->PartNumber), Format("{0}", part->ChapterNumber),
                           Format("{0}", chapter));
        part->ChapterNumber = chapter;
    }
}

/// The defence begins at its first stage.
void BringDefenceProgressIntoContent(UserFightDefenceModeInfo& defence, NeverMade& neverMade) {
    CountFromZero(defence.RemainPlayCount, "defence plays left", neverMade);
    if (defence.StageNumber >= 1) return;
    neverMade.Progress("defence stage", Format("{0}", defence.StageNumber), "1");
    defence.StageNumber = 1;
}

/// What the player owns is never less than nothing.
void CountPossessionsFromZero(PlayerGameDbSet& db, NeverMade& neverMade) {
    for (const PossessionType type : db.UserGameInfo.Possessions.RaiseAmountsBelowZero())
        neverMade.Tell(Format("holds less than no {0}, which the rules never make: it plays 0", EnumName(type)));
    for (const auto& ghost : db.Ghosts)
        if (ghost) CountFromZero(ghost->Count, Format("of ghost {0}", ghost->UniqueNumber), neverMade);
    for (const auto& item : db.CommonItems)
        if (item) CountFromZero(item->Count, Format("of item {0}", item->ItemNumber), neverMade);
    for (const auto& weapon : db.EquipItems)
        if (weapon) CountFromZero(weapon->Count, Format("copies of weapon {0}", weapon->Id), neverMade);
}

/// The rules never take the last hero away: a game whose rows name only heroes that the workbook lacks is played with
/// the hero that a new game gets, in its own costume, and those rows stay in the file.
void NameAGameWithoutHeroes(const PlayerGameDbSet& db, NeverMade& neverMade) {
    if (!HoldsPlayableHero(db)) {
        neverMade.Tell("holds no hero that it can play: it is played with the hero that a new game begins with");
    }
}

/// The active hero is one that the game can play, or the hero that a new game begins with.
void PlayAHeroOfTheGame(PlayerGameDbSet& db, NeverMade& neverMade) {
    const HeroIds first = PlayerGameDbSet().CurrentHero;
    if (db.CurrentHero == first || HoldsPlayableHero(db, ToNumber(db.CurrentHero))) return;
    neverMade.Tell(
        Format("plays hero {0}, which it cannot play: it plays hero {1}", EnumName(db.CurrentHero), EnumName(first)));
    db.CurrentHero = first;
}

/// A hero wears a costume of its own that the player owns: any other is its own first costume, which a new game's
/// hero wears. A costume that the player owns and the workbook lacks stays on, out of play, as its row stays.
void DressEachHero(PlayerGameDbSet& db, NeverMade& neverMade) {
    const auto& costumes = Workbook().GameItemDirector();
    const auto isOwned = [&](int number) {
        return std::ranges::any_of(db.CostumeData, [number](const auto& costume) {
            return costume && costume->UniqueNumber == number && costume->IsUnlocked;
        });
    };
    for (const auto& hero : db.Heros) {
        if (!hero || !IsPlayable(*hero)) continue;
        const auto worn = costumes.FindCostumeItemConfig(hero->Costume);
        if (isOwned(hero->Costume) && (!worn || ToNumber(worn->HeroId) == hero->UniqueNumber)) continue;
        const auto own = costumes.FindDefaultCostumeConfig(hero->UniqueNumber);
        if (!own || own->Index == hero->Costume) continue;
        neverMade.Tell(Format("has hero {0} wear costume {1}, which it cannot wear: it wears costume {2}",
                              hero->UniqueNumber, hero->Costume, own->Index));
        hero->Costume = own->Index;
    }
}

/// A hero wears in each slot a weapon that the player has, or none. A weapon that the workbook lacks stays worn, out
/// of play, as its row stays.
void ArmEachHero(PlayerGameDbSet& db, NeverMade& neverMade) {
    const auto isHeld = [&](int id) {
        return std::ranges::any_of(db.EquipItems, [id](const auto& weapon) { return weapon && weapon->Id == id; });
    };
    for (const auto& hero : db.Heros) {
        if (!hero || !IsPlayable(*hero)) continue;
        for (Int2& slot : hero->EquipItems) {
            if (slot.Y == 0 || isHeld(slot.Y)) continue;
            neverMade.Tell(Format("has hero {0} wear weapon {1} in slot {2}, which it does not have: the slot is empty",
                                  hero->UniqueNumber, slot.Y, slot.X));
            slot.Y = 0;
        }
    }
}

/// A language that the game has no texts for is one that the game never chose: the game speaks as it does to a new
/// player.
void SpeakALanguageOfTheGame(PlayerInfo& player, NeverMade& neverMade) {
    if (player.Language == InGameLanguage::None || PX::Application::IsSpoken(player.Language)) return;
    neverMade.Tell(
        Format("is set to speak {0}, which the game has no texts for: it speaks the language that a new "
               "player hears",
               EnumName(player.Language)));
    player.Language = PlayerInfo().Language;
}

/// Brings into what the rules and the content could make whatever the rules could never have made, and that would
/// lock a mode, a hero or the texts for good. Answers whether it changed any.
bool BringIntoWhatTheRulesMake(PlayerGameDbSet& db, std::string_view source) {
    NeverMade neverMade(source);
    BringNormalProgressIntoContent(db.FightNormalInfo, neverMade);
    BringStoryProgressIntoContent(db.StoryModeInfo, neverMade);
    BringBossProgressIntoContent(db.BossModeInfo, neverMade);
    BringChallengeProgressIntoContent(db.FightChallengeModeInfo, neverMade);
    BringDefenceProgressIntoContent(db.FightDefenceInfo, neverMade);
    CountPossessionsFromZero(db, neverMade);
    NameAGameWithoutHeroes(db, neverMade);
    PlayAHeroOfTheGame(db, neverMade);
    DressEachHero(db, neverMade);
    ArmEachHero(db, neverMade);
    SpeakALanguageOfTheGame(db.UserInfo, neverMade);
    return neverMade.IsTold();
}

}  // namespace

NetClientLogic::NetClientLogic() = default;
NetClientLogic::~NetClientLogic() = default;

void NetClientLogic::OnStartup() {
    isActive_ = true;
    TryLoadLocalUserInGameData();
}

void NetClientLogic::CheckInit() {
    TimeManager::Instance().OnChangeUpdateDateDay.Add({this, &NetClientLogic::OnUpdateSystemDateTime});
    Scenes::AfterLoad().Add({this, &NetClientLogic::OnSceneLoaded});
    BackendServiceLogic::Instance()->IsRulesActive = {this, &NetClientLogic::IsActiveLogic};
    GameCenter::GameCenterLogic::Instance()->OnSignIn.Add({this, &NetClientLogic::InternalOnUpdateGameCenterSignIn});
}

void NetClientLogic::DoCleanUp() {
    if (!IsActiveLogic()) return;
    SaveUserIngameData(false);
    TimeManager::Instance().OnChangeUpdateDateDay.Remove({this, &NetClientLogic::OnUpdateSystemDateTime});
    Scenes::AfterLoad().Remove({this, &NetClientLogic::OnSceneLoaded});
    if (const auto games = GameCenter::GameCenterLogic::Instance()) {
        games->OnSignIn.Remove({this, &NetClientLogic::InternalOnUpdateGameCenterSignIn});
    }
    candyRefill_.reset();
    accessor_.reset();
    isNewbiUser_ = isActive_ = false;
}

void NetClientLogic::WhenPauseChanges(bool paused) {
    if (!IsActiveLogic()) return;
    Log::Info("OnApplicationPause {0}", paused);
    if (!paused) return;
    SaveUserIngameData(false);
    if (const auto analytics = PX::Analytics::AnalyticsService::Instance()) analytics->WriteStatisticsConfirm();
}

void NetClientLogic::WhenQuitting() {
    if (!IsActiveLogic()) return;
    Log::Info("OnApplicationQuit");
    // The idle rewards of the next run count from this stamp.
    if (accessor_) accessor_->SetDirty();
    SaveUserIngameData(false);
}

void NetClientLogic::WhenMemoryIsLow() {
    if (!IsActiveLogic()) return;
    Resources::ReleaseUnused();
    Log::Error("<color=red>OnApplicationLowMemory max={0},battery={1}</color>", Device::SystemMemoryMegabytes(),
               Device::BatteryLevel());
}

// A desktop is rarely paused, so changes that were only marked would otherwise wait for the quit.
void NetClientLogic::OnSceneLoaded(const std::string&) {
    SaveUserIngameData(false);
}

void NetClientLogic::OnUpdateSystemDateTime(DateTime) {
    if (!HasGame()) return;
    TodayFightNormalPlayCount = 0;
    accessor_->OnConfirmLastLoginDateTime();
}

bool NetClientLogic::IsAvailable() const {
    return AppContext::IsAvailable() && HasGame();
}

UserGameDbAccessor& NetClientLogic::Accessor() const {
    return Require(accessor_);
}

void NetClientLogic::TryLoadLocalUserInGameData() {
    if (!IsActiveLogic()) return;
    if (StartGame(file_.Load(), Origin::File)) return;
    isNewbiUser_ = true;
    if (file_.IsFromNewerBuild()) RefuseNewerGame();
}

void NetClientLogic::OnExecuteNewbiStart(Delegate<void(bool)> done) {
    if (!isNewbiUser_) return done(false);
    const auto db = std::make_shared<PlayerGameDbSet>();
    db->OnProcNewbieUser();
    done(StartGame(db, Origin::New));
}

void NetClientLogic::OnExecuteExtraLoadUserData(std::shared_ptr<PlayerGameDbSet> db, Delegate<void(bool)> done) {
    done(StartGame(std::move(db), Origin::Cloud));
}

bool NetClientLogic::StartGame(std::shared_ptr<PlayerGameDbSet> db, Origin origin) {
    if (!db || !db->IsValid() || !IsActiveLogic()) return false;
    // With a newer build's file in the way, no other game could ever be saved.
    if (db->MetaData.IsFromNewerBuild() || file_.IsFromNewerBuild()) {
        RefuseNewerGame();
        return false;
    }

    const bool isOutOfRange =
        origin != Origin::New &&
        BringIntoWhatTheRulesMake(*db, origin == Origin::File ? SaveFile::Source() : std::string("the cloud save"));
    const bool isNewDay = TimeManager::IsOneDayPasses(db->UserInfo.LastLoginDate);
    if (!OnExecuteAttachLoadUserData(std::move(db))) return false;
    if (isNewDay) TodayFightNormalPlayCount = 0;
    isNewbiUser_ = false;

    if (origin == Origin::File) file_.Adopt();
    if (origin == Origin::File && isOutOfRange) file_.KeepAside();
    if (origin != Origin::File || isNewDay) SaveUserIngameData(true);
    CheckInit();
    isOnStartupGame_ = true;
    return true;
}

bool NetClientLogic::OnExecuteAttachLoadUserData(std::shared_ptr<PlayerGameDbSet> db) {
    // A game that cannot be written must not replace one that can.
    std::unique_ptr<UserGameDbAccessor> other =
        ConvertUserDataToJsonOrNull(*db) ? UserGameDbAccessor::Attach(db) : nullptr;
    if (!other) return false;

    const InGameLanguage oldLanguage = PX::Application::Language();
    const InGameLanguage language = db->UserInfo.Language == InGameLanguage::None ? oldLanguage : db->UserInfo.Language;
    // The workbook's draws read the player through this service, so the new game must be in place for these steps.
    candyRefill_.reset();
    accessor_.swap(other);
    const bool isAttached = Log::Guard("OnExecuteAttachLoadUserData", [&] {
        SwitchLanguage(language);
        CatchUpWithTheClock();
        StartCandyRefill();
        OnProcAfterUpdateUserData();
        AdoptIdentities();
    });
    if (isAttached) {
        LogUnknownRecords(accessor_->Dbset());
        return true;
    }

    candyRefill_.reset();
    accessor_.swap(other);
    SwitchLanguage(oldLanguage);
    if (accessor_) StartCandyRefill();
    return false;
}

void NetClientLogic::CatchUpWithTheClock() {
    accessor_->OnPullBackStampsAhead();
    // Next, because the others stamp the game as active.
    accessor_->OnUpdateIdleReward();
    accessor_->OnUpdateDefenceMode();
    accessor_->OnConfirmLastLoginDateTime();

    const UserStoryModeInfo& story = accessor_->Dbset().StoryModeInfo;
    const int stagesCleared =
        Workbook().StoryModeConfigs().GetTotalChapterNumber(story.Chapter, SaturatingAdd(story.Stage, -1));
    accessor_->OnApplyUserEventGaugeStatus(EventQuestCondition::PlayStoryMode, stagesCleared);
}

void NetClientLogic::AdoptIdentities() {
    const PlayerInfo& player = accessor_->Dbset().UserInfo;
    if (!player.IsValid()) OnFireCheckUserGameId();

    const UserBackendInfo& account = player.UserBackend;
    BackendServiceLogic& backend = *BackendServiceLogic::Instance();
    if (account.IsValidCheckFull()) {
        backend.OnFireInitUserIDAndName(account.SignUpUserId, account.UserNickName);
    } else if (backend.IsConnected()) {
        accessor_->OnUpdateBackendUser(backend.UserID(), backend.UserSignUpID(), backend.UserDisplayName());
    }

    if (!account.IsValid()) return;
    Log::Guard("OnInitUserGameID", [&] {
        PX::Analytics::AnalyticsService::Instance()->OnInitUserGameID(account.UserID);
        Device::SetCrashReportMetadata("ugid", account.UserID);
    });
}

void NetClientLogic::OnFireCheckUserGameId() {
    if (!IsAvailable()) return;
    const auto games = GameCenter::GameCenterLogic::Instance();
    if (!games || !games->IsConnected()) return;
    accessor_->OnUpdateGameCenterUser(games->GameCenterUserIDWithPlatformTag(), games->GameCenterUserNickName());
}

void NetClientLogic::StartCandyRefill() {
    const ConfigInfo& config = Workbook().AppConfig();
    const int minutes = Workbook().HasAppConfig() ? config.CandyChargeInterval : CandyMinutesWithoutConfig;
    candyRefill_ = std::make_unique<UserPossessionChargeLogic>(*this, PossessionType::Candy,
                                                               TimeSpan::FromMinutes(minutes), config.CandyChargeCount);
    candyRefill_->OnFire.Add({this, &NetClientLogic::AddRefilledCandy});
    candyRefill_->OnStart.Add({this, [this](DateTime start) { accessor_->SetCandyChargeStartTime(start); }});
    candyRefill_->OnStartup(accessor_->Dbset().UserGameInfo.CandyChargeStartTime);
}

void NetClientLogic::AddRefilledCandy(int count) {
    accessor_->AddUserPossessionOf(PossessionType::Candy, count, true);
    accessor_->SetCandyChargeStartTime(TimeManager::Now());
    OnFireEventNow(EventNotifyType::UpdatePossessions);
}

// A player who had finished the story moves on into the chapter that an update has added.
void NetClientLogic::OnProcAfterUpdateUserData() {
    Preferences& preferences = Platform::Current().Preferences;
    if (preferences.GetInt(LastBuildKey) >= BuildSettings::BuildNumber) return;
    preferences.SetInt(LastBuildKey, BuildSettings::BuildNumber);

    const UserStoryModeInfo& story = accessor_->Dbset().StoryModeInfo;
    if (story.Stage == story.ClearStage && story.Chapter < std::ssize(Workbook().StoryModeConfigs().GetChapterList())) {
        accessor_->OnUpdateStoryModeStage(story.Chapter + 1, 1, story.ClearStage);
    }
}

bool NetClientLogic::UserDataFileSaveActiveNone() {
    return *isSavingOff;
}

void NetClientLogic::SetUserDataFileSaveActiveNone(bool isOff) {
    *isSavingOff = isOff;
}

void NetClientLogic::SaveUserIngameData(bool force) {
    if (!accessor_ || *isSavingOff || !(force || accessor_->IsDirty())) return;
    Log::Guard("SaveUserIngameData", [this] { WriteGame(); });
}

void NetClientLogic::WriteGame() {
    const bool wasDirty = accessor_->IsDirty();
    OnFireCheckUserGameId();
    const bool uploads = wasDirty && accessor_->IsRequireBackup() &&
                         accessor_->Dbset().UserInfo.UserBackend.IsValid() && Platform::Current().IsNetworkReachable;
    if (uploads) accessor_->PrepareDataBackup();

    std::optional<std::string> json = accessor_->ConvertUserDataToJsonOrNull();
    // Dirty until the file is written, so that a save that fails is tried again even when it was forced.
    accessor_->SetDirty();
    if (!json) return Log::Error("SaveUserPlayDbSet Error");
    try {
        file_.Write(*json);
    } catch (const FileError& error) {
        return saveFailures_.OnSaveFailed(error);
    }
    saveFailures_.OnSaved();
    accessor_->OnSaveData();

    if (!uploads) return;
    accessor_->OnBackupData();
    BackendServiceLogic::Instance()->OnExecuteSaveUserData(std::move(*json), [](bool isSaved) {
        if (!isSaved) {
            Log::Error("NetBackendServiceLogic : OnExecuteSaveUserData Error: the cloud copy was not stored: {0}",
                       BackendServiceLogic::Instance()->LastFailure());
        }
    });
}

void NetClientLogic::OnExecuteChangeLanguage(InGameLanguage language) {
    if (!IsActiveLogic() || language == PX::Application::Language()) return;
    if (accessor_) accessor_->OnChangeIngameLanguage(language);
    SwitchLanguage(language);
    SaveUserIngameData(true);
    AppContext::Hooks().LoadStartScene();
}

bool NetClientLogic::IsAvailablePlayDefenceModeVersion() const {
    return versionDocument_ && BuildSettings::BuildNumber >= versionDocument_->DefencePlayAvailableVersion();
}

Ref<NetClientLogic> NetClientLogic::Active() {
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    return logic && logic->IsActiveLogic() ? logic : nullptr;
}

}  // namespace Quondel
