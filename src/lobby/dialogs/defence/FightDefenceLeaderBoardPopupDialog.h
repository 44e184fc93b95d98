#pragma once

#include <memory>
#include <optional>

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "services/backend/PlayerFightDefenceLeaderBoard.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Image;
class Text;

/// A row of the defence ranking. Others' names are shown masked.
class FightDefenceLeaderBoardBoxUI final : public Component {
public:
    static void Describe(Fields<FightDefenceLeaderBoardBoxUI>& fields);

    FightDefenceLeaderBoardBoxUI& TryInit();
    FightDefenceLeaderBoardBoxUI& SetLeaderBoardEntry(const PlayerDefenceLeaderBoardEntry& entry, bool isMyRank);
    void OnUpdateView();
    /// Shows no rank.
    void DoCleanupView();

private:
    void WhenCreated() override { DoCleanupView(); }
    void WhenDisabled() override { DoCleanupView(); }

    Ref<Text> nickNameText_;
    Ref<Text> recordText_;
    Ref<Text> positionText_;
    Ref<Image> highRankImage_;

    std::optional<PlayerDefenceLeaderBoardEntry> entry_;
    bool isMyRank_ = false;
};

/// The defence ranking: its top, the player's own row, and the time until it starts again.
class FightDefenceLeaderBoardPopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/FightDefenceMode/FightDefenceRankPopup";

    static void Describe(Fields<FightDefenceLeaderBoardPopupDialog>& fields);

    /// Signs in when needed and fetches the ranking; opens only with a ranking that is current. `callback` answers
    /// whether it opened, except where a message has said why not.
    static void TryOpenPopup(Delegate<void(bool)> callback = nullptr, Action close = nullptr);

    void OnUpdateLeaderboardView(const PlayerFightDefenceLeaderBoard& board);

private:
    using Board = std::shared_ptr<const PlayerFightDefenceLeaderBoard>;

    static void OpenWith(Board top, Board board, Delegate<void(bool)> callback, Action close);

    void WhenCreated() override { rows_.TryInit(rowPrefab_); }
    void OnWillOpen() override;
    void OnWillClose() override;

    Ref<FightDefenceLeaderBoardBoxUI> rowPrefab_;
    Ref<FightDefenceLeaderBoardBoxUI> myRank_;
    Ref<Text> remainDateText_;

    InHierarchyPrefabFactory<FightDefenceLeaderBoardBoxUI> rows_;
    Board leaderBoard_;
};

}  // namespace Quondel
