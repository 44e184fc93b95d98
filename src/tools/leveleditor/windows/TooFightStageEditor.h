#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

namespace Quondel {

class Button;
class Dropdown;
class InputField;
class ScrollView;
class Text;
class Toggle;
class ToolPropertyPanel;

/// A cell of the stage window's overview of every monster of every wave.
class DeployMonsterStatusCell : public Component {
public:
    static void Describe(Fields<DeployMonsterStatusCell>& fields);

    /// Holds the monster's picture, in its idle pose.
    Ref<Node> MonsterPreview;
    Ref<Text> HPText;
    Ref<Text> IDText;

    /// The monster's health before and after the stage's multiplier, and its name.
    void Set(const FightMonsterBuilderConfig& monster, float hpModify);
};

/// The window of one stage: its settings and waves, the waves' objects on the preview field, the stage's checks, its
/// local file and a test play beside the tool. Every edit goes into the stage record at once; only the save writes it.
class TooFightStageEditor : public ToolEditorWindow {
public:
    static constexpr std::string_view WindowName = "TooFightStageEditor";

    static void Describe(Fields<TooFightStageEditor>& fields);

    /// The stage's settings: time limit, type, level, invincibility, the hero's scale and the HP multiplier.
    Ref<ToolPropertyPanel> StageProperties;
    Ref<Dropdown> DropdownFightBGFileNames;
    /// Shown in the defence mode only, in the form "007,1.5|012,2".
    Ref<InputField> InputChapterMonsterPoolList;
    Ref<Node> MonsterPoolLine;
    Ref<Node> FightCurrentStageMenuView;
    Ref<Node> SubStageCopyView;
    Ref<Text> StageText;
    Ref<Text> SubStageText;
    Ref<Text> AllPreviewTxt;
    Ref<Dropdown> SubStageDropDownList;
    Ref<Dropdown> MonsterObjectSelecterNames;
    Ref<Dropdown> DropdownSubStageCopyFightMode;
    Ref<InputField> InputSubStageCopyChapter;
    Ref<InputField> InputSubStageCopyStage;
    Ref<InputField> InputSubStageCopySubStage;
    Ref<InputField> InputSubStageCopySubStageIndex;
    /// Usable only with a wave chosen.
    Ref<Button> CreateMonsterButton;
    Ref<Button> CreateObstacleButton;
    Ref<Button> RemoveSubStageButton;
    Ref<Button> AllPreviewButton;
    Ref<Button> StageConfigValidCheckButton;
    Ref<Toggle> HeroStatusToggle;
    /// The overview of every monster of every wave, for the modes whose waves are fixed.
    Ref<Node> DeployStatusViewOpenButton;
    Ref<Node> DeployStatusView;
    Ref<DeployMonsterStatusCell> DeployViewMonsterStatusBoxUi;
    Ref<Text> DeployViewHpModifyText;
    Ref<Text> DeployViewInvincibleTimeText;
    /// Back at its top on every opening.
    Ref<ScrollView> DeployStatusScrollView;

    /// Binds the window to a stage of a chapter, read from its local file. An open window is closed first and opened
    /// on the new stage; a stage that cannot be read leaves the window closed.
    void TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage);

    FightPlayMode CurrentEditFightMode() const { return mode_; }
    const std::shared_ptr<FightChapterConfig>& EditChapter() const { return chapter_; }
    const std::shared_ptr<FightCommonStageConfig>& EditStage() const { return stage_; }
    const std::shared_ptr<FightSubStageConfig>& EditSubStage() const { return subStage_; }
    bool ExecPreview() const { return execPreview_; }
    const std::vector<std::string>& MonsterObjectNames() const { return monsterObjectNames_; }

    void OnUpdateView();
    void OnSaveStage();
    void OnRemoveStage();
    void OnFightCurrentStage();
    void OnExitFightCurrentStage();
    void InternalOnCreateSubStageAction();
    void InternalOnRemoveSubStageAction();
    void InternalOnExecuteCopySubStage();
    void InternalOnAllPreviewTweenAnimation();
    /// Open a picker, which places the picked template in the chosen wave and stays open for the next.
    void InternalCreateFieldMonsterPick();
    void InternalCreateFieldObstaclePick();
    void InternalValidCheckStageConfig();
    void InternalGetValidCheckAllStage();
    void OpenDeployStatusView();
    void CloseDeployStatusView();
    void OpenSubStageCopyView() { SubStageCopyView->SetActive(true); }
    void CloseSubStageCopyView() { SubStageCopyView->SetActive(false); }
    void InternalOnChangeToggleHeroStatusView(bool visible);

    void InternalSubStageSelectionChanged(int index);
    void InternalOnSelectedMonsterObjectName(int index);

    /// The object last chosen on the field or in the monster selector, by kind and name. Its window opens on it once
    /// that window exists.
    struct Selection {
        ToolFightFieldViewLogic::ToolFieldObjectType Kind = ToolFightFieldViewLogic::ToolFieldObjectType::Monster;
        std::string Name;
    };
    const Selection& SelectedObject() const { return selected_; }

    /// What the pickers call with the chosen template: the object is placed on the field and, when it could be, added
    /// to the chosen wave.
    void InternalCreateMonster(const std::string& templateName);
    void InternalCreateObstacle(const std::string& templateName);
    /// What the object windows call. Each does nothing when the record is not in the chosen wave.
    void InternalDeleteMonsterConfig(const FightMonsterBuilderConfig& monster);
    void InternalDeleteObstacleConfig(const FightObstacleBuilderConfig& obstacle);
    void InternalDeleteMonsterCollisionObjectConfig(const FightMonsterCollisionObjectConfig& part);
    void InternalCreateMonsterWithCopy(const FightMonsterBuilderConfig& monster);
    void InternalCopyObstacleConfig(const FightObstacleBuilderConfig& obstacle);
    void InternalCreateMonsterCollisionObjectWithCopy(const FightMonsterCollisionObjectConfig& part);
    /// Answers the new part.
    std::shared_ptr<FightMonsterCollisionObjectConfig> InternalCreateMonsterCollisionObject(
        const FightMonsterBuilderConfig& monster);

    /// The pool in the text form that its input reads.
    static std::string MonsterPoolText(const std::vector<MonsterPoolSetting>& pool);
    static std::vector<MonsterPoolSetting> ParseMonsterPool(std::string_view text);

private:
    /// The test play's menu goes when its game does, whichever button stopped it.
    void OnSideGameChanged();
    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    bool IsBound() const { return chapter_ && stage_; }
    Ref<ToolFightFieldViewLogic> Field() const;
    void OnChangeProperty(std::string_view key);
    void OnChooseBackground(int index);
    void OnEditMonsterPool(const std::string& text);
    void RebuildSubStageList();
    void LayOutSubStage();
    /// Closes the object windows and ends the all-object preview, before a wave or the stage goes.
    void LetGoOfObjects();
    void StopAllPreview();
    void ChooseSubStage(std::shared_ptr<FightSubStageConfig> wave);
    std::shared_ptr<FightMonsterBuilderConfig> FindMonster(std::string_view name) const;
    void InternalOnSelectedFieldObject(Node& object, ToolFightFieldViewLogic::ToolFieldObjectType type);
    /// Opens the window of the object, closing those that may not stay open beside it. A part is known by its
    /// monster's name too.
    void SelectObject(ToolFightFieldViewLogic::ToolFieldObjectType type, const std::string& name,
                      const std::string& owner = "");
    void OpenObjectWindow(ToolFightFieldViewLogic::ToolFieldObjectType type, const std::string& name,
                          const std::string& owner);

    FightPlayMode mode_ = FightPlayMode::NumValues;
    std::shared_ptr<FightChapterConfig> chapter_;
    std::shared_ptr<FightCommonStageConfig> stage_;
    std::shared_ptr<FightSubStageConfig> subStage_;
    std::vector<std::string> monsterObjectNames_;
    bool execPreview_ = false;
    Selection selected_;
    std::vector<Ref<DeployMonsterStatusCell>> deployCells_;
};

}  // namespace Quondel
