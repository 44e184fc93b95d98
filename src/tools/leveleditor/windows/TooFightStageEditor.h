#pragma once

#include <memory>

#include "config/GameEnums.h"
#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

/// The window of one stage: its settings, waves and placed objects, previewed on the field, saved to its local file
/// and test-played beside the tool.
class TooFightStageEditor : public ToolEditorWindow {
public:
    static constexpr std::string_view WindowName = "TooFightStageEditor";

    static void Describe(Fields<TooFightStageEditor>& fields);

    /// Binds the window to a stage of a chapter. An open window is closed first and opened on the new stage.
    void TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage);

    FightPlayMode EditMode() const { return mode_; }
    const std::shared_ptr<FightChapterConfig>& EditChapter() const { return chapter_; }
    int EditStageNumber() const { return stageNumber_; }
    /// The stage read at opening; none when its file is missing or unreadable.
    const std::shared_ptr<FightCommonStageConfig>& EditStage() const { return stage_; }

private:
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    FightPlayMode mode_ = FightPlayMode::FightNormal;
    std::shared_ptr<FightChapterConfig> chapter_;
    int stageNumber_ = 0;
    std::shared_ptr<FightCommonStageConfig> stage_;
};

}  // namespace Quondel
