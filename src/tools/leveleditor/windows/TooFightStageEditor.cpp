#include "tools/leveleditor/windows/TooFightStageEditor.h"

#include "config/stages/FightStageConfigIOExtention.h"

namespace Quondel {

void TooFightStageEditor::Describe(Fields<TooFightStageEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
}

void TooFightStageEditor::TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage) {
    // A window that is open on another stage goes through its closing steps before it binds the new one.
    const bool wasOpen = IsVisible();
    if (wasOpen) CloseEditor();
    mode_ = mode;
    chapter_ = std::move(chapter);
    stageNumber_ = stage;
}

void TooFightStageEditor::OnWillOpenEditor() {
    stage_ = chapter_
                 ? FightStageConfigIOExtention::ReadStageConfigFile(mode_, chapter_->ChapterNumber, stageNumber_, true)
                 : nullptr;
    if (!stage_) {
        DevToolEditor::ShowOKMessageBox("스테이지 파일을 읽지 못했습니다.");
        CloseEditor();
    }
}

void TooFightStageEditor::OnWillCloseEditor() {
    stage_ = nullptr;
}

}  // namespace Quondel
