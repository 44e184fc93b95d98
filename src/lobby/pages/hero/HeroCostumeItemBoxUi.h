#pragma once

#include <memory>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"
#include "playerdata/records/HeroRecords.h"

namespace Quondel {

class ButtonControl;
class GrayScaleButtonControl;
class IMainPageHeroViewContext;
class Image;
class ShopBuyItemButtonControl;
class Text;

/// A costume on the hero page: worn, wearable, for sale, or locked behind a feat or an event, with what can be done
/// with it now.
class HeroCostumeItemBoxUi : public Component, public AsksRules {
public:
    static void Describe(Fields<HeroCostumeItemBoxUi>& fields);

    bool IsCostumeActivated() const { return currentItem_ && currentItem_->IsActivated(); }
    int CostumeId() const { return currentItem_ ? currentItem_->UniqueNumber : 0; }

    /// Null without the rules.
    Ref<HeroCostumeItemBoxUi> Create(int id, IMainPageHeroViewContext& context);
    void OnUpdateView();

private:
    void ShowActivated(const UserCostumeData& costume);
    void ShowLocked(const UserCostumeData& costume, const HeroCostumeItemConfig& config);

    void OnEquip();
    void OnLevelUp();
    void OnAdvance();
    void OnPreview();
    void OnPreviewOff();

    Ref<Text> itemNameText_;
    Ref<Text> gradeText_;
    Ref<Text> itemLevelText_;
    Ref<Text> attributeInfoText_;
    Ref<Text> advanceLevelText_;
    Ref<Text> levelUpCostCountText_;
    Ref<Text> questConditionText_;
    Ref<Text> questConditionCountText_;
    Ref<Text> eventConditionText_;
    Ref<Image> costumeIconImage_;
    Ref<Image> levelUpCostIconImage_;
    Ref<GrayScaleButtonControl> levelUpButton_;
    Ref<ButtonControl> advanceLevelUpButton_;
    Ref<ShopBuyItemButtonControl> shopButtonControl_;
    Ref<Node> lockViewObj_;
    Ref<Node> equipViewObj_;
    Ref<Node> equipedViewObj_;
    Ref<Node> upgradeViewObj_;
    Ref<Node> maxLevelObj_;
    Ref<Node> advanceLevelViewObj_;
    Ref<Node> advanceLevelIconObj_;
    Ref<Node> newMarkObj_;
    Ref<Node> productViewObj_;
    Ref<Node> questConditionViewObj_;
    Ref<Node> eventConditionViewObj_;
    Ref<Node> previewOffObj_;
    Ref<Node> levelUpEff_;

    /// Shared, so that it stays readable when a cloud load replaces the records.
    std::shared_ptr<const UserCostumeData> currentItem_;
    IMainPageHeroViewContext* context_ = nullptr;
};

}  // namespace Quondel
