#pragma once

#include <array>
#include <string>

#include "config/GameEnums.h"
#include "lobby/pages/MainPageViewBase.h"

namespace Quondel {

class ButtonControl;
class Text;

/// The lobby page of the four extra modes: for each, whether it is open, how far the player has come, a mark when
/// there is something to do, and the way into its dialog.
class MainPageContentsModeView final : public MainPageViewBase {
public:
    /// What an open mode's entry shows.
    struct EntryState {
        bool IsNew = false;
        std::string Progress;
    };

    /// How the page reaches a mode. A mode without `Open` is shown locked.
    struct ModeEntry {
        /// Whether the player has come far enough for the mode.
        bool (*IsAvailable)() = nullptr;
        EntryState (*Describe)() = nullptr;
        void (*Open)() = nullptr;
    };

    static void Describe(Fields<MainPageContentsModeView>& fields);
    static const ModeEntry& EntryOf(FightPlayMode mode);
    /// The page opens the boss entry by progress alone; these also ask the boss mode's start date, for other screens.
    static bool IsAvailableStartBossMode();
    static bool IsAvailablePlayBossMode();
    static bool IsAvailablePlayDefenceMode();
    /// Whether some open mode has its mark, for the badge of the page's menu button.
    static bool HasNews();

    void OnFireOpenPage() override;
    void OnUpdateView();

private:
    /// The views of one mode's entry. Challenge has no locked and open views.
    struct EntryViews {
        Ref<ButtonControl> Button;
        Ref<Text> Progress;
        Ref<Node> LockView;
        Ref<Node> PlayView;
        Ref<Node> NewIcon;
    };

    void ShowEntry(FightPlayMode mode, const EntryViews& views);
    void OpenSettings();

    Ref<ButtonControl> challengeButton_, bossButton_, defenceButton_, storyButton_;
    Ref<Text> challengeProgress_, bossProgress_, defenceProgress_, storyProgress_;
    Ref<Node> bossLock_, defenceLock_, storyLock_;
    Ref<Node> bossPlay_, defencePlay_, storyPlay_;
    Ref<Node> challengeNew_, bossNew_, defenceNew_, storyNew_;
    Ref<Text> bossEndDate_;
};

}  // namespace Quondel
