#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

class Dropdown;
class InputField;
class ToolPropertyPanel;

/// The window of one stage: its settings, waves and placed objects, previewed on the field, saved to its local file
/// and test-played beside the tool. Every edit goes into the stage record at once; only the save writes it.
class TooFightStageEditor : public ToolEditorWindow {
public:
    static constexpr std::string_view WindowName = "TooFightStageEditor";

    static void Describe(Fields<TooFightStageEditor>& fields);

    /// The background choices, in the order of the drop-down; the first is none.
    static const std::vector<std::string>& FightBGNames();

    /// The stage's settings: time limit, type, level, invincibility, the hero's scale and the HP multiplier.
    Ref<ToolPropertyPanel> StageProperties;
    Ref<Dropdown> DropdownFightBGFileNames;
    /// Shown in the defence mode only, in the form "007,1.5|012,2".
    Ref<InputField> InputChapterMonsterPoolList;
    Ref<Node> MonsterPoolLine;
    Ref<Node> FightCurrentStageMenuView;
    Ref<Text> StageText;
    Ref<Text> SubStageText;

    /// Binds the window to a stage of a chapter, read from its local file. An open window is closed first and opened
    /// on the new stage; a stage that cannot be read leaves the window closed.
    void TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage);

    FightPlayMode CurrentEditFightMode() const { return mode_; }
    const std::shared_ptr<FightChapterConfig>& EditChapter() const { return chapter_; }
    const std::shared_ptr<FightCommonStageConfig>& EditStage() const { return stage_; }
    const std::shared_ptr<FightSubStageConfig>& EditSubStage() const { return subStage_; }

    void OnUpdateView();
    void OnSaveStage();
    void OnRemoveStage();
    void OnFightCurrentStage();
    void OnExitFightCurrentStage();

    /// The pool in the text form that its input reads.
    static std::string MonsterPoolText(const std::vector<MonsterPoolSetting>& pool);
    static std::vector<MonsterPoolSetting> ParseMonsterPool(std::string_view text);

private:
    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    bool IsBound() const { return chapter_ && stage_; }
    void OnChooseBackground(int index);
    void OnEditMonsterPool(const std::string& text);

    FightPlayMode mode_ = FightPlayMode::NumValues;
    std::shared_ptr<FightChapterConfig> chapter_;
    int stageNumber_ = 0;
    std::shared_ptr<FightCommonStageConfig> stage_;
    std::shared_ptr<FightSubStageConfig> subStage_;
};

}  // namespace Quondel
