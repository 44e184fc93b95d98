/*
 * Runs the hero page: its three tabs, the hero's figure, the grade and level with the price of the
 * next one, and the fight numbers. Opening the page and changes to weapons or costumes lead to
 * OnUpdateView, which settles the shown hero, rebuilds fightInfo_ and then redraws texts, costumes
 * and weapons. The steps share currentHeroNumber_ and fightInfo_, so the number must be set before
 * the figure and price are drawn, and the fight data rebuilt before any number is shown.
 * WhenCreated prepares the pools and slots that every refresh relies on. Closing the page forgets
 * the hero and ends a pending choice of slot.
 */
#include "lobby/pages/hero/MainPageHeroView.h"

#include "app/AppContext.h"
#include "app/InGameCommandManager.h"
#include "base/Math.h"
#include "config/ConfigContext.h"
#include "config/resources/GameResources.h"
#include "config/text/GradeText.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "framework/audio/BGMControl.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/widgets/ButtonControl.h"
#include "lobby/dialogs/GameSettingPopupDialog.h"
#include "lobby/pages/hero/HeroCostumeItemBoxUi.h"
#include "lobby/pages/hero/HeroEquipItemBoxUi.h"
#include "playerdata/NetClientLogic.h"
#include "playerdata/records/Workbook.h"
#include "widgets/HeroAvatar.h"
#include "widgets/buttons/GrayScaleButtonControl.h"

namespace Quondel {
namespace {

constexpr float ToastSeconds = 1.2f;
constexpr float BarSeconds = 0.5f;
constexpr float RankGuideSeconds = 3;

/// What one source adds, or nothing; unlike InternalGetFightStat it adds no source.
FightCharacterStat StatOf(const FightHeroCharInfo& info, StatBonusType source) {
    // Should a source be visited twice, the last visit wins; nothing is summed.
    FightCharacterStat found;
    info.ForeachFightStat([&](StatBonusType type, const FightCharacterStat& stat) {
        if (type == source) found = stat;
    });
    return found;
}

/// The line of one source, with a place for what it adds.
TextKey SourceLineKey(StatBonusType source) {
    using enum StatBonusType;
    // A source without a line of its own is labelled as Base, so a new source needs a case here to
    // be told apart.
    switch (source) {
        case Base: return "hero/detail/source/Base"_key;
        case Equip: return "hero/detail/source/Equip"_key;
        case Ghost: return "hero/detail/source/Ghost"_key;
        case Costume: return "hero/detail/source/Costume"_key;
        case StageBonus: return "hero/detail/source/StageBonus"_key;
        case InstantBuff: return "hero/detail/source/InstantBuff"_key;
        default: return "hero/detail/source/Base"_key;
    }
}

/// One section of the detailed numbers: the total, then a line for each source with what `amount` says it adds.
void AddSection(std::string& text, const FightHeroCharInfo& info, TextKey total, const std::string& totalValue,
                FunctionRef<std::string(StatBonusType, const FightCharacterStat&)> amount) {
    // The blank line goes between sections only, as the text is still empty at the first one.
    if (!text.empty()) text += "\n\n";
    text += TranslateFormat(total, totalValue);
    // Each visited source gets its line, even when it adds 0.
    info.ForeachFightStat([&](StatBonusType source, const FightCharacterStat& stat) {
        text += '\n';
        text += TranslateFormat(SourceLineKey(source), amount(source, stat));
    });
}

}  // namespace

// Binds the members to their names. A field marked Optional() may be absent, so its users test it
// first; making another field optional means adding such tests where it is used.
void MainPageHeroView::Describe(Fields<MainPageHeroView>& fields) {
    fields.Inherit<MainPageViewBase>();
    fields.Add("HeroView", &MainPageHeroView::heroView_);
    fields.Add("HeroBGImage", &MainPageHeroView::heroBGImage_);
    // Ordered by hero number: hero 1 takes the first colour.
    fields.Add("HeroBGImageColor", &MainPageHeroView::heroBGImageColor_);
    fields.Add("HeroNameText", &MainPageHeroView::heroNameText_);
    fields.Add("HeroLevelText", &MainPageHeroView::heroLevelText_);
    fields.Add("HeroNormalGrade", &MainPageHeroView::heroNormalGrade_);
    fields.Add("HeroNormalGradeIcon", &MainPageHeroView::heroNormalGradeIcon_);
    fields.Add("HeroReinforceGrade", &MainPageHeroView::heroReinforceGrade_);
    fields.Add("HeroReinforceGradeNum", &MainPageHeroView::heroReinforceGradeNum_);
    fields.Add("HeroLevelupBar", &MainPageHeroView::heroLevelupBar_);
    fields.Add("HeroLevelupInfoText", &MainPageHeroView::heroLevelupInfoText_);
    fields.Add("LevelupCostText", &MainPageHeroView::levelupCostText_);
    fields.Add("LevelupButton", &MainPageHeroView::levelupButton_);
    fields.Add("LevelParticle", &MainPageHeroView::levelParticle_);
    fields.Add("LevelUpEffObj", &MainPageHeroView::levelUpEffObj_);
    fields.Add("LevelUpEffParticle", &MainPageHeroView::levelUpEffParticle_);

    fields.Add("HeroDamageInfoText", &MainPageHeroView::heroDamageInfoText_);
    fields.Add("HeroHPInfoText", &MainPageHeroView::heroHPInfoText_);
    fields.Add("HeroAttackSpeedInfoText", &MainPageHeroView::heroAttackSpeedInfoText_);
    fields.Add("HeroCriticalProbInfoText", &MainPageHeroView::heroCriticalProbInfoText_);
    fields.Add("HeroCriticalDamageInfoText", &MainPageHeroView::heroCriticalDamageInfoText_);
    fields.Add("WeaponDamageText", &MainPageHeroView::weaponDamageText_);
    fields.Add("CostumeDamageText", &MainPageHeroView::costumeDamageText_);
    fields.Add("DetailedDamageText", &MainPageHeroView::detailedDamageText_);
    fields.Add("DetailedDamageViewObj", &MainPageHeroView::detailedDamageViewObj_);

    fields.Add("CharacterView", &MainPageHeroView::characterView_);
    fields.Add("SpecialItemView", &MainPageHeroView::specialItemView_);
    fields.Add("CostumeItemView", &MainPageHeroView::costumeItemView_);
    fields.Add("OpenCharacterViewButton", &MainPageHeroView::openCharacterViewButton_);
    fields.Add("OpenSpecialItemViewButton", &MainPageHeroView::openSpecialItemViewButton_);
    fields.Add("OpenCostumeViewButton", &MainPageHeroView::openCostumeViewButton_);
    // The order must follow the OpenView enumerators, because MarkOpenTab lights a mark by its
    // position.
    fields.Add("OpenViewMarks", &MainPageHeroView::openViewMarks_);
    fields.Add("SpecialItemNewIcon", &MainPageHeroView::specialItemNewIcon_);
    fields.Add("CostumeItemNewIcon", &MainPageHeroView::costumeItemNewIcon_);
    fields.Add("PossessionHammerUi", &MainPageHeroView::possessionHammerUi_);
    fields.Add("PossessionSkeinUi", &MainPageHeroView::possessionSkeinUi_);

    // A cell's position in this list becomes its slot number in InitSlots.
    fields.Add("SlotList", &MainPageHeroView::slotList_);
    fields.Add("BaseWeaponSlotObj", &MainPageHeroView::baseWeaponSlotObj_).Optional();
    // The base slot's parts, each optional as the slot itself is.
    fields.Add("BaseWeaponIcon", &MainPageHeroView::baseWeaponIcon_).Optional();
    fields.Add("BaseWeaponLevel", &MainPageHeroView::baseWeaponLevel_).Optional();
    fields.Add("BaseWeaponReforgeLevel", &MainPageHeroView::baseWeaponReforgeLevel_).Optional();
    fields.Add("BaseWeaponReforgeIcon", &MainPageHeroView::baseWeaponReforgeIcon_).Optional();
    fields.Add("BaseWeaponReforgeBase", &MainPageHeroView::baseWeaponReforgeBase_).Optional();
    fields.Add("BaseWeaponButton", &MainPageHeroView::baseWeaponButton_).Optional();
    fields.Add("BaseWeaponPossibilityMark", &MainPageHeroView::baseWeaponPossibilityMark_).Optional();
    fields.Add("ChangeEquipGuideObj", &MainPageHeroView::changeEquipGuideObj_);
    fields.Add("ItemScrollView", &MainPageHeroView::itemScrollView_);
    fields.Add("EquipItemBoxUiPrefab", &MainPageHeroView::equipItemBoxUiPrefab_);
    fields.Add("AllItemUpgradeView", &MainPageHeroView::allItemUpgradeView_);
    fields.Add("GoShopButtonView", &MainPageHeroView::goShopButtonView_);

    fields.Add("CostumeScrollView", &MainPageHeroView::costumeScrollView_);
    fields.Add("CostumeItemBoxUiPrefab", &MainPageHeroView::costumeItemBoxUiPrefab_);
    fields.Add("RankGuideView", &MainPageHeroView::rankGuideView_);

    fields.Method("OnOpenCharView", &MainPageHeroView::OnOpenCharView);
    fields.Method("OnOpenEquipItemView", &MainPageHeroView::OnOpenEquipItemView);
    fields.Method("OnOpenCostumeItemView", &MainPageHeroView::OnOpenCostumeItemView);
    fields.Method("OnFireHeroLevelupAction", &MainPageHeroView::OnFireHeroLevelupAction);
    fields.Method("OnShowRankGuide", &MainPageHeroView::OnShowRankGuide);
    fields.Method("OnOpenDetailedDamage", &MainPageHeroView::OnOpenDetailedDamage);
    fields.Method("OnCloseDetailedDamage", &MainPageHeroView::OnCloseDetailedDamage);
    fields.Method("OnGoShop", &MainPageHeroView::OnGoShop);
    fields.Method("OnOpenSetting", &MainPageHeroView::OnOpenSetting);
    fields.Method("OnUpgradeAllItems", &MainPageHeroView::OnUpgradeAllItems);
    fields.Method("OnOpenBaseWeapon", &MainPageHeroView::OnOpenBaseWeapon);
}

// Both events lead to the same full refresh, so a change of weapon or costume also brings the
// fight numbers up to date.
void MainPageHeroView::WhenCreated() {
    NetClientLogic& logic = Logic();
    logic.OnUpdateUserEquipItem().Add({this, &MainPageHeroView::OnUpdateActiveHero});
    logic.OnUpdateUserCostumeInfo().Add({this, &MainPageHeroView::OnUpdateActiveHero});
    // The pools get their prefabs before any refresh, since RebuildCostumeList and ResizeItemList
    // take cells from them.
    equipItemBoxUiLists_.TryInit(equipItemBoxUiPrefab_);
    costumeItemBoxUiLists_.TryInit(costumeItemBoxUiPrefab_);
    // The first colour stands in until OnUpdateView picks the one of the shown hero.
    if (!heroBGImageColor_.empty()) heroBGImage_->Color = heroBGImageColor_.front();
    // Gives each slot its number and this page, without which its taps do nothing. Later refreshes
    // only pass new weapons.
    InitSlots();
    goShopButtonView_->SetActive(false);
}

// Guards the handlers and answers that may come when the page or the player's data is gone;
// Logic() is used only past this test.
bool MainPageHeroView::IsAlive() const {
    return IsLive() && ActiveLogic();
}

// Stricter than IsAlive: the page must also be visible. The level-up answer uses it so that its
// popups do not open over another page.
bool MainPageHeroView::IsShown() const {
    return IsAlive() && IsVisible();
}

// Follows the active hero rather than currentHeroNumber_, so a change of hero reaches the page by
// this path too.
void MainPageHeroView::OnUpdateActiveHero() {
    if (IsAlive()) OnUpdateView(Logic().ActiveHeroNumber());
}

// Opening and closing

void MainPageHeroView::OnFireOpenPage() {
    MainPageViewBase::OnFireOpenPage();
    NetClientLogic& logic = Logic();
    const auto hero = logic.FindUserActiveHeroChar();
    // Without a record the page keeps what it showed; the music is the first hero's.
    if (hero) OnUpdateView(hero->UniqueNumber);
    // The number is padded to two digits, so hero 3 plays "hero03".
    AppContext::BGM()->PlayAudio(Format("Audio/BGM/Main/hero{0:D2}", hero ? hero->UniqueNumber : 1));
    levelUpEffObj_->SetActive(false);
    changeEquipGuideObj_->SetActive(false);
    ShowNewIcons();
    OnOpenCharView();
    // OnUpdateView ends with this same call, but it is skipped without a hero record and can
    // return early. Calling it here fills the list in those cases too.
    OnUpdateItemView();
}

// Each icon has two reasons to light up: something new, or something that can be raised. Opening a
// tab clears only the first, so a weapon that can still be upgraded lights its icon again the next
// time the page opens.
void MainPageHeroView::ShowNewIcons() {
    const NetClientLogic& logic = Logic();
    const auto weapons = logic.GetUserEquipItemList();
    const bool isAnyUpgradeable =
        std::ranges::any_of(weapons, [&](const auto& weapon) { return logic.IsEquipItemUpgradeable(weapon->Id); });
    specialItemNewIcon_->SetActive(logic.HasNewEquipItem || isAnyUpgradeable);

    const auto hero = logic.FindUserActiveHeroChar();
    // Without an active hero only the flag for a new costume counts.
    const bool canRaise = hero && logic.CostumeLevelUpOffer(hero->UniqueNumber, hero->Costume).IsAllowed();
    costumeItemNewIcon_->SetActive(logic.HasNewCostume || canRaise);
}

void MainPageHeroView::OnFireClosePage() {
    // No hero has this number, so the next refresh sees a different hero and rebuilds the costume
    // list.
    currentHeroNumber_ = -1;
    MainPageViewBase::OnFireClosePage();
    CancelCalls();
    levelUpEffObj_->SetActive(false);
    // Cleared by hand, because OnChangeStateItemEquip replaces the target only when it is given a
    // weapon; the null passed to it would leave the old one in place.
    targetUserItem_ = nullptr;
    OnChangeStateItemEquip(false, nullptr);
    detailedDamageViewObj_->SetActive(false);
    // Hidden here as well as by the timer of OnShowRankGuide, since the page may close before the
    // three seconds are over.
    rankGuideView_->SetActive(false);
}

// Lets other parts of the game open a tab directly; any other command is ignored.
void MainPageHeroView::OnFireCommand(IngameCommandVal command) {
    if (command == IngameCommandVal::OpenHeroWeaponView) {
        OnOpenEquipItemView();
    } else if (command == IngameCommandVal::OpenHeroCostumeView) {
        OnOpenCostumeItemView();
    }
}

// The views

void MainPageHeroView::OnOpenCharView() {
    // A node that is in neither list keeps its state, as this tab's own button does. A new view
    // has to be listed in all three methods that open a tab, or it stays on screen when the tab
    // changes.
    for (const Ref<Node>& shown :
         {openSpecialItemViewButton_, openCostumeViewButton_, characterView_, possessionHammerUi_})
        shown->SetActive(true);
    for (const Ref<Node>& hidden : {specialItemView_, costumeItemView_, goShopButtonView_, possessionSkeinUi_})
        hidden->SetActive(false);
    if (baseWeaponSlotObj_) baseWeaponSlotObj_->SetActive(true);
    for (const auto& slot : slotList_) slot->SetActive(true);
    MarkOpenTab(OpenView::Character);
    if (heroAnim_) {
        // The detailed numbers hide the figure, so it is made visible again here.
        heroAnim_->SetVisibleState(true);
        heroAnim_->OnUpdateView();
    }
}

void MainPageHeroView::OnOpenEquipItemView() {
    // Opening the tab counts as having seen the new weapons; the icon itself is put out with the
    // hidden nodes below.
    Logic().HasNewEquipItem = false;
    for (const Ref<Node>& shown :
         {openCharacterViewButton_, openCostumeViewButton_, specialItemView_, goShopButtonView_, possessionHammerUi_})
        shown->SetActive(true);
    for (const Ref<Node>& hidden : {specialItemNewIcon_, characterView_, costumeItemView_, possessionSkeinUi_})
        hidden->SetActive(false);
    if (baseWeaponSlotObj_) baseWeaponSlotObj_->SetActive(true);
    for (const auto& slot : slotList_) slot->SetActive(true);
    MarkOpenTab(OpenView::SpecialItem);
    // Runs after the view is switched on, because ResizeItemList scrolls only while it is active,
    // and before the scroll below, which lays out the cells that are there by then.
    OnUpdateItemView();
    itemScrollView_->ScrollToTop();
    // The same call with which OnPreviewOffEquipHeroCostume puts the worn costume back, so a
    // costume being tried on does not stay on the figure after a change of tab.
    if (heroAnim_) heroAnim_->OnUpdateView();
}

void MainPageHeroView::OnOpenCostumeItemView() {
    for (const Ref<Node>& shown :
         {openCharacterViewButton_, openSpecialItemViewButton_, costumeItemView_, possessionSkeinUi_})
        shown->SetActive(true);
    // The shop's button belongs to the weapons, and would lie over the costumes.
    for (const Ref<Node>& hidden :
         {costumeItemNewIcon_, characterView_, specialItemView_, goShopButtonView_, possessionHammerUi_})
        hidden->SetActive(false);
    // The slots give way to the costumes here; the other two tabs switch them on again.
    if (baseWeaponSlotObj_) baseWeaponSlotObj_->SetActive(false);
    for (const auto& slot : slotList_) slot->SetActive(false);
    MarkOpenTab(OpenView::Costume);
    costumeScrollView_->ScrollToTop();
    Logic().HasNewCostume = false;
    OnUpdateCostumeView();
    if (heroAnim_) heroAnim_->OnUpdateView();
}

void MainPageHeroView::MarkOpenTab(OpenView view) {
    // Lights the one mark whose position equals the enumerator's number and puts out the others.
    for (std::size_t i = 0; i < openViewMarks_.size(); ++i)
        openViewMarks_[i]->SetActive(i == static_cast<std::size_t>(view));
}

// The refresh

void MainPageHeroView::OnUpdateView(int hero) {
    if (!IsAlive()) return;
    const NetClientLogic& logic = Logic();
    // An unknown hero changes nothing on the page.
    if (!Workbook().FindHeroConfig(hero)) return;

    // Hero 3 reads index 2. If the list has only two colours, the background keeps its present
    // one.
    if (hero - 1 >= 0 && hero - 1 < std::ssize(heroBGImageColor_)) heroBGImage_->Color = heroBGImageColor_[hero - 1];
    // Must come before currentHeroNumber_ is overwritten below, or the change of hero would go
    // unnoticed and the list would keep the former hero's costumes.
    if (hero != currentHeroNumber_) RebuildCostumeList();

    const auto record = logic.FindUserHeroChar(hero);
    currentHeroNumber_ = record ? record->UniqueNumber : hero;
    // A hero without a record is looked up at level 0.
    const int level = record ? record->Level : 0;

    ShowHeroFigure(currentHeroNumber_);
    const auto config = Workbook().FindHeroConfig(currentHeroNumber_);
    if (!config) return;
    if (!std::exchange(isInitialized_, true)) fightInfo_.CreateChar(logic, currentHeroNumber_);

    const auto row = config->FindLevelConfig(level);
    // By now the background and the figure are already those of the new hero, while the texts,
    // numbers and lists stay as they were.
    if (!row) return MessageBox::ShowMessage(Translate("error/dataerror2"_key), ToastSeconds);

    heroNameText_->Value = config->Name();
    heroLevelText_->Value = Format("Lv.{0}", row->Level);
    ShowGrade(row->Position);
    ShowProgress(*row, *config);
    // Has to follow ShowProgress: at the top level it stops the bar's tween that ShowProgress has
    // just started and empties the bar.
    ShowNextLevel();
    levelParticle_->Color = HeroGradeFxColor(row->Position);
    // std::exchange returns the old value, so the layout is forced only once, at the first refresh
    // that gets this far, when the texts above are already set.
    if (!std::exchange(isCanvasForceUpdate_, true)) Layout::Run(GetNode());

    // Everything below that shows or reports damage, health or speed reads fightInfo_, so it is
    // rebuilt first.
    fightInfo_.BuildForFightData(logic, FightPlayMode::NumValues);
    ReportProgress(row->Position);
    ShowNumbers();
    detailedDamageText_->Value = DetailInfoText();
    OnUpdateCostumeView();
    OnUpdateItemView();
}

// Figures are kept as children named after their hero, such as "Hero03". Each is instantiated when
// first needed and afterwards only hidden and shown, so the name is the key that finds it again.
void MainPageHeroView::ShowHeroFigure(int hero) {
    if (currentHeroView_) currentHeroView_->SetActive(false);
    const std::string name = Format("Hero{0:D2}", hero);
    Ref<Node> figure = heroView_->Child(name);
    if (!figure) {
        figure = Instantiate(GameResources::HeroPageFigureTemplate(hero), heroView_);
        if (figure) figure->Name = name;
    }
    currentHeroView_ = figure;
    // Cleared before the early return, so that a missing figure leaves no pointer to the former
    // hero's animation. The users of heroAnim_ test it for null.
    heroAnim_ = nullptr;
    if (!figure) return;
    figure->SetActive(true);
    heroAnim_ = figure->Get<HeroAnimationController>();
    if (heroAnim_) heroAnim_->OnUpdateView();
}

// Grades up to and including SSS_PLUS show an icon; those above it show a number instead. Only the
// part that is visible gets filled, and the comparison relies on the order of the enumerators.
void MainPageHeroView::ShowGrade(GradePosition grade) {
    const bool isReinforced = grade > GradePosition::SSS_PLUS;
    heroNormalGrade_->SetActive(!isReinforced);
    heroReinforceGrade_->SetActive(isReinforced);
    if (isReinforced) {
        heroReinforceGradeNum_->Value = Format("{0}", HeroReinforceGradeLevel(grade));
    } else {
        heroNormalGradeIcon_->Sprite = AppContext::Resources()->GetGradePosition(grade);
    }
}

// The bar divides by one more than the grade's rows, so that it never looks full.
void MainPageHeroView::ShowProgress(const FightHeroLevelConfig& level, const HeroCharacterConfig& config) {
    // With 10 rows in the grade, display level 5 gives 5 / 11, shown as 45%, and level 10 gives 10
    // / 11, shown as 91%. The casts keep the division from being cut down to a whole number.
    const float progress =
        static_cast<float>(level.DisplayLevel) / static_cast<float>(config.GetMaxLevelCount(level.Position) + 1);
    heroLevelupInfoText_->Value = Format("{0:N0}%", progress * 100);
    // The earlier tween is ended first, so that two refreshes in quick succession do not both
    // drive the bar.
    Tweens::Kill(*heroLevelupBar_);
    Tweens::Fill(*heroLevelupBar_, progress, BarSeconds).SetEase(Ease::OutBounce);
}

// Only the top level has no price.
void MainPageHeroView::ShowNextLevel() {
    // Price and permission are separate: a level the player cannot buy yet still shows its cost,
    // with the button disabled. OnFireHeroLevelupAction tests that button again.
    const Offer offer = Logic().HeroLevelUpOffer(currentHeroNumber_);
    if (offer.Price) {
        levelupCostText_->Value = Format("{0:N0}", offer.Price->Count);
        levelupButton_->SetInteractable(offer.IsAllowed());
        return;
    }
    levelupCostText_->Value = "MAX";
    levelupButton_->SetInteractable(false);
    // A tween left running would go on filling the bar after it is set to 0.
    Tweens::Kill(*heroLevelupBar_);
    heroLevelupInfoText_->Value = "MAX";
    heroLevelupBar_->SetFillAmount(0);
}

// Showing the page is what reports the damage reached, so it is reported in full; the gauge events count in int.
void MainPageHeroView::ReportProgress(GradePosition grade) {
    NetClientLogic& logic = Logic();
    const std::int64_t damage = fightInfo_.NormalDamage();
    logic.OnApplyAchievementStatus(AchievementType::AchieveCharGrade, ToNumber(grade));
    logic.OnApplyAchievementStatus(AchievementType::AchieveDamage, damage);
    // Damage is a 64-bit number. With a 32-bit int, 3,000,000,000 is reported as 2,147,483,647
    // instead of wrapping to a negative value.
    logic.OnExecuteGaugeEventStatus(EventQuestCondition::AchieveDamage, Saturate<int>(damage));
}

// Reads fightInfo_ as it stands, so it is only right after a rebuild.
void MainPageHeroView::ShowNumbers() {
    const FightHeroCharInfo& info = fightInfo_;
    heroDamageInfoText_->Value = Format("{0:N0}", info.NormalDamage());
    // Attack speed is a fraction on top of the normal speed: 0.25 is shown as 125%.
    heroAttackSpeedInfoText_->Value = Format("{0:N0}%", 100 + info.AttackSpeed() * 100);
    heroHPInfoText_->Value = Format("{0:N0}", info.MaxHp());
    // This one is already in percent, so it is not multiplied: 50 becomes 150%. The chance below
    // is shown without an offset.
    heroCriticalDamageInfoText_->Value = Format("{0:N0}%", info.CriticalMultiplePer() + 100);
    heroCriticalProbInfoText_->Value = Format("{0:N0}%", info.CriticalProbPer());
    // These two are what weapons and the costume add by themselves, not totals.
    weaponDamageText_->Value = Format("{0:N0}", StatOf(info, StatBonusType::Equip).NormalDamage);
    costumeDamageText_->Value = Format("{0:N0}", StatOf(info, StatBonusType::Costume).NormalDamage);
}

std::string MainPageHeroView::DetailInfoText() {
    using enum StatBonusType;
    using Stat = FightCharacterStat;
    const FightHeroCharInfo& info = fightInfo_;
    std::string text;
    // Damage and health group their thousands, as the numbers on the page do.
    AddSection(text, info, "common/property/type/attackpoint"_key, Format("{0:N0}", info.NormalDamage()),
               [](StatBonusType source, const Stat& stat) {
                   // An instant buff is listed by its percentage rather than by an amount of
                   // damage.
                   if (source == InstantBuff) return Format("{0:F0}%", stat.DamagePercent);
                   return Format("{0:N0}", stat.NormalDamage);
               });
    AddSection(text, info, "common/property/type/hp"_key, Format("{0:N0}", info.MaxHp()),
               [](StatBonusType, const Stat& stat) { return Format("{0:N0}", stat.MaxHp); });
    AddSection(text, info, "common/property/type/attackspeed"_key, Format("{0:N0}%", (info.AttackSpeed() + 1) * 100),
               [](StatBonusType source, const Stat& stat) {
                   // The normal 100% is put on the Base line alone, so it appears once among the
                   // lines as it does in the total. A Base of 0.1 reads 110%, while 0.15 from
                   // weapons reads 15%.
                   const float speed = source == Base ? stat.AttackSpeed + 1 : stat.AttackSpeed;
                   return Format("{0:F0}%", speed * 100);
               });
    // No number format is given for the critical values, so a fraction such as 12.5 stays visible
    // here, whereas ShowNumbers rounds it to a whole number.
    AddSection(text, info, "common/property/type/criticalmul"_key, Format("{0}%", info.CriticalMultiplePer() + 100),
               [](StatBonusType source, const Stat& stat) {
                   // Same rule as for the speed, but in percent already: a Base of 50 reads 150%,
                   // and 20 from another source reads 20%.
                   const float extra = source == Base ? stat.CriticalMultiplePer + 100 : stat.CriticalMultiplePer;
                   return Format("{0}%", extra);
               });
    AddSection(text, info, "common/property/type/criticalprob"_key, Format("{0}%", info.CriticalProbPer()),
               [](StatBonusType, const Stat& stat) { return Format("{0}%", stat.CriticalProbPer); });
    return text;
}

// The buttons

void MainPageHeroView::OnShowRankGuide() {
    // A tap while the guide is showing is ignored, so a second timer is not started and the first
    // one still hides it on time.
    if (rankGuideView_->IsActive()) return;
    rankGuideView_->SetActive(true);
    CallAfter(RankGuideSeconds, [this] { rankGuideView_->SetActive(false); });
}

void MainPageHeroView::OnOpenDetailedDamage() {
    // The figure is hidden while the numbers are open. OnCloseDetailedDamage brings it back, and
    // so does OnOpenCharView if the page was closed in between.
    if (heroAnim_) heroAnim_->SetVisibleState(false);
    detailedDamageViewObj_->SetActive(true);
}

void MainPageHeroView::OnCloseDetailedDamage() {
    if (heroAnim_) heroAnim_->SetVisibleState(true);
    detailedDamageViewObj_->SetActive(false);
}

void MainPageHeroView::OnGoShop() {
    // The page closes itself before the shop is asked for, so a pending choice of slot and the
    // open panels are already gone when the command runs.
    OnFireClosePage();
    AppContext::CommandManager()->OnFireCommand(IngameCommandVal::OpenShopView, "");
}

void MainPageHeroView::OnOpenSetting() {
    GameSettingPopupDialog::OpenPopup();
}

}  // namespace Quondel
