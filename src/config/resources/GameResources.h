#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "config/rewards/InGamePriceInfo.h"
#include "config/rewards/InGameRewardInfo.h"
#include "config/rewards/ItemAttribute.h"
#include "config/stages/FightCommonStageConfig.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "framework/audio/PreLoadResourcesData.h"
#include "framework/core/DataAsset.h"
#include "framework/core/ResourcesCashUtil.h"
#include "framework/core/SingletonBehaviour.h"

namespace Quondel {

/// Where a draw's reveal is opened from, and under which name.
struct LotteryTemplate {
    std::string Path;
    std::string Name;
    bool IsSingle = false;
};

/// The one place that knows where the picture or skeleton of a game id lies. What it loads is kept until the scene
/// ends. A sprite whose file is missing is a logged error and shows as the error image.
class GameResources : public PX::SingletonBehaviour<GameResources> {
public:
    using Icon = std::shared_ptr<Sprite>;

    /// Empty when the asset is missing.
    const PreLoadResourcesData& PreLoadRes() const { return *preloaded_; }
    /// Lets go of everything but the preloaded set.
    void DoEndScene();

    Icon GetSprite(const std::string& path);
    /// Null when there is none.
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path) { return sounds_.GetResources(path); }
    /// Null when the path holds no data asset of that class.
    template <class T>
    std::shared_ptr<const T> TryLoadDataAsset(const std::string& path) {
        return PX::DataAssetOf<T>(dataAssets_.GetResources(path));
    }

    // Null for a kind that has no icon. A weapon has none as a reward: it is shown on its grade's background.
    Icon GetRewardIcon(const InGameRewardInfo& reward);
    Icon GetPriceIcon(const InGamePriceInfo& price);
    Icon GetPossessionImage(PossessionType possession) const;
    Icon GetCommonItemIcon(int itemNumber);
    Icon GetPropertyIcon(ItemAttributeIDs attribute);
    Icon GetMysteryBoxIcon(int number);
    Icon GetEventQuestIconImage(int number);

    /// Null from the reinforce grades on.
    Icon GetGradePosition(GradePosition grade);
    Icon GetHeroArrowImage(int hero, int arrowLevel);
    Icon GetHeroDamageIcon(bool white);
    Icon GetBaseArrowAdvanceLevelIcon(int level);
    Icon GetCostumeIconImage(int number);
    Icon GetCostumeAdvanceLevelIcon(int level);

    Icon GetGhostIcon(int number);
    Icon GetGhostLockIcon(GradePosition grade);
    Icon GetGhostNewIcon(GradePosition grade);
    Icon GetGhostRandomGradeIcon(GradePosition grade);

    Icon GetEquipItemIconImage(int number);
    Icon GetEquipItemBgImage(EquipItemGradePosition grade);
    Icon GetEquipRandomGradeIcon(InGameRewardType kind);

    Icon GetSingleStageHeroIcon(int number);
    Icon GetSingleStageGhostIcon(int number);
    Icon GetDefenceModeRankIcon(int rank);
    /// Null for an empty code.
    Icon GetCountryFlagIcon(std::string_view countryCode);

    static std::shared_ptr<SkeletonData> GetHeroSkeletonAsset(int number, bool ui);
    static std::shared_ptr<SkeletonData> LoadSDGhostSkeletonDataAsset(int number);

    // The templates that a row of the workbook or a stage names. TemplateFamilies lists what the rows give, so that
    // the content check loads each of them.

    /// A normal chapter's scenery in the lobby.
    static std::string ChapterBackgroundTemplate(int chapter);
    /// The map of a story chapter's stages.
    static std::string StoryEpisodeTemplate(int chapter);
    /// The hero standing on the lobby's fight page.
    static std::string LobbyHeroTemplate(int hero);
    /// The hero's figure on its own page, and in other screens.
    static std::string HeroFigureTemplate(int hero);
    /// The moving figure of the hero page.
    static std::string HeroPageFigureTemplate(int hero);
    static std::string FightHeroTemplate(int hero);
    static std::string HeroArrowTemplate(int hero, int bulletLevel);
    /// The arrow of a kind of weapon, by its ArrowId.
    static std::string SpecialArrowTemplate(int hero, int kind);
    static std::string CostumeEffectTemplate(std::string_view effect);
    static std::string TutorialGuideTemplate(std::string_view prefab);
    /// The dialog of a challenge part.
    static std::string ChallengePartTemplate(int part);
    /// The backdrop of a boss chapter in the boss mode's dialog.
    static std::string BossBackgroundTemplate(int chapter);
    /// The dialog that shows what a mystery box held, by the box's number.
    static std::string MysteryBoxRewardTemplate(int box);
    /// A notice's dialog, by its PopupName.
    static std::string NoticePopupTemplate(std::string_view popupName);
    /// The notices of a challenge part and of a weapon slot that have opened, and the section that each shows of the
    /// part, or of the hero level that opened the slot.
    static constexpr std::string_view ChallengeNoticeTemplate = "Prefab/Popup/Notice_OpenChallengeModePopup";
    static constexpr std::string_view WeaponSlotNoticeTemplate = "Prefab/Popup/Notice_WeaponSlotOpenPopup";
    static std::string ChallengeNoticeSection(int part);
    static std::string WeaponSlotNoticeSection(int level);
    /// The dialog of a pass, by its group.
    static std::string PassPopupTemplate(int group);
    /// The ladder of rivals of a normal chapter.
    static std::string StageRankRewardTemplate(int chapter);
    static std::string ShopPackageTemplate(int packageId);
    /// The reveal of `count` prizes of a draw. `kind` is "Item" or "Ghost"; `id` is the ticket's draw group, or the
    /// group of the product's first reward. A draw of one from the shop has a layout of its own; several ghosts from
    /// the shop share the ten-cell layout 03, whatever the product.
    static LotteryTemplate DrawRevealTemplate(std::string_view kind, int id, bool isTicket, std::size_t count);
    /// The stage's own, or the shooting field's first.
    static std::string_view FightBackgroundTemplate(const FightCommonStageConfig& stage);
    static std::string MonsterTemplate(std::string_view name);
    static std::string ObstacleTemplate(std::string_view name);
    static std::string CollisionObjectTemplate(std::string_view name);
    static std::string EnemyBulletTemplate(int number);

private:
    void Init() override;

    std::shared_ptr<const PreLoadResourcesData> preloaded_;
    PX::ResourcesCashUtil<Sprite> sprites_;
    PX::ResourcesCashUtil<AudioClip> sounds_;
    PX::ResourcesCashUtil<Template> dataAssets_;
};

}  // namespace Quondel
