/*
 * Lets a designer choose a mode, a chapter and a stage, create or copy them, and open a stage for
 * editing. The handlers share mode_, the list chapters_ read from disk and the chosen chapter_;
 * after changing these they rebuild the dropdowns and then call OnUpdateView, which shows or hides
 * the chapter's part of the window. Chapters are added and edited in memory and reach the disk
 * only when the list is saved, whereas new and copied stages are written as files at once.
 */
#include "tools/leveleditor/windows/TooFightChapterEditor.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "base/Parse.h"
#include "config/FightModes.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "framework/io/AppData.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/stages/LocalStageFiles.h"
#include "tools/leveleditor/windows/TooFightStageEditor.h"

namespace Quondel {
namespace {

namespace IO = FightStageConfigIOExtention;

// First option of the chapter and stage dropdowns. The handlers parse the option's text, and this
// one holds no number, so it falls out as no choice without a special case.
constexpr std::string_view NoChoice = "선택하지않음";

// The cast needs the modes to be numbered from 0 without gaps up to NumValues. An index outside
// that range is clamped: -1 gives the first mode, and anything too large gives the last.
FightPlayMode ModeAt(int index) {
    return static_cast<FightPlayMode>(std::clamp(index, 0, static_cast<int>(FightPlayMode::NumValues) - 1));
}

/// The number typed, when a stage can ship under it: the game could never find a chapter or stage beyond the digits
/// of its folder's or file's name, nor one numbered below 1.
std::optional<int> ShippableNumber(const InputField& input, int most) {
    const std::optional<int> number = ParseInt(input.Value());
    return number && *number >= 1 && *number <= most ? number : std::nullopt;
}

std::optional<int> ChapterNumberIn(const InputField& input) {
    return ShippableNumber(input, IO::MaxChapterNumber);
}

std::optional<int> StageNumberIn(const InputField& input) {
    return ShippableNumber(input, IO::MaxStageNumber);
}

}  // namespace

// Ties controls and button handlers to text names. The compiler does not check these strings, so a
// renamed member and its name here have to be kept in step by hand. The dropdown handlers are
// missing from the list because WhenCreated attaches them in code.
void TooFightChapterEditor::Describe(Fields<TooFightChapterEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("DropdownSeletedFightMode", &TooFightChapterEditor::DropdownSeletedFightMode);
    fields.Add("DropdownSeletedChapter", &TooFightChapterEditor::DropdownSeletedChapter);
    fields.Add("DropdownSeletedStage", &TooFightChapterEditor::DropdownSeletedStage);
    fields.Add("InputChapterNum", &TooFightChapterEditor::InputChapterNum);
    fields.Add("ChapterProperties", &TooFightChapterEditor::ChapterProperties);
    fields.Add("DropdownFromCopyFightMode", &TooFightChapterEditor::DropdownFromCopyFightMode);
    fields.Add("InputFromCopyChapterNum", &TooFightChapterEditor::InputFromCopyChapterNum);
    fields.Add("InputFromCopyStage", &TooFightChapterEditor::InputFromCopyStage);
    fields.Add("InputToCopyStage", &TooFightChapterEditor::InputToCopyStage);
    fields.Add("InputChapterStageNum", &TooFightChapterEditor::InputChapterStageNum);
    fields.Add("EditChapterView", &TooFightChapterEditor::EditChapterView);
    fields.Add("DisableStage", &TooFightChapterEditor::DisableStage);
    fields.Add("CurrentChapterText", &TooFightChapterEditor::CurrentChapterText);
    fields.Method("OnSaveChapters", &TooFightChapterEditor::OnSaveChapters);
    fields.Method("OnCreateChapter", &TooFightChapterEditor::OnCreateChapter);
    fields.Method("OnCreateStage", &TooFightChapterEditor::OnCreateStage);
    fields.Method("OnCopyStage", &TooFightChapterEditor::OnCopyStage);
}

void TooFightChapterEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
    DropdownSeletedChapter->Changed.Add({this, &TooFightChapterEditor::OnChooseChapter});
    DropdownSeletedStage->Changed.Add({this, &TooFightChapterEditor::OnChooseStage});
    DropdownSeletedFightMode->Changed.Add({this, &TooFightChapterEditor::OnChangeMode});
    ChapterProperties->Rejected.Add({this, [](std::string_view) { Say("유효하지 않은 데이터입니다"); }});
    // A label's position is taken as its mode's value, since ModeAt casts the chosen index. The
    // labels therefore have to come in the order of FightPlayMode, here and in the copy dropdown.
    DropdownSeletedFightMode->SetOptions(FightModeToolLabels());
    DropdownFromCopyFightMode->SetOptions(FightModeToolLabels());
}

void TooFightChapterEditor::OnWillOpenEditor() {
    mode_ = FightPlayMode::FightNormal;
    // Index 0 has to stand for the mode set just above, or the dropdown and mode_ would disagree.
    // chapter_ is not reset here; that rests on OnWillCloseEditor having cleared it.
    DropdownSeletedFightMode->SetValueSilently(0);
    ReadChapters();
    RebuildChapterList();
    RebuildStageList();
    OnUpdateView();
}

// Both pointers are dropped together with the panel's binding, so that the next opening starts
// with no chapter and OnUpdateView binds the first one chosen.
void TooFightChapterEditor::OnWillCloseEditor() {
    chapter_ = nullptr;
    boundChapter_ = nullptr;
    ChapterProperties->Unbind();
}

// Replaces the whole list with what is on disk, so chapters added since the last save are not
// kept, and a chapter_ taken from the earlier list no longer belongs to it. A list that cannot be
// read becomes an empty one, which lets the other methods use chapters_ without a null check.
void TooFightChapterEditor::ReadChapters() {
    LocalStageFiles::EnsureLocalFolder();
    chapters_ = IO::ReadChapterConfigsFile(true);
    if (!chapters_) chapters_ = std::make_shared<FightCommonChapterConfigDirector>();
}

// The option's text is also its data: chapter 7 is listed as "007", and OnChooseChapter parses
// that back to 7 to find the chapter.
void TooFightChapterEditor::RebuildChapterList() {
    std::vector<std::string> options{std::string(NoChoice)};
    for (const auto& chapter : chapters_->Chapters(mode_)) options.push_back(Format("{0:D3}", chapter->ChapterNumber));
    DropdownSeletedChapter->SetOptions(std::move(options));
}

// Lists the stage files found on disk, not the numbers up to the chapter's MaxStageCount, so a
// stage beyond the count can still be chosen. Without a chapter only NoChoice is left.
void TooFightChapterEditor::RebuildStageList() {
    std::vector<std::string> options{std::string(NoChoice)};
    if (chapter_) {
        for (const int number : IO::ListLocalStageNumbers(mode_, chapter_->ChapterNumber)) {
            options.push_back(Format("{0:D4}", number));
        }
    }
    DropdownSeletedStage->SetOptions(std::move(options));
    // Set silently because a change to NoChoice would reach OnChooseStage, which reports it as an
    // invalid stage number.
    DropdownSeletedStage->SetValueSilently(0);
}

void TooFightChapterEditor::OnUpdateView() {
    const bool chosen = chapter_ != nullptr;
    CurrentChapterText->Value = chosen ? Format("선택된 챕터 : {0}", chapter_->ChapterNumber) : "";
    DisableStage->SetActive(!chosen);
    EditChapterView->SetActive(chosen);
    // Binding anew would lose the caret of a count being typed.
    if (chapter_ != boundChapter_) {
        // The comparison is by pointer, so a chapter that was read anew is bound again even when
        // its number is the same.
        boundChapter_ = chapter_;
        chosen ? ChapterProperties->Bind(chapter_) : ChapterProperties->Unbind();
    } else {
        ChapterProperties->Refresh();
    }
}

void TooFightChapterEditor::OnChangeMode(int index) {
    const FightPlayMode mode = ModeAt(index);
    // Choosing the current mode again must not reach ReadChapters, which would discard unsaved
    // chapters.
    if (mode == mode_) return;
    mode_ = mode;
    // The chosen chapter belongs to the other mode's list, which is read anew.
    chapter_ = nullptr;
    // chapter_ has to be null by now: RebuildStageList would otherwise look up the old chapter's
    // number under the new mode.
    ReadChapters();
    RebuildChapterList();
    RebuildStageList();
    OnUpdateView();
}

void TooFightChapterEditor::OnChooseChapter(int index) {
    const std::vector<std::string>& options = DropdownSeletedChapter->Options();
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    const std::optional<int> number = ParseInt(options[index]);
    // NoChoice ends here and leaves the earlier chapter chosen.
    if (!number) return;
    chapter_ = chapters_->FindChapter(mode_, *number);
    if (!chapter_) return;
    RebuildStageList();
    OnUpdateView();
}

void TooFightChapterEditor::OnChooseStage(int index) {
    if (!chapter_) return;
    const std::vector<std::string>& options = DropdownSeletedStage->Options();
    // An index out of range gives no number, just as NoChoice does, so both get the same message.
    const std::optional<int> number =
        index >= 0 && index < static_cast<int>(options.size()) ? ParseInt(options[index]) : std::nullopt;
    if (!number) return Say("유효하지 않은 스테이지번호입니다.");
    OpenStage(*number);
}

void TooFightChapterEditor::OpenStage(int stage) {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    if (!editor) return;
    // The mode and the chapter are copied into locals for the lambda to capture by value. It then
    // opens the stage that was chosen even if the window's own choice has changed, and the shared
    // pointer keeps the chapter alive.
    const FightPlayMode mode = mode_;
    const std::shared_ptr<FightChapterConfig> chapter = chapter_;
    editor->OpenEditor<TooFightStageEditor>(
        TooFightStageEditor::WindowName,
        [mode, chapter, stage](TooFightStageEditor& window) { window.TryInit(mode, chapter, stage); },
        {this, &TooFightChapterEditor::RebuildStageList});
}

void TooFightChapterEditor::OnCreateChapter() {
    const std::optional<int> number = ChapterNumberIn(*InputChapterNum);
    if (!number) return Say("유효하지 않은 챕터 데이터입니다");
    // Cleared before the duplicate check, so a number already taken has to be typed again, while
    // invalid text stays for correction.
    InputChapterNum->SetValueSilently("");
    InputChapterStageNum->SetValueSilently("");
    if (chapters_->FindChapter(mode_, *number)) return Say("이미 존재하는 챕터 데이터입니다.");

    auto chapter = std::make_shared<FightChapterConfig>();
    chapter->ChapterNumber = *number;
    // The chapter is added in memory only and is not chosen: chapter_ stays as it was, and the
    // file changes when the list is saved.
    chapters_->AppendChapter(mode_, chapter);
    RebuildChapterList();
    RebuildStageList();
    OnUpdateView();
    Say("신규 챕터를 추가하였습니다.");
}

void TooFightChapterEditor::OnCreateStage() {
    if (!chapter_) return;
    const std::optional<int> number = StageNumberIn(*InputChapterStageNum);
    if (!number) return Say("유효하지 않은 스테이지 데이터입니다");
    InputChapterStageNum->SetValueSilently("");
    // Checked before the write below, so that an existing stage is not replaced by an empty one.
    if (IO::IsExistsStageConfigFile(mode_, chapter_->ChapterNumber, *number, true)) {
        return Say("이미 존재하는 스테이지 데이터입니다.");
    }

    FightCommonStageConfig stage;
    stage.StageNumber = *number;
    stage.FightLimiteTime = -1;
    stage.Type = FightStageType::Normal;
    // The file is written before the stage editor opens on it. The chapter's MaxStageCount is not
    // raised: with a count of 10, a new stage 12 exists locally, but shipping, which goes from 1
    // to the count, passes it by.
    if (const auto written = IO::WriteLocalStageConfigFile(mode_, chapter_->ChapterNumber, stage); !written) {
        return Say("스테이지 파일을 쓰지 못했습니다. " + written.Error);
    }
    OpenStage(*number);
}

void TooFightChapterEditor::OnCopyStage() {
    if (!chapter_) return;
    const FightPlayMode from = ModeAt(DropdownFromCopyFightMode->Value());
    const std::optional<int> fromChapter = ParseInt(InputFromCopyChapterNum->Value());
    // The source needs no range check, as it has to be in the list in memory, which includes
    // chapters not yet saved.
    if (!fromChapter || !chapters_->FindChapter(from, *fromChapter)) return Say("유효하지 않은 챕터 번호입니다");
    const std::optional<int> fromStage = ParseInt(InputFromCopyStage->Value());
    if (!fromStage || !IO::IsExistsStageConfigFile(from, *fromChapter, *fromStage, true)) {
        return Say("유효하지 않은 스테이지 번호입니다");
    }
    // Text that is no number ends the copy without a message, whereas a number out of range, such
    // as 0, passes here and is reported below.
    if (!ParseInt(InputToCopyStage->Value())) return;
    const std::optional<int> toStage = StageNumberIn(*InputToCopyStage);
    if (!toStage) return Say("유효하지 않은 스테이지 번호입니다");
    if (IO::IsExistsStageConfigFile(mode_, chapter_->ChapterNumber, *toStage, true)) {
        return Say("이미 존재하는 스테이지 데이터입니다.");
    }

    const std::shared_ptr<FightCommonStageConfig> source =
        IO::ReadStageConfigFile(from, *fromChapter, *fromStage, true);
    // The file was found above, but that does not mean it can be read as a stage.
    if (!source) return Say("스테이지 파일을 읽지 못했습니다.");
    // The source still carries its own stage number, so the target number is handed over beside
    // it.
    if (const auto written = IO::WriteCopyLocalStageConfigFile(mode_, chapter_->ChapterNumber, *toStage, *source);
        !written) {
        return Say("스테이지 파일을 쓰지 못했습니다. " + written.Error);
    }
    RebuildStageList();
    OnUpdateView();
    Say("스테이지를 복사하였습니다.");
}

void TooFightChapterEditor::OnSaveChapters() {
    // Writes the whole list, not just the current mode's chapters. chapters_ is set by
    // ReadChapters, so the window must have been opened before.
    const auto written = IO::WriteChapterConfigsFile(*chapters_);
    if (!written) return Say("챕터 데이터를 저장하지 못했습니다. " + written.Error);
    Say("챕터 데이터를 저장하였습니다.");
}

// The same write as OnSaveChapters but without messages: the caller learns only whether it worked,
// not the error text.
bool TooFightChapterEditor::WriteLocalChapterConfigFile() const {
    return static_cast<bool>(IO::WriteChapterConfigsFile(*chapters_));
}

}  // namespace Quondel
