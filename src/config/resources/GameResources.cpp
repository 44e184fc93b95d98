/*
 * Turns game ids into resource paths and loads the pictures and skeletons that lie there. Most
 * icon getters build a path and hand it to GetSprite, which asks the sprite cache and falls back
 * to the preloaded error image; possession icons come straight from the preloaded set.
 * GetRewardIcon and GetPriceIcon sit above these and choose the getter by kind. The template
 * functions build names and load nothing. Init has to run before the icon getters, because they
 * read the preloaded set.
 */
#include "config/resources/GameResources.h"

#include "base/Format.h"

namespace Quondel {

using Icon = GameResources::Icon;

void GameResources::Init() {
    preloaded_ = PreLoadResourcesData::Load();
    // An empty set takes the place of a missing one, so that preloaded_ is never null after Init.
    // PreLoadRes and the getters dereference it without a test.
    if (!preloaded_) preloaded_ = std::make_shared<PreLoadResourcesData>();
}

void GameResources::DoEndScene() {
    // Routines stop first, so that none of them goes on working while the caches are emptied. The
    // preloaded set is left alone and serves the next scene.
    StopRoutines();
    sprites_.DoCleanUp();
    sounds_.DoCleanUp();
    dataAssets_.DoCleanUp();
}

Icon GameResources::GetSprite(const std::string& path) {
    // The second argument asks for the error to be logged. It is false once the path is known to
    // hold nothing, so a list that draws the same missing icon again and again does not fill the
    // log.
    const Icon sprite = sprites_.GetResources(path, !sprites_.IsNullResources(path));  // one error a scene is enough
    return sprite ? sprite : preloaded_->ErrorImage;
}

Icon GameResources::GetRewardIcon(const InGameRewardInfo& reward) {
    using enum InGameRewardType;
    switch (reward.Reward) {
        case Ghost: return GetGhostIcon(reward.Identity);
        case HeroChar: return GetSprite(Format("Sprite/Icon/Hero/Hero{0:D2}", reward.Identity));
        case GhostRandomAll: return GetSprite("Sprite/Icon/Coupon/RandomGhost");
        case GhostRandomS: return GetGhostRandomGradeIcon(GradePosition::S);
        case GhostRandomA: return GetGhostRandomGradeIcon(GradePosition::A);
        case GhostRandomB: return GetGhostRandomGradeIcon(GradePosition::B);
        case GhostRandomC: return GetGhostRandomGradeIcon(GradePosition::C);
        case RandomEquipItem: return GetSprite("Sprite/Icon/Coupon/RandomSpecialItem");
        case CommonItem: return GetCommonItemIcon(reward.Identity);
        case HeroCostume: return GetCostumeIconImage(reward.Identity);
        // The ticket's picture lies with those of the random weapons, and its file bears the name
        // of the reward kind.
        case FightInstantBuffTicket: return GetEquipRandomGradeIcon(reward.Reward);
        default:
            // What is left is either a random weapon of some grade, drawn by its kind, or a
            // possession. A kind that is neither ends in the default of GetPossessionImage and
            // gives null, not the error image.
            return reward.IsRandomEquipItem() ? GetEquipRandomGradeIcon(reward.Reward)
                                              : GetPossessionImage(reward.AsPossession());
    }
}

Icon GameResources::GetPriceIcon(const InGamePriceInfo& price) {
    // Ghosts and common items are told apart by Identity; any other price is taken for a
    // possession and has one picture per type.
    if (price.IsGhost()) return GetGhostIcon(price.Identity);
    if (price.IsCommonItem()) return GetCommonItemIcon(price.Identity);
    return GetPossessionImage(price.AsPossession());
}

Icon GameResources::GetPossessionImage(PossessionType possession) const {
    using enum PossessionType;
    switch (possession) {
        case Jewel: return preloaded_->PossessionJewelSprite;
        case Gold: return preloaded_->PossessionSGoldSprite;
        case Candy: return preloaded_->PossessionCandySprite;
        case Hammer: return preloaded_->PossessionHammerSprite;
        case Skein: return preloaded_->PossessionSkeinSprite;
        case SweepTicket: return preloaded_->PossessionSweepTicketSprite;
        case AdvanceHammer: return preloaded_->PossessionAdvHammerSprite;
        case AdvanceSkein: return preloaded_->PossessionAdvSkeinSprite;
        // Null means that the type has no picture. No path is tried, so nothing is logged and the
        // error image does not appear.
        default: return nullptr;
    }
}

Icon GameResources::GetCommonItemIcon(int itemNumber) {
    return GetSprite(Format("Sprite/Icon/CommonItem/{0:D2}", itemNumber));
}

Icon GameResources::GetPropertyIcon(ItemAttributeIDs attribute) {
    // The file bears the attribute's name as Format writes it, so a new name for the enumerator
    // needs a new file name as well.
    return GetSprite(Format("Sprite/Icon/InstantProperty/{0}", attribute));
}

Icon GameResources::GetMysteryBoxIcon(int number) {
    return GetSprite(Format("Sprite/Icon/MysteryBox/BossRewardBox{0:D2}", number));
}

Icon GameResources::GetEventQuestIconImage(int number) {
    return GetSprite(Format("Sprite/Event/{0:D3}", number));
}

Icon GameResources::GetGradePosition(GradePosition grade) {
    // Relies on the order of the enumerators: the grades with a picture have to stand before
    // REINFORCE_01. Null is returned before a path is built, so the higher grades log no error.
    return grade < GradePosition::REINFORCE_01 ? GetSprite(Format("Sprite/Icon/Grade/{0}", grade)) : nullptr;
}

Icon GameResources::GetHeroArrowImage(int hero, int arrowLevel) {
    // Hero 2 at arrow level 15 gives "Sprite/Icon/Arrow/02/015": two digits for the folder, three
    // for the file.
    return GetSprite(Format("Sprite/Icon/Arrow/{0:D2}/{1:D3}", hero, arrowLevel));
}

Icon GameResources::GetHeroDamageIcon(bool white) {
    return GetSprite(white ? "Sprite/Icon/Icon_Attack_Get" : "Sprite/Icon/Icon_Attack");
}

Icon GameResources::GetBaseArrowAdvanceLevelIcon(int level) {
    return GetSprite(Format("Sprite/Icon/BaseArrowAdvance/{0:D2}", level));
}

Icon GameResources::GetCostumeIconImage(int number) {
    // The number is not padded here, unlike in most of the paths: costume 7 is the file "7", not
    // "07".
    return GetSprite(Format("Sprite/Icon/Costume/{0}", number));
}

Icon GameResources::GetCostumeAdvanceLevelIcon(int level) {
    return GetSprite(Format("Sprite/Icon/CostumeAdvance/{0:D2}", level));
}

Icon GameResources::GetGhostIcon(int number) {
    return GetSprite(Format("Sprite/Icon/Ghost/{0:D3}", number));
}

Icon GameResources::GetGhostLockIcon(GradePosition grade) {
    return GetSprite(Format("Sprite/Icon/Ghost/GhostGrade_{0}", grade));
}

Icon GameResources::GetGhostNewIcon(GradePosition grade) {
    return GetSprite(Format("Sprite/Icon/G_New_{0}", grade));
}

Icon GameResources::GetGhostRandomGradeIcon(GradePosition grade) {
    return GetSprite(Format("Sprite/Icon/RandomIcon/Ghost/GhostRandom{0}", grade));
}

Icon GameResources::GetEquipItemIconImage(int number) {
    return GetSprite(Format("Sprite/Icon/Weapon/{0:D3}", number));
}

Icon GameResources::GetEquipItemBgImage(EquipItemGradePosition grade) {
    // The grade goes in as a number with two digits, where the ghost and grade icons use its name.
    return GetSprite(Format("Sprite/Icon/WeaponBG/GradeBG_{0:D2}", ToNumber(grade)));
}

Icon GameResources::GetEquipRandomGradeIcon(InGameRewardType kind) {
    return GetSprite(Format("Sprite/Icon/RandomIcon/Weapon/{0}", kind));
}

Icon GameResources::GetSingleStageHeroIcon(int number) {
    return GetSprite(Format("Sprite/Icon/HeroRankIcon/{0:D3}", number));
}

Icon GameResources::GetSingleStageGhostIcon(int number) {
    return GetSprite(Format("Sprite/Icon/RankIcon/{0:D3}", number));
}

Icon GameResources::GetDefenceModeRankIcon(int rank) {
    return GetSprite(Format("Sprite/Icon/DefenceRankIcon/RankCountIcon{0:D2}", rank));
}

Icon GameResources::GetCountryFlagIcon(std::string_view countryCode) {
    // The test comes first because an empty code would build the path "Sprite/Icon/Flag/Flag_" and
    // end in the error image.
    return countryCode.empty() ? nullptr : GetSprite(Format("Sprite/Icon/Flag/Flag_{0}", countryCode));
}

std::shared_ptr<SkeletonData> GameResources::GetHeroSkeletonAsset(int number, bool ui) {
    // The hero's number fills both places, the folder and the file. The skeleton is asked from
    // Resources directly, past the caches that DoEndScene empties, and a miss is not replaced by
    // anything.
    const std::string_view path =
        ui ? "Skeleton/Hero/{0:00}/Ui/{0:00}_Ui_SkeletonData" : "Skeleton/Hero/{0:00}/InGame/{0:00}_SkeletonData";
    return Resources::Load<SkeletonData>(Format(path, number));
}

std::shared_ptr<SkeletonData> GameResources::LoadSDGhostSkeletonDataAsset(int number) {
    return Resources::Load<SkeletonData>(Format("Skeleton/Monster/{0:000}/{0:000}_SkeletonData", number));
}

std::string GameResources::ChapterBackgroundTemplate(int chapter) {
    return Format("Prefab/MainBG/Shooting/BG{0:D2}", chapter);
}

std::string GameResources::StoryEpisodeTemplate(int chapter) {
    return Format("Prefab/Popup/StoryMode/StoryMode_EpisodePopup_{0:D2}", chapter);
}

std::string GameResources::LobbyHeroTemplate(int hero) {
    return Format("Prefab/CharHero/Main/Hero{0:D2}", hero);
}

std::string GameResources::HeroFigureTemplate(int hero) {
    // This figure and the moving one below share a folder; only the start of the file name, Hero
    // or HeroViewChar, keeps them apart.
    return Format("Prefab/CharHero/Page/Hero{0:D2}", hero);
}

std::string GameResources::HeroPageFigureTemplate(int hero) {
    return Format("Prefab/CharHero/Page/HeroViewChar{0:D2}", hero);
}

std::string GameResources::FightHeroTemplate(int hero) {
    return Format("Fight/Hero/HeroChar{0:D2}", hero);
}

std::string GameResources::HeroArrowTemplate(int hero, int bulletLevel) {
    return Format("Fight/Bullet/Hero/{0:D2}/{1:D3}", hero, bulletLevel);
}

std::string GameResources::SpecialArrowTemplate(int hero, int kind) {
    // The special arrows have a folder of their own below the hero's, so kind 15 of hero 2 is
    // "02/Special/15" and does not meet bullet level 15, which is "02/015".
    return Format("Fight/Bullet/Hero/{0:D2}/Special/{1:D2}", hero, kind);
}

std::string GameResources::CostumeEffectTemplate(std::string_view effect) {
    return Format("Fight/Particle/{0}", effect);
}

std::string GameResources::TutorialGuideTemplate(std::string_view prefab) {
    return Format("Prefab/Popup/Tutorial/{0}", prefab);
}

std::string GameResources::ChallengePartTemplate(int part) {
    return Format("Prefab/Popup/ChallengeMode/FightChallengeModePopupDialog{0:D2}", part);
}

std::string GameResources::BossBackgroundTemplate(int chapter) {
    return Format("Prefab/Popup/BossMode/PopupBG/BossBG{0:D2}", chapter);
}

std::string GameResources::MysteryBoxRewardTemplate(int box) {
    return Format("Prefab/Popup/BossMode/FightBossRewardBoxPopup{0:D2}", box);
}

std::string GameResources::NoticePopupTemplate(std::string_view popupName) {
    return Format("Prefab/Popup/{0}", popupName);
}

std::string GameResources::ChallengeNoticeSection(int part) {
    // The name of a section within ChallengeNoticeTemplate, not a path: part 2 gives "Chapter02".
    return Format("Chapter{0:D2}", part);
}

std::string GameResources::WeaponSlotNoticeSection(int level) {
    return Format("WeaponSlot_Lv{0:D2}", level);
}

std::string GameResources::StageRankRewardTemplate(int chapter) {
    return Format("Prefab/Popup/SingleStageRankRewardPopupDialog{0:D2}", chapter);
}

std::string GameResources::PassPopupTemplate(int group) {
    return Format("Prefab/Popup/Pass/PassPopup{0:D2}", group);
}

std::string GameResources::ShopPackageTemplate(int packageId) {
    return Format("Prefab/Popup/ShopPackage/PackageItem_{0:D3}", packageId);
}

LotteryTemplate GameResources::DrawRevealTemplate(std::string_view kind, int id, bool isTicket, std::size_t count) {
    constexpr int SharedGhostLayout = 3;
    // A ticket never counts as single, even when it brings one prize, because its layout is chosen
    // by the ticket branch below.
    const bool isSingle = !isTicket && count == 1;
    std::string name;
    if (isTicket) {
        name = Format("LotteryGet{0}RandomPopup_Ticket_{1:D2}", kind, id);
    } else {
        // With id 5, one ghost gives "LotteryGetGhostRandomPopup05" and ten ghosts give
        // "LotteryGetGhostRandomPopup03". Weapons keep their id for any count, so ten of them give
        // "LotteryGetItemRandomPopup05". A ticket with id 5 gives
        // "LotteryGetItemRandomPopup_Ticket_05".
        name = Format("LotteryGet{0}RandomPopup{1:D2}", kind, kind == "Ghost" && !isSingle ? SharedGhostLayout : id);
    }
    return {"Prefab/Popup/Lottery/" + name, name, isSingle};
}

std::string_view GameResources::FightBackgroundTemplate(const FightCommonStageConfig& stage) {
    // The result is a view and owns no text. The default is a literal and stays valid; a stage's
    // own name has to outlive the use of the view.
    return stage.OwnBackground().value_or("Prefab/FightBG/Shooting/01");
}

std::string GameResources::MonsterTemplate(std::string_view name) {
    return Format("Fight/Monster/{0}", name);
}

std::string GameResources::ObstacleTemplate(std::string_view name) {
    return Format("Fight/Obstacle/{0}", name);
}

std::string GameResources::CollisionObjectTemplate(std::string_view name) {
    return Format("Fight/CollisionObject/{0}", name);
}

std::string GameResources::EnemyBulletTemplate(int number) {
    return Format("Fight/Bullet/Enemy/{0:D3}", number);
}

}  // namespace Quondel
