/*
 * Fetches the defence ranking and shows it as a list of rows with the player's own row beside it.
 * TryOpenPopup runs a chain of callbacks: sign in, load the top, load the player's board, then
 * OpenWith checks the reset time and opens the dialog. The board reaches the dialog through
 * leaderBoard_, which OnWillOpen draws and OnWillClose drops. A row needs its calls in a fixed
 * order: TryInit clears it, SetLeaderBoardEntry stores the entry, and OnUpdateView draws it.
 */
#include "lobby/dialogs/defence/FightDefenceLeaderBoardPopupDialog.h"

#include "app/AppContext.h"
#include "base/Format.h"
#include "config/resources/GameResources.h"
#include "config/text/GameText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/SceneCanvases.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/time/TimeManager.h"

namespace Quondel {
namespace {

constexpr int ShownNameLength = 3;
constexpr int MedalCount = 3;
constexpr float BusySeconds = 1.5f;

}  // namespace

// A row

void FightDefenceLeaderBoardBoxUI::Describe(Fields<FightDefenceLeaderBoardBoxUI>& fields) {
    using Self = FightDefenceLeaderBoardBoxUI;
    fields.Add("PlayerNickNameText", &Self::nickNameText_);
    fields.Add("RecordText", &Self::recordText_);
    fields.Add("RankPostionText", &Self::positionText_);
    fields.Add("HighRankImage", &Self::highRankImage_);
}

// Must run before SetLeaderBoardEntry: the cleanup also resets entry_, so in the opposite order
// the row would lose its entry and show no rank.
FightDefenceLeaderBoardBoxUI& FightDefenceLeaderBoardBoxUI::TryInit() {
    DoCleanupView();
    return *this;
}

FightDefenceLeaderBoardBoxUI& FightDefenceLeaderBoardBoxUI::SetLeaderBoardEntry(
    const PlayerDefenceLeaderBoardEntry& entry, bool isMyRank) {
    entry_ = entry;
    isMyRank_ = isMyRank;
    return *this;
}

void FightDefenceLeaderBoardBoxUI::OnUpdateView() {
    // A missing or invalid entry, or a negative stage or kill count, is drawn as no rank. Zero
    // still counts as a record.
    if (!entry_ || !entry_->IsValid() || entry_->StageNum() < 0 || entry_->KillCount() < 0) return DoCleanupView();
    const std::string name = entry_->PlayerNickName();
    // The player's own name is shown in full, and an empty name skips the masking.
    nickNameText_->Value = name.empty() || isMyRank_ ? name : ToSecretString(name, ShownNameLength);
    positionText_->Value = std::to_string(entry_->Position);
    recordText_->Value = TranslateFormat("ranking/fmt/kill"_key, entry_->StageNum(), entry_->KillCount());
    // Positions 1 to 3 get an icon. Position 4, or 0, hides the image, and no icon is looked up
    // for it.
    const bool hasMedal = entry_->Position >= 1 && entry_->Position <= MedalCount;
    highRankImage_->SetEnabled(hasMedal);
    if (hasMedal) highRankImage_->Sprite = GameResources::Instance()->GetDefenceModeRankIcon(entry_->Position);
}

void FightDefenceLeaderBoardBoxUI::DoCleanupView() {
    nickNameText_->Value = "-";
    positionText_->Value = "-";
    recordText_->Value = Translate("ranking/msg/norank"_key);
    highRankImage_->SetEnabled(false);
    entry_.reset();
}

// The dialog

void FightDefenceLeaderBoardPopupDialog::Describe(Fields<FightDefenceLeaderBoardPopupDialog>& fields) {
    using Self = FightDefenceLeaderBoardPopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("BoxUIPrefab", &Self::rowPrefab_);
    fields.Add("MyRankPrefab", &Self::myRank_);
    fields.Add("LeaderBoardRemainDateText", &Self::remainDateText_);
}

void FightDefenceLeaderBoardPopupDialog::TryOpenPopup(Delegate<void(bool)> callback, Action close) {
    // Holds the callback by value, because the answer may come from a network reply after this
    // function has returned.
    const auto answer = [callback](bool opened) {
        if (callback) callback(opened);
    };
    if (!AppContext::IsAvailable()) return answer(false);
    // Each way the chain below can end calls OnFireEndJob once. A new early return must do the
    // same, or the job stays open.
    PX::SceneCanvases::OnFireBeginJob();
    NetClientLogic& player = Logic();
    player.OnExecuteTryRegisterBackendAndGameCenterSign(false, true, [=, &player](bool signedIn) {
        if (!signedIn) {
            PX::SceneCanvases::OnFireEndJob();
            return answer(false);
        }
        player.OnTryGetFightDefenceLeaderBoard([=, &player](Board top) {
            if (!top) return PX::SceneCanvases::OnFireEndJob();
            // The player's entry in this reply is ignored; OnUpdateLeaderboardView reads the own
            // row from Logic().FightDefenceLeaderBoard() instead.
            player.OnTryGetFightDefenceThisPlayerLeaderBoard(
                [=](Board board, const std::optional<PlayerDefenceLeaderBoardEntry>&) {
                    PX::SceneCanvases::OnFireEndJob();
                    if (!board) return answer(false);
                    OpenWith(top, board, callback, close);
                });
        });
    });
}

void FightDefenceLeaderBoardPopupDialog::OpenWith(Board top, Board board, Delegate<void(bool)> callback, Action close) {
    // A reset time of MinValue means that no reset is set, so such a ranking counts as current
    // whatever the clock says. OnWillOpen hides the remaining time for the same value.
    const bool isCurrent =
        TimeManager::Now() < top->NextResetTimeLocal() || top->NextResetTimeUTC == DateTime::MinValue();
    if (!isCurrent) return MessageBox::ShowMessage(Translate("ranking/msg/busy"_key), BusySeconds);
    // Captures by reference, so it is valid only until OpenWith returns and must not be kept for
    // later. OnWillOpen depends on leaderBoard_ being set here.
    const auto prepare = [&](FightDefenceLeaderBoardPopupDialog& dialog) {
        dialog.leaderBoard_ = board;
        if (callback) callback(true);
    };
    Open<FightDefenceLeaderBoardPopupDialog>("FightDefenceRankPopup", prepare, std::move(close));
}

void FightDefenceLeaderBoardPopupDialog::OnWillOpen() {
    if (!IsVisible() || !leaderBoard_) return rows_.DoCleanup();
    OnUpdateLeaderboardView(*leaderBoard_);

    const bool resets = leaderBoard_->NextResetTimeUTC > DateTime::MinValue();
    remainDateText_->SetEnabled(resets);
    if (resets) {
        const TimeSpan left = leaderBoard_->NextResetTimeLocal() - TimeManager::Now();
        remainDateText_->Value = TranslateFormat("common/fmt/untilendrank"_key, ToRemainTimeString(left));
    }
}

void FightDefenceLeaderBoardPopupDialog::OnWillClose() {
    GameDialog::OnWillClose();
    // Lets go of the shared board, so an opening that sets no new one shows an empty list instead
    // of the old ranking.
    leaderBoard_ = nullptr;
}

void FightDefenceLeaderBoardPopupDialog::OnUpdateLeaderboardView(const PlayerFightDefenceLeaderBoard& board) {
    rows_.DoCleanup();
    if (board.Leaderboard.empty()) return;
    for (const PlayerDefenceLeaderBoardEntry& entry : board.Leaderboard) {
        // Invalid entries take no row, so the list can be shorter than the board.
        if (entry.IsValid()) rows_.Pop()->TryInit().SetLeaderBoardEntry(entry, false).OnUpdateView();
    }
    const auto own = Logic().FightDefenceLeaderBoard();
    if (own) myRank_->TryInit().SetLeaderBoardEntry(own->ThisPlayerRank, true).OnUpdateView();
}

}  // namespace Quondel
