#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/world/hero/FightHeroCharInfo.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/pages/MainPageViewBase.h"
#include "lobby/pages/hero/HeroEquipSelection.h"
#include "lobby/pages/hero/IMainPageHeroViewContext.h"
#include "playerdata/records/HeroRecords.h"

namespace Quondel {

class ButtonControl;
class GrayScaleButtonControl;
class HeroAnimationController;
class HeroCostumeItemBoxUi;
class HeroEquipItemBoxUi;
class HeroSlotEquipItemBoxUi;
class Image;
class ParticleEmitter;
class ScrollView;
class Text;

/// The weapons of the hero page's list: those worn first, then the others, each part by grade from high to low.
std::vector<std::shared_ptr<const UserEquipItemData>> OrderEquipItemsForList(
    std::vector<std::shared_ptr<const UserEquipItemData>> items);

/// The hero page: the active hero's figure, grade, level and numbers, with three views that the player switches
/// between: the character with its weapon slots, the owned weapons and the costumes.
class MainPageHeroView : public MainPageViewBase, public HeroEquipSelection, public IMainPageHeroViewContext {
public:
    static void Describe(Fields<MainPageHeroView>& fields);

    void OnFireOpenPage() override;
    void OnFireClosePage() override;
    void OnFireCommand(IngameCommandVal command) override;

    void OnUpdateView(int hero);
    void OnOpenCharView();
    void OnOpenEquipItemView();
    void OnOpenCostumeItemView();
    /// The detailed numbers: each total with what every source adds.
    std::string DetailInfoText();
    /// The page's own numbers of the hero, as a fight would build them.
    const FightHeroCharInfo& FightInfo() const { return fightInfo_; }
    int CurrentHeroNumber() const { return currentHeroNumber_; }

    // Weapons
    void OnUpdateItemView();
    void OnChangeStateItemEquip(bool value, Weapon userItem) override;
    void OnExecuteEquipItem(int slot);
    void OnExecuteUnEquipItem(int slot) override;
    bool IsAvailableBaseArrowAdvance() const;

    // Costumes
    void OnUpdateCostumeView();
    void OnPreviewEquipHeroCostume(const HeroCostumeItemConfig& costume) override;
    void OnPreviewOffEquipHeroCostume() override;

    void OnFireHeroLevelupAction();

private:
    /// What a level-up is compared with when it answers.
    struct LevelSnapshot {
        int Level = 0;
        GradePosition Grade = GradePosition::UNKNOWN;
        int BulletLevel = 0;
        std::int64_t Damage = 0;
        int SlotCount = 0;
    };

    void WhenCreated() override;
    bool IsShown() const;
    bool IsAlive() const;
    void OnUpdateActiveHero();

    // The refresh, step by step
    void ShowHeroFigure(int hero);
    void ShowGrade(GradePosition grade);
    void ShowProgress(const FightHeroLevelConfig& level, const HeroCharacterConfig& config);
    void ShowNextLevel();
    void ReportProgress(GradePosition grade);
    void ShowNumbers();
    void ShowNewIcons();

    /// The page's views, in the order of their tabs.
    enum class OpenView { Character, SpecialItem, Costume };
    /// Lights the tab of the view that is open, and only that one.
    void MarkOpenTab(OpenView view);

    // The buttons
    void OnShowRankGuide();
    void OnOpenDetailedDamage();
    void OnCloseDetailedDamage();
    void OnGoShop();
    void OnOpenSetting();
    void OnUpgradeAllItems();

    // Weapons
    void InitSlots();
    void ShowSlots();
    void ShowBaseWeaponSlot();
    void OnOpenBaseWeapon();
    void EquipTarget(int slot);
    void OnEquipAnswered(bool ok);
    void ResizeItemList(int count);

    // Costumes
    void RebuildCostumeList();

    // Level-up
    void OnHeroLevelupAnswered(const LevelSnapshot& before, bool ok);
    void RestartLevelUpEffect();
    /// Whether a package is offered at that level.
    static bool OfferLevelingPackage(int level);

    // Hero summary
    Ref<Node> heroView_;
    Ref<Image> heroBGImage_;
    std::vector<Color> heroBGImageColor_;
    Ref<Text> heroNameText_;
    Ref<Text> heroLevelText_;
    Ref<Node> heroNormalGrade_;
    Ref<Image> heroNormalGradeIcon_;
    Ref<Node> heroReinforceGrade_;
    Ref<Text> heroReinforceGradeNum_;
    Ref<Image> heroLevelupBar_;
    Ref<Text> heroLevelupInfoText_;
    Ref<Text> levelupCostText_;
    Ref<GrayScaleButtonControl> levelupButton_;
    Ref<ParticleEmitter> levelParticle_;
    Ref<Node> levelUpEffObj_;
    Ref<ParticleEmitter> levelUpEffParticle_;

    // Numbers
    Ref<Text> heroDamageInfoText_;
    Ref<Text> heroHPInfoText_;
    Ref<Text> heroAttackSpeedInfoText_;
    Ref<Text> heroCriticalProbInfoText_;
    Ref<Text> heroCriticalDamageInfoText_;
    Ref<Text> weaponDamageText_;
    Ref<Text> costumeDamageText_;
    Ref<Text> detailedDamageText_;
    Ref<Node> detailedDamageViewObj_;

    // Views
    Ref<Node> characterView_;
    Ref<Node> specialItemView_;
    Ref<Node> costumeItemView_;
    Ref<Node> openCharacterViewButton_;
    Ref<Node> openSpecialItemViewButton_;
    Ref<Node> openCostumeViewButton_;
    /// The lit face of each view's tab, in the order of the views.
    std::vector<Ref<Node>> openViewMarks_;
    Ref<Node> specialItemNewIcon_;
    Ref<Node> costumeItemNewIcon_;
    Ref<Node> possessionHammerUi_;
    Ref<Node> possessionSkeinUi_;

    // Weapons
    std::vector<Ref<HeroSlotEquipItemBoxUi>> slotList_;
    Ref<Node> baseWeaponSlotObj_;
    Ref<Image> baseWeaponIcon_;
    Ref<Text> baseWeaponLevel_;
    Ref<Text> baseWeaponReforgeLevel_;
    Ref<Image> baseWeaponReforgeIcon_;
    Ref<Node> baseWeaponReforgeBase_;
    Ref<ButtonControl> baseWeaponButton_;
    Ref<Node> baseWeaponPossibilityMark_;
    Ref<Node> changeEquipGuideObj_;
    Ref<ScrollView> itemScrollView_;
    Ref<HeroEquipItemBoxUi> equipItemBoxUiPrefab_;
    Ref<Node> allItemUpgradeView_;
    Ref<Node> goShopButtonView_;

    // Costumes
    Ref<ScrollView> costumeScrollView_;
    Ref<HeroCostumeItemBoxUi> costumeItemBoxUiPrefab_;

    Ref<Node> rankGuideView_;

    int currentHeroNumber_ = -1;
    bool isInitialized_ = false;
    bool isCanvasForceUpdate_ = false;
    FightHeroCharInfo fightInfo_;
    Ref<Node> currentHeroView_;
    Ref<HeroAnimationController> heroAnim_;
    InHierarchyPrefabFactory<HeroEquipItemBoxUi> equipItemBoxUiLists_;
    InHierarchyPrefabFactory<HeroCostumeItemBoxUi> costumeItemBoxUiLists_;
    Weapon targetUserItem_;
};

}  // namespace Quondel
