/*
 * Carries a fight from the start record to the way back to the lobby. LoadFight writes the record
 * into nextFight and loads the scene, whose start-up takes it out and prepares the fight. State
 * changes then lead to the clear or game-over hook, which by default goes to
 * InternalOnProcGameResult, then Settle, OnSettled and ShowResult. isActive_, isLeaving_ and
 * isSettling_ guard this path, so that late callbacks neither settle twice nor resume a fight
 * being left.
 */
#include "fight/modes/scenes/FightSceneLogic.h"

#include "app/AppContext.h"
#include "config/ConfigContext.h"
#include "config/Const_Values.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/EngineLocal.h"
#include "fight/modes/control/FightMainLogic.h"
#include "fight/modes/dialogs/PausePopupDialog.h"
#include "fight/world/hero/FightHeroCharObject.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "services/ads/AdvertisementLogic.h"

namespace Quondel {
namespace {

EngineLocal<FightSceneHooks> lobbyHooks;
// Kept outside the scene objects, because it is written before the scene that reads it has
// started.
EngineLocal<FightSingleStartup> nextFight;

int MaxStageOf(FightPlayMode mode, int chapter, bool localFile) {
    // Owns the configs read from the file while the plain pointer below looks into them; it stays
    // null when the workbook is used.
    const auto local = localFile ? FightStageConfigIOExtention::ReadChapterConfigsFile(true) : nullptr;
    const auto* chapters = localFile ? local.get() : &Workbook().FightCommonChapterConfigsDirector();
    const auto found = chapters ? chapters->FindChapter(mode, chapter) : nullptr;
    // An unknown chapter, or a file that gave no configs, yields 0.
    return found ? found->MaxStageCount : 0;
}

void CloseBanner() {
    const Ref<AdvertisementLogic> ads = AppContext::IsAvailable() ? AppContext::Advertisement() : nullptr;
    if (ads) ads->CloseBanner(Const_Values::ADS_UNIT_ID_BANNER);
}

}  // namespace

void FightSceneLogic::Describe(Fields<FightSceneLogic>& fields) {
    fields.Inherit<SceneCanvases>();
    fields.Add("FightLogic", &FightSceneLogic::fightLogic_);
    fields.Method("OnTryExitFight", &FightSceneLogic::OnTryExitFight);
}

FightSceneHooks& FightSceneLogic::LobbyHooks() {
    return *lobbyHooks;
}

void FightSceneLogic::LoadFight(Ref<SceneLogic> current, std::string_view scene, FightStageInfo fight, bool localFile) {
    // Whatever MaxStage the caller passed is replaced here, which is why a restart can leave it
    // out.
    fight.MaxStage = MaxStageOf(fight.Mode, fight.Chapter, localFile);
    *nextFight = {fight, localFile};
    SceneLogic::LoadLevel(current, std::string(scene));
}

void FightSceneLogic::WhenCreated() {
    SceneLogic::WhenCreated();
}

void FightSceneLogic::WhenStarted() {
    SceneLogic::WhenStarted();
    // Set before the subscription and the start, since state changes and settled results are
    // dropped while the scene is not active.
    isActive_ = true;
    fightLogic_->OnUpdateStateChange.Add(
        {this, [this](LogicState, FightMainLogic&) { InternalFightLogicChangeState(); }});
    // The record is passed by reference and is emptied once the start action runs, so an override
    // must copy what it needs beyond that point.
    BeforeGameStart(nextFight->Fight, {this, [this] {
                                           InternalOnGameStart();
                                           Logic().OnExecuteIngameAdvertisementBanner(Const_Values::ADS_UNIT_ID_BANNER,
                                                                                      nullptr);
                                       }});
}

void FightSceneLogic::WhenDisabled() {
    CloseBanner();
}

void FightSceneLogic::InternalOnGameStart() {
    // Taking the record out leaves an empty one, so a later scene opened without LoadFight does
    // not repeat this fight.
    FightSingleStartup startup = std::exchange(*nextFight, {});
    // A record meant for another mode is discarded as well, and the fight falls back to chapter 1,
    // stage 1 of this mode.
    if (!startup.IsValid() || startup.Fight.Mode != Mode()) {
        // The scene was opened by itself.
        const auto first = Workbook().FightCommonChapterConfigsDirector().FindChapter(Mode(), 1);
        if (!first) return;
        startup = {.Fight = {.Mode = Mode(), .Chapter = 1, .Stage = 1, .MaxStage = first->MaxStageCount}};
    }
    if (!fightLogic_->OnPrepareStartGame(startup)) LeaveWithoutResult();
}

// The end of the fight

void FightSceneLogic::InternalFightLogicChangeState() {
    if (!IsActiveLogic()) return;
    const LogicState state = fightLogic_->CurrentState();
    // State and game-over flag must agree: a clear counts only while the fight is not lost, and a
    // loss only when the flag confirms it.
    if (state == LogicState::ClearAllStage && !fightLogic_->IsGameOver()) InternalOnGameClear();
    if (state == LogicState::GameOver && fightLogic_->IsGameOver()) InternalOnGameOver();
}

void FightSceneLogic::InternalOnProcGameResult() {
    // A fight is settled once, however often its end is reported.
    if (isLeaving_ || isSettling_ || !fightLogic_->IsGameEnd()) return;
    isSettling_ = true;
    // Holds the fight still while the settlement is pending, as its answer may come later.
    fightLogic_->SetGamePaused(true);
    Settle({this, &FightSceneLogic::OnSettled});
}

void FightSceneLogic::OnSettled(Result result) {
    if (!IsActiveLogic()) return;
    // Null means that the result could not be built or settled, so the player gets a message and
    // then the lobby.
    if (!result) return LeaveWithoutResult();
    CloseBanner();
    ShowResult(std::move(result), {this, &FightSceneLogic::InternalGoMainScene});
}

// The ways out

void FightSceneLogic::OnTryExitFight() {
    // Once the fight has ended its result is on its way, and leaving now would throw it away.
    if (!fightLogic_->IsActiveLogic() || fightLogic_->IsGamePaused() || fightLogic_->IsGameEnd()) return;
    fightLogic_->SetGamePaused(true);
    const auto resume = [this] {
        // A resume arriving after leaving has begun is ignored, so the fight stays paused until
        // the next scene takes over.
        if (!isLeaving_) fightLogic_->SetGamePaused(false);
    };
    PausePopupDialog::OpenPopup({this, &FightSceneLogic::OnExitChosen}, {this, resume},
                                fightLogic_->HeroCharLogic->CharFightInfo->InstantProperties());
}

void FightSceneLogic::OnExitChosen(bool restart) {
    if (!restart || !CanRestart()) return InternalGoMainScene();
    // Set before loading, so that an end of the fight reported from now on is not settled.
    isLeaving_ = true;
    // A restart in chapter 3 records chapter 3 with stage 1, unless the mode overrides
    // RestartStage. Its stage count comes from the workbook, even if the first fight used a local
    // file.
    LoadFight(this, SceneName(),
              {.Mode = Mode(), .Chapter = fightLogic_->CurrentChapterNumber(), .Stage = RestartStage()}, false);
}

void FightSceneLogic::LeaveWithoutResult() {
    MessageBox::ShowOKMessage(Translate("fight/msg/exit"_key), {this, &FightSceneLogic::InternalGoMainScene});
}

void FightSceneLogic::InternalGoMainScene() {
    if (!IsActiveLogic()) return;
    isLeaving_ = true;
    fightLogic_->SetGamePaused(true);
    const bool goesByPart = Mode() == FightPlayMode::FightChallenge;
    LobbyHooks().LoadLobby(this, Mode(),
                           goesByPart ? fightLogic_->StageStatus().PartNumber : fightLogic_->CurrentChapterNumber());
}

}  // namespace Quondel
