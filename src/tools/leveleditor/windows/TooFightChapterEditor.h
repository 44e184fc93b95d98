#pragma once

#include <memory>

#include "config/GameEnums.h"
#include "config/stages/FightCommonChapterConfigDirector.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

class Dropdown;
class InputField;
class Text;
class ToolPropertyPanel;

/// The way into the content: the chapter lists of the five modes, and the stage files of the chosen chapter in the
/// local copies. The chapter list is written by its save button alone; stage files are written as they are made.
class TooFightChapterEditor : public ToolEditorWindow {
public:
    static constexpr std::string_view WindowName = "FightChapterEditor";

    static void Describe(Fields<TooFightChapterEditor>& fields);

    Ref<Dropdown> DropdownSeletedFightMode;
    Ref<Dropdown> DropdownSeletedChapter;
    Ref<Dropdown> DropdownSeletedStage;
    Ref<InputField> InputChapterNum;
    /// The chosen chapter's form: its stage count.
    Ref<ToolPropertyPanel> ChapterProperties;
    Ref<Dropdown> DropdownFromCopyFightMode;
    Ref<InputField> InputFromCopyChapterNum;
    Ref<InputField> InputFromCopyStage;
    Ref<InputField> InputToCopyStage;
    Ref<InputField> InputChapterStageNum;
    Ref<Node> EditChapterView;
    Ref<Node> DisableStage;
    Ref<Text> CurrentChapterText;

    FightPlayMode CurrentEditFightMode() const { return mode_; }
    const std::shared_ptr<FightChapterConfig>& ChapterConfig() const { return chapter_; }
    const FightCommonChapterConfigDirector& Chapters() const { return *chapters_; }

    void OnSaveChapters();
    void OnCreateChapter();
    void OnCreateStage();
    void OnCopyStage();
    /// Writes the chapter list as the save button does, without a message.
    bool WriteLocalChapterConfigFile() const;

private:
    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    void ReadChapters();
    void RebuildChapterList();
    void RebuildStageList();
    void OnUpdateView();
    void OnChangeMode(int mode);
    void OnChooseChapter(int index);
    void OnChooseStage(int index);
    void OpenStage(int stage);

    std::shared_ptr<FightCommonChapterConfigDirector> chapters_ = std::make_shared<FightCommonChapterConfigDirector>();
    FightPlayMode mode_ = FightPlayMode::FightNormal;
    std::shared_ptr<FightChapterConfig> chapter_;
    std::shared_ptr<FightChapterConfig> boundChapter_;
};

}  // namespace Quondel
