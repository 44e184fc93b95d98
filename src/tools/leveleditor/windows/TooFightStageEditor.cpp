/*
 * Edits one stage of a chapter: it holds the stage as shared records and mirrors the chosen wave
 * as objects in the tool field. TryInit loads the stage before the window opens, and
 * ChooseSubStage then swaps the wave on show, with LayOutSubStage rebuilding the field from it.
 * Records and field objects are tied together by UniqueName, so a pick in the field or the
 * selector goes through SelectObject to OpenObjectWindow, whose windows call back into the create,
 * copy and delete methods. Those change the records in memory; OnSaveStage is what writes them
 * out. Windows that hold records are closed before a wave or the stage is let go.
 */
#include "tools/leveleditor/windows/TooFightStageEditor.h"

#include "base/Format.h"
#include "base/Math.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/FightModes.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "engine/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "tools/leveleditor/ToolSideGame.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/stages/FightStageBackgrounds.h"
#include "tools/leveleditor/stages/FightStageValidation.h"
#include "tools/leveleditor/windows/ToolFieldObjectEditor.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

namespace Quondel {
namespace {

namespace IO = FightStageConfigIOExtention;
using FieldObjectType = ToolFightFieldViewLogic::ToolFieldObjectType;

// Entry 0 of the wave list. InternalSubStageSelectionChanged ignores index 0, so picking this
// entry leaves the wave on show as it is.
constexpr std::string_view NoWave = "선택하지없음";
// Entry 0 of the monster selector, a prompt rather than a monster. The selector is put back to it
// after each pick.
constexpr std::string_view NoMonster = "몬스터오브젝트 선택";
/// UI units for a world unit, in the overview's portraits: a ghost fills most of its cell.
constexpr float DeployPortraitScale = 70;
constexpr std::string_view BadNumbers = "수치 입력이 잘못되었습니다.";
/// The windows that edit what the stage window holds, closed before it lets go of a wave or the stage.
constexpr std::string_view ObjectWindows[] = {
    ToolFightMonsterEditor::WindowName,        ToolFightMonsterCollisionObjEditor::WindowName,
    ToolFieldObstacleEditor::WindowName,       ToolFieldMonsterPickEditor::WindowName,
    ToolFieldObstaclePickEditor::WindowName,   ToolFightBarragePatternEditor::WindowName,
    ToolFightFieldViewTweenEditor::WindowName,
};

/// Waves are numbered by their place, so that numbers stay unique and a test play starts where the list says.
void Renumber(FightCommonStageConfig& stage) {
    // Removing the second of waves 1, 2, 3 leaves 1, 3, which becomes 1, 2 here. The wave list
    // finds a wave by its number, so a duplicate would make the later wave unreachable from it.
    for (std::size_t i = 0; i < stage.SubStages.size(); ++i)
        stage.SubStages[i]->SubStageNumber = static_cast<int>(i) + 1;
}

std::shared_ptr<FightSubStageConfig> NewWave(int number) {
    auto wave = std::make_shared<FightSubStageConfig>();
    wave->SubStageNumber = number;
    return wave;
}

// Returns an iterator rather than the record, so that the delete methods can erase the row with
// it. It equals rows.end() when no row has the name and has to be compared before use.
template <class Record>
auto Position(const Rows<Record>& rows, std::string_view name) {
    return std::ranges::find_if(rows, [&](const auto& row) { return row->UniqueName == name; });
}

/// The monster's health in a fight of this stage: single precision, as the fight works it out, and cut to a whole
/// number that fits.
std::int64_t EffectiveHp(std::int64_t maxHp, float hpModify) {
    // A health of 1001 with a factor of 0.5 gives 500.5 and shows as 500. The cast to float keeps
    // 24 significant bits, so 16777217 with a factor of 1 shows as 16777216; working in double
    // would show a different number for large values.
    return Saturate<std::int64_t>(std::trunc(static_cast<float>(maxHp) * hpModify));
}

}  // namespace

// The strings are plain text that the compiler does not compare with the members beside them, so a
// typo or two swapped members of one type still builds.
void DeployMonsterStatusCell::Describe(Fields<DeployMonsterStatusCell>& fields) {
    fields.Add("MonsterPreview", &DeployMonsterStatusCell::MonsterPreview);
    fields.Add("HPText", &DeployMonsterStatusCell::HPText);
    fields.Add("IDText", &DeployMonsterStatusCell::IDText);
}

// Fills the cell from the record's present values. The texts are set before the picture is looked
// for, so a monster whose view resource does not exist still shows its health and name.
void DeployMonsterStatusCell::Set(const FightMonsterBuilderConfig& monster, float hpModify) {
    HPText->Value = Format("{0:N0} (실적용 {1:N0})", monster.MaxHp, EffectiveHp(monster.MaxHp, hpModify));
    IDText->Value = monster.UniqueName;
    const std::string path = "Fight/Monster/" + monster.ViewResources;
    if (!Resources::Exists<Template>(path)) return;  // the cell keeps the picture it had
    for (Node& child : MonsterPreview->Children()) child.Destroy();
    // Made inside an inactive holder, so that the monster neither joins a field nor meets anything.
    const Ref<Node> holder = Node::Create("Portrait", MonsterPreview);
    // This has to come before Instantiate: the monster is then made under a parent that is already
    // inactive.
    holder->SetActive(false);
    const Ref<Node> portrait = Instantiate(path, holder);
    if (!portrait) return;
    // The whole tree is searched, since character objects and colliders may sit on child nodes as
    // well as on the root.
    for (const Ref<FightMonsterCharObject>& object : portrait->GetAllInTree<FightMonsterCharObject>()) {
        object->SetEnabled(false);
    }
    for (const Ref<Collider>& collider : portrait->GetAllInTree<Collider>()) collider->SetEnabled(false);
    portrait->SetLocalScale(Vec3(DeployPortraitScale));
    // Activated last, when the character objects and colliders are already disabled. Moved up, it
    // would bring them to life with the picture.
    holder->SetActive(true);
}

void TooFightStageEditor::Describe(Fields<TooFightStageEditor>& fields) {
    fields.Inherit<ToolEditorWindow>();
    fields.Add("StageProperties", &TooFightStageEditor::StageProperties);
    fields.Add("DropdownFightBGFileNames", &TooFightStageEditor::DropdownFightBGFileNames);
    fields.Add("InputChapterMonsterPoolList", &TooFightStageEditor::InputChapterMonsterPoolList);
    fields.Add("MonsterPoolLine", &TooFightStageEditor::MonsterPoolLine);
    fields.Add("FightCurrentStageMenuView", &TooFightStageEditor::FightCurrentStageMenuView);
    fields.Add("SubStageCopyView", &TooFightStageEditor::SubStageCopyView);
    fields.Add("StageText", &TooFightStageEditor::StageText);
    fields.Add("SubStageText", &TooFightStageEditor::SubStageText);
    fields.Add("AllPreviewTxt", &TooFightStageEditor::AllPreviewTxt);
    fields.Add("SubStageDropDownList", &TooFightStageEditor::SubStageDropDownList);
    fields.Add("MonsterObjectSelecterNames", &TooFightStageEditor::MonsterObjectSelecterNames);
    fields.Add("DropdownSubStageCopyFightMode", &TooFightStageEditor::DropdownSubStageCopyFightMode);
    fields.Add("InputSubStageCopyChapter", &TooFightStageEditor::InputSubStageCopyChapter);
    fields.Add("InputSubStageCopyStage", &TooFightStageEditor::InputSubStageCopyStage);
    fields.Add("InputSubStageCopySubStage", &TooFightStageEditor::InputSubStageCopySubStage);
    fields.Add("InputSubStageCopySubStageIndex", &TooFightStageEditor::InputSubStageCopySubStageIndex);
    fields.Add("CreateMonsterButton", &TooFightStageEditor::CreateMonsterButton);
    fields.Add("CreateObstacleButton", &TooFightStageEditor::CreateObstacleButton);
    fields.Add("RemoveSubStageButton", &TooFightStageEditor::RemoveSubStageButton);
    fields.Add("AllPreviewButton", &TooFightStageEditor::AllPreviewButton);
    fields.Add("StageConfigValidCheckButton", &TooFightStageEditor::StageConfigValidCheckButton);
    fields.Add("HeroStatusToggle", &TooFightStageEditor::HeroStatusToggle);
    fields.Add("DeployStatusViewOpenButton", &TooFightStageEditor::DeployStatusViewOpenButton);
    fields.Add("DeployStatusView", &TooFightStageEditor::DeployStatusView);
    fields.Add("DeployViewMonsterStatusBoxUi", &TooFightStageEditor::DeployViewMonsterStatusBoxUi);
    fields.Add("DeployViewHpModifyText", &TooFightStageEditor::DeployViewHpModifyText);
    fields.Add("DeployViewInvincibleTimeText", &TooFightStageEditor::DeployViewInvincibleTimeText);
    fields.Add("DeployStatusScrollView", &TooFightStageEditor::DeployStatusScrollView);
    // Methods are registered by name as well. Several of them, such as OnSaveStage and
    // OnRemoveStage, have no direct call in this class, so the string here is the link to look for
    // when renaming one.
    fields.Method("InternalCreateFieldMonsterPick", &TooFightStageEditor::InternalCreateFieldMonsterPick);
    fields.Method("InternalCreateFieldObstaclePick", &TooFightStageEditor::InternalCreateFieldObstaclePick);
    fields.Method("OpenDeployStatusView", &TooFightStageEditor::OpenDeployStatusView);
    fields.Method("CloseDeployStatusView", &TooFightStageEditor::CloseDeployStatusView);
    fields.Method("OnSaveStage", &TooFightStageEditor::OnSaveStage);
    fields.Method("OnRemoveStage", &TooFightStageEditor::OnRemoveStage);
    fields.Method("OnFightCurrentStage", &TooFightStageEditor::OnFightCurrentStage);
    fields.Method("OnExitFightCurrentStage", &TooFightStageEditor::OnExitFightCurrentStage);
    fields.Method("InternalOnCreateSubStageAction", &TooFightStageEditor::InternalOnCreateSubStageAction);
    fields.Method("InternalOnRemoveSubStageAction", &TooFightStageEditor::InternalOnRemoveSubStageAction);
    fields.Method("InternalOnExecuteCopySubStage", &TooFightStageEditor::InternalOnExecuteCopySubStage);
    fields.Method("InternalOnAllPreviewTweenAnimation", &TooFightStageEditor::InternalOnAllPreviewTweenAnimation);
    fields.Method("InternalValidCheckStageConfig", &TooFightStageEditor::InternalValidCheckStageConfig);
    fields.Method("InternalGetValidCheckAllStage", &TooFightStageEditor::InternalGetValidCheckAllStage);
    fields.Method("OpenSubStageCopyView", &TooFightStageEditor::OpenSubStageCopyView);
    fields.Method("CloseSubStageCopyView", &TooFightStageEditor::CloseSubStageCopyView);
}

// Connects the controls once for the life of the window. The field's selection callback is not
// among them: it is added at each opening and removed at each closing.
void TooFightStageEditor::WhenCreated() {
    ToolEditorWindow::WhenCreated();
    StageProperties->Changed.Add({this, &TooFightStageEditor::OnChangeProperty});
    // OnUpdateView and OnChooseBackground index a fresh FightStageBackgroundNames() list with this
    // dropdown's positions, so the options must keep that list's order.
    DropdownFightBGFileNames->SetOptions(FightStageBackgroundNames());
    DropdownFightBGFileNames->Changed.Add({this, &TooFightStageEditor::OnChooseBackground});
    InputChapterMonsterPoolList->Changed.Add({this, &TooFightStageEditor::OnEditMonsterPool});
    // InternalOnExecuteCopySubStage casts this dropdown's index straight to FightPlayMode, so the
    // labels have to stand in the order of the enum's values.
    DropdownSubStageCopyFightMode->SetOptions(FightModeToolLabels());
    MonsterObjectSelecterNames->SetOptions({});
    MonsterObjectSelecterNames->Changed.Add({this, &TooFightStageEditor::InternalOnSelectedMonsterObjectName});
    SubStageDropDownList->Changed.Add({this, &TooFightStageEditor::InternalSubStageSelectionChanged});
    HeroStatusToggle->Changed.Add({this, &TooFightStageEditor::InternalOnChangeToggleHeroStatusView});
    ToolSideGame::Changed().Add({this, &TooFightStageEditor::OnSideGameChanged});
}

// Hides the test play menu whenever a change notice arrives with no game running, so it also goes
// away when the game ends by other means than OnExitFightCurrentStage.
void TooFightStageEditor::OnSideGameChanged() {
    if (!ToolSideGame::IsRunning()) FightCurrentStageMenuView->SetActive(false);
}

// Looked up on each call rather than kept, and null while there is no tool editor or it has no
// field view. Callers test it, and many still change the records when it is null.
Ref<ToolFightFieldViewLogic> TooFightStageEditor::Field() const {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    return editor ? editor->FieldViewLogic() : nullptr;
}

// Takes the stage to edit; it has to run before the window opens, since OnWillOpenEditor works
// from mode_, chapter_ and stage_. Closing comes first because OnWillCloseEditor switches off the
// field logic of the old mode_ and clears chapter_ and stage_: run after the assignments below, it
// would act on the new mode and throw the new stage away.
void TooFightStageEditor::TryInit(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter, int stage) {
    // Another stage in an open window: its closing steps run before the new one's opening steps.
    if (IsVisible()) CloseEditor();
    monsterObjectNames_.clear();
    MonsterObjectSelecterNames->SetOptions({});
    mode_ = mode;
    chapter_ = std::move(chapter);
    // Reads through chapter_, as the parameter has been moved from. A null chapter leaves stage_
    // null, which OnWillOpenEditor reports before it closes the window.
    stage_ = chapter_ ? IO::ReadStageConfigFile(mode, chapter_->ChapterNumber, stage, true) : nullptr;
}

// Without a stage it reports and closes before anything is bound. Otherwise the controls are set
// first, then the field is emptied, and last the field logic is switched on for the mode and
// chapter. No wave is chosen yet, so the field starts without objects.
void TooFightStageEditor::OnWillOpenEditor() {
    if (!stage_) {
        Say("해당스테이지파일이 없습니다.");
        return CloseEditor();
    }
    MonsterPoolLine->SetActive(mode_ == FightPlayMode::FightDefence);
    FightCurrentStageMenuView->SetActive(false);
    SubStageCopyView->SetActive(false);
    CloseDeployStatusView();
    // Compares enum positions: the button shows for FightBoss and the modes declared before it. A
    // mode inserted ahead of FightBoss would get the button too.
    DeployStatusViewOpenButton->SetActive(mode_ <= FightPlayMode::FightBoss);
    StageConfigValidCheckButton->Interactable = true;
    StageProperties->Bind(stage_);
    RebuildSubStageList();

    const Ref<ToolFightFieldViewLogic> field = Field();
    if (field) {
        // Paired with the Remove in OnWillCloseEditor. Without that pair, each reopening would add
        // another callback and one click would be handled several times.
        field->OnSelectedObjectCallbacks.Add({this, &TooFightStageEditor::InternalOnSelectedFieldObject});
        field->CleanupField();
    }
    OnUpdateView();
    if (field) {
        field->SetActiveLogic(mode_, true);
        field->SetChapterView(chapter_->ChapterNumber);
        // A stage without a background of its own sends no change here.
        if (const auto own = stage_->OwnBackground()) field->OnFireChangeFightBG(*own);
    }
}

// Undoes the opening while the records are still held: the object windows go first, then the field
// is emptied and switched off with the same mode_ it was opened with, and the pointers are cleared
// last. Nothing is written here, so edits that were not saved are dropped with stage_.
void TooFightStageEditor::OnWillCloseEditor() {
    LetGoOfObjects();
    if (const Ref<ToolFightFieldViewLogic> field = Field()) {
        field->CleanupField();
        field->SetActiveLogic(mode_, false);
        field->OnSelectedObjectCallbacks.Remove({this, &TooFightStageEditor::InternalOnSelectedFieldObject});
    }
    StageConfigValidCheckButton->Interactable = false;
    StageProperties->Unbind();
    chapter_ = nullptr;
    stage_ = nullptr;
    subStage_ = nullptr;
}

// Ends the preview and closes the windows that edit single objects. Call it before changing
// subStage_ or erasing a monster or obstacle, as those windows hold the records themselves and
// would go on editing one that no longer belongs to the stage.
void TooFightStageEditor::LetGoOfObjects() {
    StopAllPreview();
    if (const Ref<DevToolEditor> editor = DevToolEditor::Instance()) {
        for (const std::string_view name : ObjectWindows) {
            if (editor->HasEditor(name)) editor->CloseEditor(name);
        }
    }
}

void TooFightStageEditor::StopAllPreview() {
    // The exchange clears the flag before anything else happens, so a repeated or nested call
    // returns here. That lets callers stop the preview without asking whether it runs.
    if (!std::exchange(execPreview_, false)) return;
    AllPreviewTxt->Value = "전체 미리보기";
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnCancelAllTweenMotion();
}

// Brings the controls in line with the records; it does nothing while the window is not visible.
// Values are set silently, as a Changed event from here would run the edit handlers as though the
// user had typed or chosen.
void TooFightStageEditor::OnUpdateView() {
    if (!IsBound() || !IsVisible()) return;
    StageText->Value = Format("챕터 : {0:D3} / 스테이지 : {1}", chapter_->ChapterNumber, stage_->StageNumber);
    StageProperties->Refresh();
    // -1 is the copy target that appends a wave, so every refresh puts the copy form back to
    // appending rather than replacing.
    InputSubStageCopySubStageIndex->SetValueSilently("-1");
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnFireModifyHeroScale(stage_->CharScale);
    const std::vector<std::string> names = FightStageBackgroundNames();
    const auto found = std::ranges::find(names, stage_->FightBGFileName.value_or(""));
    if (found != names.end()) DropdownFightBGFileNames->SetValueSilently(static_cast<int>(found - names.begin()));
    // Shown as the stage holds it, so that the first keystroke edits that pool rather than replacing it.
    InputChapterMonsterPoolList->SetValueSilently(MonsterPoolText(stage_->MonsterPool));

    // These four buttons act on the chosen wave, and their methods return early without one, so
    // they can be pressed only while subStage_ is set.
    const bool chosen = subStage_ != nullptr;
    SubStageText->Value =
        chosen ? Format("서브 스테이지 : {0}", subStage_->SubStageNumber) : "선택된 서브스테이지가 없음";
    for (const Ref<Button>& button :
         {CreateMonsterButton, CreateObstacleButton, RemoveSubStageButton, AllPreviewButton}) {
        button->Interactable = chosen;
    }
}

// Runs for any property of the form, but only the character scale is passed on to the field; other
// keys need no change in the view here.
void TooFightStageEditor::OnChangeProperty(std::string_view key) {
    if (key != "CharScale" || !IsBound()) return;
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnFireModifyHeroScale(stage_->CharScale);
}

void TooFightStageEditor::OnChooseBackground(int index) {
    if (!IsBound()) return;
    const std::vector<std::string> names = FightStageBackgroundNames();
    // Entry 0 is never applied as a background, and an index past the list is ignored.
    if (index <= 0 || index >= static_cast<int>(names.size())) return;
    // Choosing the name the stage already has ends here, so the field is not told to change to the
    // background it was given.
    if (stage_->FightBGFileName == names[index]) return;
    stage_->FightBGFileName = names[index];
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnFireChangeFightBG(names[index]);
}

// Parses the whole text again on each change and replaces the pool. The text itself is left alone,
// so half-typed input is not rewritten under the cursor: at "001,1.5|2" the pool holds just the
// first entry until the second gets its scale. Clearing the text empties the pool.
void TooFightStageEditor::OnEditMonsterPool(const std::string& text) {
    if (stage_) stage_->MonsterPool = ParseMonsterPool(text);
}

// Writes the form ParseMonsterPool reads: entries parted by '|', number and scale by ','. Two
// entries, 001 at 1.5 and 002 at 0.5, become "001,1.5|002,0.5". An empty pool gives an empty text.
std::string TooFightStageEditor::MonsterPoolText(const std::vector<MonsterPoolSetting>& pool) {
    std::string text;
    for (const MonsterPoolSetting& setting : pool) {
        if (!text.empty()) text += '|';
        text += setting.Num + "," + ToString(setting.Scale);
    }
    return text;
}

// Skips a piece that does not parse instead of refusing the whole text. From "7,1.5|x,2|12" one
// entry remains, 007 at 1.5: x is no number and 12 has no scale. Parts after the second are
// ignored.
std::vector<MonsterPoolSetting> TooFightStageEditor::ParseMonsterPool(std::string_view text) {
    std::vector<MonsterPoolSetting> pool;
    for (const std::string_view piece : Split(text, '|')) {
        const std::vector<std::string_view> parts = Split(piece, ',');
        if (parts.size() < 2) continue;
        const std::optional<int> number = ParseInt(parts[0]);
        const std::optional<float> scale = ParseFloat(parts[1]);
        if (!number || !scale) continue;
        // Numbers are padded to three digits, so 7 and 007 typed by hand give the same stored Num.
        pool.push_back({Format("{0:D3}", *number), *scale});
    }
    return pool;
}

// Writes the whole stage with all its waves, not just the one on show. The stage stays open either
// way, so after a failure the edits are still in memory and saving can be tried again.
void TooFightStageEditor::OnSaveStage() {
    if (!IsBound()) return;
    if (const auto written = IO::WriteLocalStageConfigFile(mode_, chapter_->ChapterNumber, *stage_); !written) {
        return Say("스테이지를 저장하지 못했습니다. 이전 파일은 그대로입니다. " + written.Error);
    }
    Say("스테이지를 저장하였습니다.");
}

// Deletes the stage's local file. If that does not succeed, the window stays open with the stage
// as it was and no message is shown.
void TooFightStageEditor::OnRemoveStage() {
    if (!IsBound()) return;
    if (!IO::DeleteLocalStageConfigFile(mode_, chapter_->ChapterNumber, stage_->StageNumber)) return;
    Say("스테이지를 삭제하였습니다.");
    // Last, because closing clears chapter_ and stage_, whose numbers the delete needs.
    CloseEditor();
}

void TooFightStageEditor::OnFightCurrentStage() {
    if (!IsBound() || mode_ >= FightPlayMode::NumValues) return;
    // A running game is stopped before the menu is shown below: a notice that no game is running
    // hides the menu through OnSideGameChanged.
    if (ToolSideGame::IsRunning()) ToolSideGame::Stop(false);
    // The fight takes the wave's place in the stage's list, from 1; 0 starts at the first.
    int wave = 0;
    // Compares pointers, not numbers, so the result is the wave's place in the list. With the
    // second of three waves chosen it is 2; with none chosen it stays 0.
    for (std::size_t i = 0; i < stage_->SubStages.size(); ++i) {
        if (stage_->SubStages[i] == subStage_) wave = static_cast<int>(i) + 1;
    }
    FightCurrentStageMenuView->SetActive(true);
    // The call carries the mode and numbers, not the stage record being edited.
    ToolSideGame::StartFight(mode_, chapter_->ChapterNumber, stage_->StageNumber, wave);
}

void TooFightStageEditor::OnExitFightCurrentStage() {
    if (!IsBound()) return;
    ToolSideGame::Stop(false);
    FightCurrentStageMenuView->SetActive(false);
}

void TooFightStageEditor::InternalOnChangeToggleHeroStatusView(bool visible) {
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnFireVisibleHeroStatusView(visible);
}

// Builds one cell for each monster of every wave, whichever wave is chosen. The cells are a
// snapshot: later edits to health or the stage's factor show after the view is opened again.
void TooFightStageEditor::OpenDeployStatusView() {
    if (!IsBound()) return;
    // Clears the cells of an earlier opening, which would otherwise be listed twice. It also hides
    // the view, so it has to come before the SetActive(true) below.
    CloseDeployStatusView();
    DeployStatusView->SetActive(true);
    DeployViewHpModifyText->Value = Format("{0}배", stage_->HPModify);
    DeployViewInvincibleTimeText->Value = Format("{0}초", stage_->InvincibleTime);
    // The box is the pattern for the cells, and its parent is the list, so clones are placed
    // beside the pattern.
    Node& list = *DeployViewMonsterStatusBoxUi->GetNode().Parent();
    for (const auto& wave : stage_->SubStages) {
        for (const auto& monster : wave->Monsters) {
            const auto cell = DeployViewMonsterStatusBoxUi->GetNode().Clone(list)->Get<DeployMonsterStatusCell>();
            // Activated one by one, so the pattern cell itself can stay hidden.
            cell->GetNode().SetActive(true);
            cell->Set(*monster, stage_->HPModify);
            deployCells_.push_back(cell);
        }
    }
    DeployStatusScrollView->ScrollToTop();
}

void TooFightStageEditor::CloseDeployStatusView() {
    // The list holds clones only, so the pattern cell survives. A Ref may have gone null if its
    // cell was destroyed in the meantime, hence the test.
    for (const auto& cell : deployCells_) {
        if (cell) cell->GetNode().Destroy();
    }
    deployCells_.clear();
    DeployStatusView->SetActive(false);
}

// Waves

void TooFightStageEditor::RebuildSubStageList() {
    if (!IsBound()) return;
    std::vector<std::string> options{std::string(NoWave)};
    int shown = 0;
    for (const auto& wave : stage_->SubStages) {
        // Taken before the push, the size is the index this wave is about to get: 1 for the first
        // wave, as entry 0 is the placeholder. Without a match, shown stays 0.
        if (wave == subStage_) shown = static_cast<int>(options.size());
        // The label is read back as a number by InternalSubStageSelectionChanged, so it must stay
        // a bare integer; any added wording would make the wave impossible to choose.
        options.push_back(Format("{0:D2}", wave->SubStageNumber));
    }
    SubStageDropDownList->SetOptions(std::move(options));
    // The list names the wave on show, if any.
    SubStageDropDownList->SetValueSilently(shown);
}

// Finds the wave from the number in the label rather than from the index, so "03" leads to the
// wave whose SubStageNumber is 3.
void TooFightStageEditor::InternalSubStageSelectionChanged(int index) {
    if (!IsBound()) return;
    const std::vector<std::string>& options = SubStageDropDownList->Options();
    if (index <= 0 || index >= static_cast<int>(options.size())) return;
    const std::optional<int> number = ParseInt(options[index]);
    if (!number) return;
    // Choosing the wave already on show would close the object windows and rebuild the field for
    // nothing.
    if (subStage_ && subStage_->SubStageNumber == *number) return;
    const auto found =
        std::ranges::find_if(stage_->SubStages, [&](const auto& wave) { return wave->SubStageNumber == *number; });
    ChooseSubStage(found == stage_->SubStages.end() ? nullptr : *found);
}

// Switches the wave on show; null means none and leaves the field empty. Object windows close
// while the old wave is still held, and the field is emptied before the new wave is laid out, or
// both waves' objects would stand together. The dropdown is not touched, so callers that change
// the list also call RebuildSubStageList.
void TooFightStageEditor::ChooseSubStage(std::shared_ptr<FightSubStageConfig> wave) {
    LetGoOfObjects();
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->CleanupField();
    subStage_ = std::move(wave);
    LayOutSubStage();
    OnUpdateView();
}

// Rebuilds the field objects and the selector's names from subStage_. It adds without clearing, so
// the field has to be empty beforehand. Without a field the names are still collected.
void TooFightStageEditor::LayOutSubStage() {
    monsterObjectNames_ = {std::string(NoMonster)};
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (subStage_) {
        if (field) {
            field->SetActiveLogic(mode_, true);
            field->SetChapterView(chapter_->ChapterNumber);
        }
        for (const auto& monster : subStage_->Monsters) {
            // A monster is created before its collision parts, since a part hangs under its
            // monster in the field.
            if (field) field->OnCreateMonsterChar(monster);
            monsterObjectNames_.push_back(monster->UniqueName);
            for (const auto& part : RowsOrNone(monster->CollisionObjects)) {
                // Brings a part's owner name in line with the monster that holds it. Finding,
                // copying and deleting a part go by this name, so a differing one would lead to
                // another monster or to none. The record itself is changed, and the next save
                // includes it.
                if (part->TargetUniqueName != monster->UniqueName) part->TargetUniqueName = monster->UniqueName;
                if (field) field->OnCreateMonsterCollisionObject(part);
            }
        }
        for (const auto& obstacle : subStage_->Obstacles) {
            if (field) field->OnCreateSpriteObstacle(obstacle);
        }
    }
    MonsterObjectSelecterNames->SetOptions(monsterObjectNames_);
    MonsterObjectSelecterNames->SetValueSilently(0);
}

void TooFightStageEditor::InternalOnCreateSubStageAction() {
    if (!IsBound()) return;
    // With three waves the new one becomes number 4, which is unique as long as waves are numbered
    // by place. It is added to the list but not chosen.
    stage_->SubStages.push_back(NewWave(stage_->SubStageCount() + 1));
    RebuildSubStageList();
    OnUpdateView();
    Say("신규 서브 스테이지를 추가하였습니다.");
}

void TooFightStageEditor::InternalOnRemoveSubStageAction() {
    if (!IsBound() || !subStage_) return;
    // Erases by pointer, so another wave with the same number is not hit. subStage_ still holds
    // the wave, which therefore lives until ChooseSubStage lets it go.
    const std::size_t removed = std::erase(stage_->SubStages, subStage_);
    if (removed == 0) return;
    // Before the list is rebuilt, since its labels are made from these numbers.
    Renumber(*stage_);
    // The removed wave is no longer shown or edited.
    ChooseSubStage(nullptr);
    RebuildSubStageList();
    OnUpdateView();
    Say("서브 스테이지를 삭제하였습니다.");
}

// Copies a wave from any stage into the open one, in memory only. All five inputs are checked
// before the stage is touched, so a refused copy changes nothing.
void TooFightStageEditor::InternalOnExecuteCopySubStage() {
    if (!IsBound()) return;
    const FightPlayMode fromMode = static_cast<FightPlayMode>(DropdownSubStageCopyFightMode->Value());
    const std::optional<int> chapter = ParseInt(InputSubStageCopyChapter->Value());
    const std::optional<int> stage = ParseInt(InputSubStageCopyStage->Value());
    const std::optional<int> position = ParseInt(InputSubStageCopySubStage->Value());
    const std::optional<int> target = ParseInt(InputSubStageCopySubStageIndex->Value());
    if (!chapter || !stage || !position || !target) return Say(BadNumbers);
    // Looked up by mode and numbers through ReadStageConfigFile even when they name the open
    // stage; the wave is not taken from stage_.
    const auto source = IO::ReadStageConfigFile(fromMode, *chapter, *stage, true);
    if (!source) return Say("챕터 데이터가 없습니다.");
    const std::shared_ptr<FightSubStageConfig> wave = source->FindSubStage(*position);
    // A target outside the stage would copy nothing; that is refused, not reported as a copy.
    const bool fits = *target == -1 || (*target >= 1 && *target <= stage_->SubStageCount());
    if (!wave || !fits) return Say(BadNumbers);

    // Target -1 appends: with three waves the copy becomes number 4. Target 2 replaces the second
    // wave, at index 1, and takes the number 2, so the numbering by place holds in both cases.
    if (*target == -1) {
        wave->SubStageNumber = stage_->SubStageCount() + 1;
        stage_->SubStages.push_back(wave);
    } else {
        wave->SubStageNumber = *target;
        // Has to be worked out before the slot is overwritten; afterwards the old wave is no
        // longer in the list to compare with.
        const bool replacesChosen = stage_->SubStages[*target - 1] == subStage_;
        stage_->SubStages[*target - 1] = wave;
        // The wave on show was replaced: show the copy in its place.
        if (replacesChosen) ChooseSubStage(wave);
    }
    Say("복사되었습니다.");
    // Comes after ChooseSubStage, so that the list marks the copy as the wave on show.
    RebuildSubStageList();
    OnUpdateView();
}

// Objects

std::shared_ptr<FightMonsterBuilderConfig> TooFightStageEditor::FindMonster(std::string_view name) const {
    // Searches the chosen wave only, so monster names need to be unique within a wave; the same
    // name in another wave does no harm here.
    if (!subStage_) return nullptr;
    const auto found = Position(subStage_->Monsters, name);
    return found == subStage_->Monsters.end() ? nullptr : *found;
}

void TooFightStageEditor::InternalOnSelectedMonsterObjectName(int index) {
    if (!subStage_ || index <= 0 || index >= static_cast<int>(monsterObjectNames_.size())) return;
    // Copied: the selection may rebuild the list.
    const std::string name = monsterObjectNames_[index];
    // Silent, so that returning to the prompt does not enter this handler again.
    MonsterObjectSelecterNames->SetValueSilently(0);
    // The selector keeps the names of monsters deleted since the wave was chosen. Such a name
    // finds no record, and the pick does nothing.
    if (const auto monster = FindMonster(name)) SelectObject(FieldObjectType::Monster, monster->UniqueName);
}

// Turns a clicked node into a type and a name. For a part the owner is two levels up, monster,
// then "area", then part; the name is needed because OpenObjectWindow looks for a part inside one
// monster. Node names are expected to equal the records' UniqueName.
void TooFightStageEditor::InternalOnSelectedFieldObject(Node& object, FieldObjectType type) {
    if (!subStage_) return;
    // A part hangs under its monster's "area".
    const Ref<Node> area = object.Parent();
    const Ref<Node> owner = area ? area->Parent() : nullptr;
    SelectObject(type, object.Name, type == FieldObjectType::MonsterCollision && owner ? owner->Name : "");
}

// The common way in for picks from the selector, clicks in the field and jumps between a monster
// and its parts. The owner matters for collision parts alone.
void TooFightStageEditor::SelectObject(FieldObjectType type, const std::string& name, const std::string& owner) {
    StopAllPreview();
    selected_ = {type, name};
    OpenObjectWindow(type, name, owner);
}

namespace {

// The cast is not checked at run time: Record must be the type that was given to that window's
// TryInit. A window without a record gives null.
template <class Record>
std::shared_ptr<Record> RecordOf(const ToolFieldObjectEditor& window) {
    return std::static_pointer_cast<Record>(window.Config());
}

/// A window's button that hands the window's record to the stage editor, while both are there.
template <class Record>
ToolFieldObjectEditor::Callback ToStage(Ref<TooFightStageEditor> stage,
                                        void (TooFightStageEditor::*action)(const Record&)) {
    // The local shared_ptr keeps the record alive until the action returns, even if the action
    // closes the window or erases the row that held it.
    return [stage, action](ToolFieldObjectEditor& from) {
        const auto record = RecordOf<Record>(from);
        if (stage && record) (stage.Get()->*action)(*record);
    };
}

}  // namespace

// Finds the record by name in the chosen wave and opens the window for its type, closing some
// others first. If the record is gone, it returns before closing anything. The records are handed
// over as shared pointers, so the window edits the stage's own data and not a copy.
void TooFightStageEditor::OpenObjectWindow(FieldObjectType type, const std::string& name, const std::string& owner) {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!editor || !field || !subStage_) return;
    const auto closeFirst = [&](std::initializer_list<std::string_view> names) {
        for (const std::string_view window : names) {
            if (editor->HasEditor(window)) editor->CloseEditor(window);
        }
    };
    // The callbacks below live on in the windows, so they carry a Ref that can be tested rather
    // than a bare this.
    const Ref<TooFightStageEditor> self = this;
    if (type == FieldObjectType::Monster) {
        const auto monster = FindMonster(name);
        if (!monster) return;
        closeFirst({ToolFieldMonsterPickEditor::WindowName, ToolFieldObstaclePickEditor::WindowName,
                    ToolFieldObstacleEditor::WindowName});
        editor->OpenEditor<ToolFightMonsterEditor>(
            ToolFightMonsterEditor::WindowName, [self, monster, field](ToolFightMonsterEditor& window) {
                window.TryInit(monster, field);
                window.DeleteActionCallback = ToStage(self, &TooFightStageEditor::InternalDeleteMonsterConfig);
                window.CreateCopyObjectCallback = ToStage(self, &TooFightStageEditor::InternalCreateMonsterWithCopy);
                // Not made with ToStage, because the new part is needed afterwards to open its
                // window. Doing so closes the monster window this callback came from, while record
                // keeps the monster's data alive.
                window.CreateCollisionObjectCallback = [self](ToolFieldObjectEditor& from) {
                    const auto record = RecordOf<FightMonsterBuilderConfig>(from);
                    if (!self || !record) return;
                    if (const auto part = self->InternalCreateMonsterCollisionObject(*record)) {
                        self->SelectObject(FieldObjectType::MonsterCollision, part->UniqueName, record->UniqueName);
                    }
                };
            });
    } else if (type == FieldObjectType::MonsterCollision) {
        // The owner is resolved first; a part whose monster is not in the chosen wave opens no
        // window.
        const auto monster = FindMonster(owner);
        const auto part = monster ? FindRow(RowsOrNone(monster->CollisionObjects),
                                            &FightMonsterCollisionObjectConfig::UniqueName, name)
                                  : nullptr;
        if (!part) return;
        closeFirst({ToolFieldMonsterPickEditor::WindowName, ToolFieldObstaclePickEditor::WindowName,
                    ToolFightMonsterEditor::WindowName, ToolFieldObstacleEditor::WindowName});
        editor->OpenEditor<ToolFightMonsterCollisionObjEditor>(
            ToolFightMonsterCollisionObjEditor::WindowName,
            [self, part, field](ToolFightMonsterCollisionObjEditor& window) {
                window.TryInit(part, field);
                window.DeleteActionCallback =
                    ToStage(self, &TooFightStageEditor::InternalDeleteMonsterCollisionObjectConfig);
                window.CreateCopyObjectCallback =
                    ToStage(self, &TooFightStageEditor::InternalCreateMonsterCollisionObjectWithCopy);
                window.SelectMonsterObjectCallback = [self](ToolFieldObjectEditor& from) {
                    const auto record = RecordOf<FightMonsterCollisionObjectConfig>(from);
                    if (!self || !record) return;
                    // Copied before the window closes, so the name does not depend on what closing
                    // does to the record.
                    const std::string monster = record->TargetUniqueName;
                    from.CloseEditor();
                    self->SelectObject(FieldObjectType::Monster, monster);
                };
            });
    } else if (type == FieldObjectType::Obstacle) {
        const auto obstacle = FindRow(subStage_->Obstacles, &FightObstacleBuilderConfig::UniqueName, name);
        if (!obstacle) return;
        closeFirst({ToolFieldMonsterPickEditor::WindowName, ToolFieldObstaclePickEditor::WindowName,
                    ToolFightMonsterEditor::WindowName});
        editor->OpenEditor<ToolFieldObstacleEditor>(
            ToolFieldObstacleEditor::WindowName, [self, obstacle, field](ToolFieldObstacleEditor& window) {
                window.TryInit(obstacle, field);
                window.DeleteActionCallback = ToStage(self, &TooFightStageEditor::InternalDeleteObstacleConfig);
                window.CreateCopyObjectCallback = ToStage(self, &TooFightStageEditor::InternalCopyObstacleConfig);
            });
    }
}

void TooFightStageEditor::InternalCreateFieldMonsterPick() {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    if (!editor) return;
    editor->OpenEditor<ToolFieldMonsterPickEditor>(
        ToolFieldMonsterPickEditor::WindowName, [this](ToolFieldPickEditor& picker) {
            // This callback stays with the picker after the method has returned, so it holds a Ref
            // and tests it when a template is picked.
            picker.OnTryInit([self = Ref(*this)](const std::string& name, ToolFieldPickEditor&) {
                if (self) self->InternalCreateMonster(name);
            });
        });
}

void TooFightStageEditor::InternalCreateFieldObstaclePick() {
    const Ref<DevToolEditor> editor = DevToolEditor::Instance();
    if (!editor) return;
    editor->OpenEditor<ToolFieldObstaclePickEditor>(
        ToolFieldObstaclePickEditor::WindowName, [this](ToolFieldPickEditor& picker) {
            picker.OnTryInit([self = Ref(*this)](const std::string& name, ToolFieldPickEditor&) {
                if (self) self->InternalCreateObstacle(name);
            });
        });
}

// The record joins the wave only once the field has made the object, so a template that cannot be
// shown leaves no row behind. Without a chosen wave or a field, nothing is created.
void TooFightStageEditor::InternalCreateMonster(const std::string& templateName) {
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!subStage_ || !field) return;
    const auto monster = FightMonsterBuilderConfig::CreateNewBuilder(templateName);
    if (!field->OnCreateMonsterChar(monster)) return;
    // The selector keeps its entries until a wave is chosen.
    subStage_->Monsters.push_back(monster);
}

void TooFightStageEditor::InternalCreateObstacle(const std::string& templateName) {
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!subStage_ || !field) return;
    const auto obstacle = FightObstacleBuilderConfig::CreateNewBuilder(templateName);
    if (field->OnCreateSpriteObstacle(obstacle)) subStage_->Obstacles.push_back(obstacle);
}

// The caller's record is const, so the monster is found again by name to be changed. Returns the
// new part for the caller to select, or null if the monster is not in the chosen wave.
std::shared_ptr<FightMonsterCollisionObjectConfig> TooFightStageEditor::InternalCreateMonsterCollisionObject(
    const FightMonsterBuilderConfig& record) {
    const auto monster = FindMonster(record.UniqueName);
    if (!IsBound() || !monster) return nullptr;
    // A monster may have no list of parts at all, which is distinct from an empty one; the list is
    // made with the first part.
    if (!monster->CollisionObjects) monster->CollisionObjects.emplace();
    const auto part = FightMonsterCollisionObjectConfig::CreateNewBuilder("01", monster->UniqueName);
    monster->CollisionObjects->push_back(part);
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnCreateMonsterCollisionObject(part);
    return part;
}

void TooFightStageEditor::InternalCreateMonsterWithCopy(const FightMonsterBuilderConfig& monster) {
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!subStage_ || !field) return;
    const auto copy = FightMonsterBuilderConfig::CreateCopyConfig(monster);
    // The monster has to stand in the field before its parts can be attached, and the row is added
    // only if that worked.
    if (!field->OnCreateMonsterChar(copy)) return;
    // Its parts go with it, known by the copy's name.
    for (const auto& part : RowsOrNone(copy->CollisionObjects)) field->OnCreateMonsterCollisionObject(part);
    subStage_->Monsters.push_back(copy);
    Say("몬스터를 복사했습니다.");
}

void TooFightStageEditor::InternalCopyObstacleConfig(const FightObstacleBuilderConfig& obstacle) {
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!IsBound() || !subStage_ || !field) return;
    const auto copy = FightObstacleBuilderConfig::CreateCopyConfig(obstacle);
    if (!field->OnCreateSpriteObstacle(copy)) return;
    subStage_->Obstacles.push_back(copy);
    Say("장애물을 복사했습니다.");
}

void TooFightStageEditor::InternalCreateMonsterCollisionObjectWithCopy(const FightMonsterCollisionObjectConfig& part) {
    const Ref<ToolFightFieldViewLogic> field = Field();
    if (!subStage_ || !field) return;
    const auto copy = FightMonsterCollisionObjectConfig::CreateCopyConfig(part);
    if (!field->OnCreateMonsterCollisionObject(copy)) return;
    // The copy goes to the monster named by its own TargetUniqueName, which need not be the object
    // selected last.
    const auto monster = FindMonster(copy->TargetUniqueName);
    if (!monster) return;
    if (!monster->CollisionObjects) monster->CollisionObjects.emplace();
    monster->CollisionObjects->push_back(copy);
    Say("몬스터를 충돌 오브젝트를 복사했습니다.");
}

// Removes the row and then the field object, both by name. An unknown name returns before any
// window is closed.
void TooFightStageEditor::InternalDeleteMonsterConfig(const FightMonsterBuilderConfig& record) {
    if (!IsBound() || !subStage_) return;
    const std::string name = record.UniqueName;  // the record may go with the row
    const auto found = Position(subStage_->Monsters, name);
    if (found == subStage_->Monsters.end()) return;
    // The windows must be closed before the erase, since one of them may be editing this very
    // record. The iterator found above stays valid only while closing them leaves the monster rows
    // unchanged.
    LetGoOfObjects();
    subStage_->Monsters.erase(found);
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnDeleteMonsterChar(name);
}

void TooFightStageEditor::InternalDeleteObstacleConfig(const FightObstacleBuilderConfig& record) {
    if (!IsBound() || !subStage_) return;
    // Copied for the same reason as with monsters: the field still needs the name after the row is
    // erased.
    const std::string name = record.UniqueName;
    const auto found = Position(subStage_->Obstacles, name);
    if (found == subStage_->Obstacles.end()) return;
    LetGoOfObjects();
    subStage_->Obstacles.erase(found);
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnDeleteObstacle(name);
}

void TooFightStageEditor::InternalDeleteMonsterCollisionObjectConfig(const FightMonsterCollisionObjectConfig& record) {
    if (!IsBound() || !subStage_) return;
    // Both names are copied, as the erase below may drop the last row that refers to the record
    // while the field still needs them.
    const std::string name = record.UniqueName;
    const std::string owner = record.TargetUniqueName;
    const auto monster = FindMonster(owner);
    if (!monster || !monster->CollisionObjects) return;
    // Limited to one monster's parts, so an equal part name under another monster is not touched.
    // When the last part goes, the list stays as an empty one.
    std::erase_if(*monster->CollisionObjects, [&](const auto& part) { return part->UniqueName == name; });
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnDeleteMonsterCharCollisionObject(owner, name);
    LetGoOfObjects();
}

// One button starts and stops: execPreview_ tells which press this is. Selecting an object,
// changing the wave or closing the window also stops the preview, through StopAllPreview, which
// puts the button's text back.
void TooFightStageEditor::InternalOnAllPreviewTweenAnimation() {
    if (!IsBound()) return;
    if (execPreview_) return StopAllPreview();
    execPreview_ = true;
    AllPreviewTxt->Value = "전체 미리보기 중지";
    if (const Ref<ToolFightFieldViewLogic> field = Field()) field->OnExecAllPreviewTweenMotion();
}

// Checks

void TooFightStageEditor::InternalValidCheckStageConfig() {
    // Checks the stage held in memory, so edits that are not yet saved count. No message from the
    // check means no problem was found, and that is reported too.
    if (!chapter_ || !stage_) return Say("스테이지가 유효하지 않습니다.");
    const auto message = FightStageValidation::InternalGetValidCheckStageConfigMessage(
        *stage_, FightStageValidation::MonsterAnimNames());
    Say(message ? *message : std::string(FightStageValidation::NoProblemMessage));
}

// Hands over just the mode, not stage_, so the open stage's unsaved edits are not passed to this
// check. The guard keeps the enum's end marker from being used as a mode.
void TooFightStageEditor::InternalGetValidCheckAllStage() {
    if (mode_ >= FightPlayMode::NumValues) return;
    Say(FightStageValidation::InternalGetValidCheckAllStage(mode_, FightStageValidation::MonsterAnimNames()));
}

}  // namespace Quondel
