/*
 * Turns typed numbers and button taps into fight launches, hero levels and possession grants. A
 * launch reads the page's own inputs, while levels and grants first ask for a number through
 * Context, and their callbacks do the work once the answer comes. Whatever changes saved data
 * looks the game up at that moment through GameLogic, because it may be absent. A possession or
 * level change ends in OnUpdateView, which fills the boxes again from the current amounts.
 */
#include "tools/devconsole/DevViewGame.h"

#include "app/AppContext.h"
#include "app/AsksRules.h"
#include "config/GameDataLogic.h"
#include "config/resources/GameResources.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "config/text/GameText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "fight/modes/scenes/FightSceneLogic.h"
#include "framework/widgets/ButtonControl.h"
#include "playerdata/NetClientLogic.h"
#include "tools/DeveloperScenes.h"
#include "tools/devconsole/DevNumbers.h"

namespace Quondel {
namespace {

/// The rules with a saved game, or null: the grants need one and do nothing without.
Ref<NetClientLogic> GameLogic() {
    // Rules can exist before a game is loaded, so both are tested here and callers need a single
    // null check.
    const Ref<NetClientLogic> logic = AsksRules::LogicIfAny();
    return logic && logic->HasGame() ? logic : nullptr;
}

}  // namespace

void DevPossessionBoxUI::Describe(Fields<DevPossessionBoxUI>& fields) {
    fields.Add("Name", &DevPossessionBoxUI::name_);
    fields.Add("Info", &DevPossessionBoxUI::info_);
    fields.Add("Icon", &DevPossessionBoxUI::icon_);
    fields.Add("IconButton", &DevPossessionBoxUI::iconButton_);
}

void DevPossessionBoxUI::Set(PossessionType type, Action onIcon) {
    // Reading goes through LogicIfAny, not GameLogic, so the amount is asked for even without a
    // saved game; the 0 stands in when there are no rules at all.
    const Ref<NetClientLogic> logic = LogicIfAny();
    name_->Value = PossessionToString(type);
    info_->Value = Format("보유수량 : {0}", logic ? logic->GetUserPossessionOf(type) : 0);
    // Without resources the icon keeps the sprite it already had.
    if (const Ref<GameResources> resources = AppContext::Resources())
        icon_->Sprite = resources->GetPossessionImage(type);
    iconButton_->Action = std::move(onIcon);
}

void DevViewGame::Describe(Fields<DevViewGame>& fields) {
    fields.Inherit<DevView>();
    fields.Add("InputChapter", &DevViewGame::inputChapter_);
    fields.Add("InputStage", &DevViewGame::inputStage_);
    fields.Add("UsingLocalFile", &DevViewGame::usingLocalFile_);
    fields.Add("InputFightDamage", &DevViewGame::inputFightDamage_);
    fields.Add("InputSaveNormalChapter", &DevViewGame::inputSaveNormalChapter_);
    fields.Add("InputSaveNormalStage", &DevViewGame::inputSaveNormalStage_);
    fields.Add("PossessionBoxUIPrefab", &DevViewGame::possessionBoxUIPrefab_);
    fields.Add("ScrollRect", &DevViewGame::scrollRect_);
    fields.Method("InternalOnFireFight", &DevViewGame::InternalOnFireFight);
    fields.Method("InternalFireFightChallenge", &DevViewGame::InternalFireFightChallenge);
    fields.Method("InternalFireFightBoss", &DevViewGame::InternalFireFightBoss);
    fields.Method("InternalFireFightStoryMode", &DevViewGame::InternalFireFightStoryMode);
    fields.Method("InternalOnFireFightDamageAmplify", &DevViewGame::InternalOnFireFightDamageAmplify);
    fields.Method("OnFireSetHeroCharLevel", &DevViewGame::OnFireSetHeroCharLevel);
    fields.Method("OnFireBossModePlayReset", &DevViewGame::OnFireBossModePlayReset);
    fields.Method("OnFireTutorialSkip", &DevViewGame::OnFireTutorialSkip);
}

void DevViewGame::TryInit() {
    // OnUpdateView takes its boxes from this factory, so it is tied to the prefab here, when the
    // console hands the page its context.
    possessionBoxUIs_.TryInit(possessionBoxUIPrefab_);
}

void DevViewGame::SetActive(bool active) {
    DevView::SetActive(active);
    // This runs on hiding as well as on showing, so edits left in these two inputs are replaced by
    // the saved progress either way.
    const Ref<NetClientLogic> logic = GameLogic();
    const auto progress = logic ? logic->FightNormalInfo() : nullptr;
    inputSaveNormalChapter_->SetValueSilently(progress ? std::to_string(progress->ChapterNumber) : "");
    inputSaveNormalStage_->SetValueSilently(progress ? std::to_string(progress->StageNumber) : "");
}

void DevViewGame::OnUpdateView() {
    for (int i = 0; i < static_cast<int>(std::size(Possessions)); ++i) {
        // The tap comes long after the loop has ended, so the lambda keeps its own copy of the
        // type. Index and type stay paired across refreshes: box 0 is Jewel, box 1 is Gold.
        const PossessionType type = Possessions[i];
        possessionBoxUIs_.GetAt(i)->Set(type, {this, [this, type] { OnFireAddUserPossession(type); }});
    }
    scrollRect_->ScrollToTop();
}

// Everything is checked before anything changes, so a refused launch leaves the inputs as typed.
// For example, " 3 " and "+12" give chapter 3 and stage 12, while "3a" or an empty input returns
// at once.
void DevViewGame::LaunchFight(FightPlayMode mode) {
    const std::optional<int> chapter = DevNumbers::Parse<int>(inputChapter_->Value());
    const std::optional<int> stage = DevNumbers::Parse<int>(inputStage_->Value());
    if (!chapter || !stage) return;
    const bool local = usingLocalFile_->IsOn();
    // The same local flag goes to this check and to the launch, so the file looked for and the
    // fight started use the same source.
    if (!FightStageConfigIOExtention::IsExistsStageConfigFile(mode, *chapter, *stage, local)) return;

    inputChapter_->SetValueSilently("");
    inputStage_->SetValueSilently("");
    DeveloperScenes::PrepareToLeave();
    FightSceneLogic::Launch(nullptr, {mode, *chapter, *stage, 0}, local);
}

void DevViewGame::InternalOnFireFightDamageAmplify() {
    // Parsed as 64 bits, unlike the chapter and stage. Zero and negative numbers pass; a number
    // too large for the type counts as no number and nothing happens.
    const std::optional<std::int64_t> amp = DevNumbers::Parse<std::int64_t>(inputFightDamage_->Value());
    if (!amp) return;
    Context->TrySetDevFightDamageAmplify(*amp);
    Context->OnFireShowOkMessage(Format("데미지 배율이 {0}로 설정되었습니다.", *amp), nullptr);
}

void DevViewGame::OnFireSetHeroCharLevel() {
    Context->OnProcGetInputCount("설정할 캐릭터레벨을 입력하세요",
                                 {this, [this](int level) {
                                      const Ref<NetClientLogic> logic = GameLogic();
                                      // -1 is the prompt's answer for a cancel, so it can't be
                                      // used as a level. The game is looked up now rather than
                                      // when the prompt opened, as it may have changed in between.
                                      if (level == -1 || !logic) return;
                                      const int hero = logic->ActiveHeroNumber();
                                      const Ref<GameDataLogic> data = AppContext::GameData();
                                      // The workbook sets the valid range: a level without a row
                                      // for the active hero is dropped without a message.
                                      if (!data || !data->FindHeroLevelConfig(hero, level)) return;
                                      logic->DevOnFireHeroLevel(hero, level, nullptr);
                                      OnUpdateView();
                                  }});
}

void DevViewGame::OnFireAddUserPossession(PossessionType type) {
    Context->OnProcGetInputCount("추가할 수량을 입력하세요", {this, [this, type](int count) {
                                                                  const Ref<NetClientLogic> logic = GameLogic();
                                                                  // A typed -1 can't be told from a cancel and adds
                                                                  // nothing; other negative counts, such as -5, are
                                                                  // passed on as typed.
                                                                  if (count == -1 || !logic) return;
                                                                  logic->DevOnFireUserPossessionCount(type, count,
                                                                                                      nullptr);
                                                                  OnUpdateView();
                                                              }});
}

void DevViewGame::OnFireBossModePlayReset() {
    // No completion callback is given and the page is not redrawn; the same goes for the tutorial
    // skip below.
    if (const Ref<NetClientLogic> logic = GameLogic()) logic->DevOnFireBossModePlayResetAction(nullptr);
}

void DevViewGame::OnFireTutorialSkip() {
    if (const Ref<NetClientLogic> logic = GameLogic()) logic->DevFireSkipAllTutorial(nullptr);
}

}  // namespace Quondel
