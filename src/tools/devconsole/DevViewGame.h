#pragma once

#include <cstdint>

#include "app/AsksRules.h"
#include "config/GameEnums.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "tools/devconsole/DevView.h"

namespace Quondel {

class ButtonControl;
class Image;
class InputField;
class ScrollView;
class Text;
class Toggle;

/// One possession on the console's game page: its name, the amount held, and an icon that grants more.
class DevPossessionBoxUI final : public Component, public AsksRules {
public:
    static void Describe(Fields<DevPossessionBoxUI>& fields);

    /// The icon's action asks for an amount to add.
    void Set(PossessionType type, Action onIcon);

private:
    Ref<Text> name_;
    Ref<Text> info_;
    Ref<Image> icon_;
    Ref<ButtonControl> iconButton_;
};

/// The console's page for play testing: starts a fight of any mode at any chapter and stage, from the shipped stage
/// files or the level editor's local copies, and grants possessions, a hero level and resets.
class DevViewGame final : public DevView {
public:
    static void Describe(Fields<DevViewGame>& fields);

    /// The possessions shown, in their order.
    static constexpr PossessionType Possessions[] = {
        PossessionType::Jewel, PossessionType::Gold,        PossessionType::Candy,         PossessionType::Hammer,
        PossessionType::Skein, PossessionType::SweepTicket, PossessionType::AdvanceHammer, PossessionType::AdvanceSkein,
    };

    void TryInit() override;
    /// Shows the player's normal-fight progress, or nothing without a saved game.
    void SetActive(bool active) override;
    void OnUpdateView() override;

    /// The stage of the inputs in that mode, when it has a stage file. Empties the inputs when it starts one.
    void LaunchFight(FightPlayMode mode);

private:
    void InternalOnFireFight() { LaunchFight(FightPlayMode::FightNormal); }
    void InternalFireFightChallenge() { LaunchFight(FightPlayMode::FightChallenge); }
    void InternalFireFightBoss() { LaunchFight(FightPlayMode::FightBoss); }
    void InternalFireFightStoryMode() { LaunchFight(FightPlayMode::FightStoryMode); }
    void InternalOnFireFightDamageAmplify();
    void OnFireSetHeroCharLevel();
    void OnFireAddUserPossession(PossessionType type);
    void OnFireBossModePlayReset();
    void OnFireTutorialSkip();

    Ref<InputField> inputChapter_;
    Ref<InputField> inputStage_;
    Ref<Toggle> usingLocalFile_;
    Ref<InputField> inputFightDamage_;
    Ref<InputField> inputSaveNormalChapter_;
    Ref<InputField> inputSaveNormalStage_;
    Ref<DevPossessionBoxUI> possessionBoxUIPrefab_;
    Ref<ScrollView> scrollRect_;
    InHierarchyPrefabFactory<DevPossessionBoxUI> possessionBoxUIs_;
};

}  // namespace Quondel
