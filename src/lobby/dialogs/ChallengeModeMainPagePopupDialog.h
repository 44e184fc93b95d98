#pragma once

#include <vector>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;
class Text;

inline namespace Datastructure {
struct ChallengeModePartConfig;
}

/// One challenge part in the list: open, with the level reached and today's plays, or locked behind its stage.
class ChallengeModePartEntry final : public Component {
public:
    static void Describe(Fields<ChallengeModePartEntry>& fields);

    void SetOpen(const ChallengeModePartConfig& part, int levelIndex, int playsLeft, Action open);
    void SetLocked(const ChallengeModePartConfig& part);
    void SetName(int part);

private:
    Ref<ButtonControl> nor_;
    Ref<Text> conditionNum_;
    Ref<Node> lock_;
    Ref<Text> lockMent_;
    Ref<Text> tagLv_;
    Ref<Text> chapterName_;
};

/// The list of the challenge parts, each leading to its own dialog.
class ChallengeModeMainPagePopupDialog final : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/ChallengeMode/ChallengeMainPagePopupDialog";
    static void Describe(Fields<ChallengeModeMainPagePopupDialog>& fields);

    static Ref<ChallengeModeMainPagePopupDialog> OpenPopup();
    void OnUpdateView() override;

private:
    void InternalTryUpdatePartInfo(ChallengeModePartEntry& entry, const ChallengeModePartConfig& part);
    /// The place in the part of the chapter reached, or of the part's first chapter when the record names none of it.
    static int LevelIndex(int part);

    std::vector<Ref<ChallengeModePartEntry>> chapterLists_;
};

}  // namespace Quondel
