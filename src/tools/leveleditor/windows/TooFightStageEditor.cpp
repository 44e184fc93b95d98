#include "tools/leveleditor/windows/TooFightStageEditor.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "fight/modes/scenes/FightBossModeSceneLogic.h"
#include "fight/modes/scenes/FightChallengeModeSceneLogic.h"
#include "fight/modes/scenes/FightDefenceSceneLogic.h"
#include "fight/modes/scenes/FightNormalSceneLogic.h"
#include "fight/modes/scenes/FightStoryModeSceneLogic.h"
#include "tools/leveleditor/LevelToolSceneLogic.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"

namespace Quondel {
namespace {

namespace IO = FightStageConfigIOExtention;

void Say(const std::string& message) {
    DevToolEditor::ShowOKMessageBox(message);
}

}  // namespace

void TooFightStageEditor::Describe(Fields<TooFightStageEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("StageProperties", &TooFightStageEditor::StageProperties);
    fields.Add("DropdownFightBGFileNames", &TooFightStageEditor::DropdownFightBGFileNames);
    fields.Add("InputChapterMonsterPoolList", &TooFightStageEditor::InputChapterMonsterPoolList);
    fields.Add("MonsterPoolLine", &TooFightStageEditor::MonsterPoolLine);
    fields.Add("FightCurrentStageMenuView", &TooFightStageEditor::FightCurrentStageMenuView);
    fields.Add("StageText", &TooFightStageEditor::StageText);
    fields.Add("SubStageText", &TooFightStageEditor::SubStageText);
    fields.Method("OnSaveStage", &TooFightStageEditor::OnSaveStage);
    fields.Method("OnRemoveStage", &TooFightStageEditor::OnRemoveStage);
    fields.Method("OnFightCurrentStage", &TooFightStageEditor::OnFightCurrentStage);
    fields.Method("OnExitFightCurrentStage", &TooFightStageEditor::OnExitFightCurrentStage);
}

const std::vector<std::string>& TooFightStageEditor::FightBGNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made{""};
        for (int i = 1; i <= 18; ++i) made.push_back(Format("Prefab/FightBG/Normal/{0:D2}", i));
        for (const char* name : {"01", "01_Boss", "02", "02_Boss"})
            made.push_back(Format("Prefab/FightBG/Shooting/{0}", name));
        for (int i = 1; i <= 2; ++i) made.push_back(Format("Prefab/FightBG/ShootingBoss/{0:D2}", i));
        for (int i = 1; i <= 6; ++i) made.push_back(Format("Prefab/FightBG/ShootingSelect/{0:D2}", i));
        made.push_back("Prefab/FightBG/ShootingStoryMode/01");
        made.push_back("Prefab/FightBG/FightDefence/01");
        return made;
    }();
    return names;
}

void TooFightStageEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
    DropdownFightBGFileNames->SetOptions(FightBGNames());
    DropdownFightBGFileNames->Changed.Add({this, &TooFightStageEditor::OnChooseBackground});
    InputChapterMonsterPoolList->Changed.Add({this, &TooFightStageEditor::OnEditMonsterPool});
}

void TooFightStageEditor::TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage) {
    // Another stage in an open window: its closing steps run before the new one's opening steps.
    if (IsVisible()) CloseEditor();
    mode_ = mode;
    chapter_ = std::move(chapter);
    stageNumber_ = stage;
    stage_ = chapter_ ? IO::ReadStageConfigFile(mode, chapter_->ChapterNumber, stage, true) : nullptr;
}

void TooFightStageEditor::OnWillOpenEditor() {
    if (!stage_) {
        Say("해당스테이지파일이 없습니다.");
        return CloseEditor();
    }
    MonsterPoolLine->SetActive(mode_ == FightPlayMode::FightDefence);
    FightCurrentStageMenuView->SetActive(false);
    StageProperties->Bind(stage_);
    OnUpdateView();
}

void TooFightStageEditor::OnWillCloseEditor() {
    StageProperties->Unbind();
    chapter_ = nullptr;
    stage_ = nullptr;
    subStage_ = nullptr;
}

void TooFightStageEditor::OnUpdateView() {
    if (!IsBound() || !IsVisible()) return;
    StageText->Value = Format("챕터 : {0:D3} / 스테이지 : {1}", chapter_->ChapterNumber, stage_->StageNumber);
    StageProperties->Refresh();
    const std::vector<std::string>& names = FightBGNames();
    const std::string background = stage_->FightBGFileName.value_or("");
    const auto found = std::ranges::find(names, background);
    if (found != names.end()) DropdownFightBGFileNames->SetValueSilently(static_cast<int>(found - names.begin()));
    // Shown as the stage holds it, so that the first keystroke edits that pool rather than replacing it.
    InputChapterMonsterPoolList->SetValueSilently(MonsterPoolText(stage_->MonsterPool));
    SubStageText->Value =
        subStage_ ? Format("서브 스테이지 : {0}", subStage_->SubStageNumber) : "선택된 서브스테이지가 없음";
}

void TooFightStageEditor::OnChooseBackground(int index) {
    if (!IsBound()) return;
    const std::vector<std::string>& names = FightBGNames();
    if (index <= 0 || index >= static_cast<int>(names.size())) return;
    if (stage_->FightBGFileName == names[index]) return;
    stage_->FightBGFileName = names[index];
}

void TooFightStageEditor::OnEditMonsterPool(const std::string& text) {
    if (stage_) stage_->MonsterPool = ParseMonsterPool(text);
}

std::string TooFightStageEditor::MonsterPoolText(const std::vector<MonsterPoolSetting>& pool) {
    std::string text;
    for (const MonsterPoolSetting& setting : pool) {
        if (!text.empty()) text += '|';
        text += setting.Num + "," + ToString(setting.Scale);
    }
    return text;
}

std::vector<MonsterPoolSetting> TooFightStageEditor::ParseMonsterPool(std::string_view text) {
    std::vector<MonsterPoolSetting> pool;
    for (const std::string_view piece : Split(text, '|')) {
        const std::vector<std::string_view> parts = Split(piece, ',');
        if (parts.size() < 2) continue;
        const std::optional<int> number = ParseInt(parts[0]);
        const std::optional<float> scale = ParseFloat(parts[1]);
        if (!number || !scale) continue;
        pool.push_back({Format("{0:D3}", *number), *scale});
    }
    return pool;
}

void TooFightStageEditor::OnSaveStage() {
    if (!IsBound()) return;
    if (!IO::WriteLocalStageConfigFile(mode_, chapter_->ChapterNumber, *stage_)) {
        return Say("스테이지를 저장하지 못했습니다. 이전 파일은 그대로입니다.");
    }
    Say("스테이지를 저장하였습니다.");
}

void TooFightStageEditor::OnRemoveStage() {
    if (!IsBound()) return;
    if (!IO::DeleteLocalStageConfigFile(mode_, chapter_->ChapterNumber, stage_->StageNumber)) return;
    Say("스테이지를 삭제하였습니다.");
    CloseEditor();
}

void TooFightStageEditor::OnFightCurrentStage() {
    if (!IsBound()) return;
    using Loader = void (*)(Ref<PX::SceneLogic>, int, int, int, bool);
    static constexpr Loader loaders[] = {&FightNormalSceneLogic::LoadLevel, &FightChallengeModeSceneLogic::LoadLevel,
                                         &FightBossModeSceneLogic::LoadLevel, &FightStoryModeSceneLogic::LoadLevel,
                                         &FightDefenceSceneLogic::LoadLevel};
    if (mode_ >= FightPlayMode::NumValues) return;
    if (ToolGameSession::IsRunning()) ToolGameSession::Stop(false);
    // The fight takes the wave's place in the stage's list, from 1; 0 starts at the first.
    int wave = 0;
    for (std::size_t i = 0; i < stage_->SubStages.size(); ++i) {
        if (stage_->SubStages[i] == subStage_) wave = static_cast<int>(i) + 1;
    }
    FightCurrentStageMenuView->SetActive(true);
    const Loader loader = loaders[ToNumber(mode_)];
    const int chapter = chapter_->ChapterNumber;
    const int stage = stage_->StageNumber;
    ToolGameSession::Start([&] { loader(nullptr, chapter, stage, wave, true); });
}

void TooFightStageEditor::OnExitFightCurrentStage() {
    if (!IsBound()) return;
    ToolGameSession::Stop(false);
    FightCurrentStageMenuView->SetActive(false);
}

}  // namespace Quondel
