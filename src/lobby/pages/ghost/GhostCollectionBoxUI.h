#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AsksRules.h"
#include "config/ghosts/GhostConfigs.h"
#include "framework/containers/InHierarchyPrefabFactory.h"

namespace Quondel {

class ButtonControl;
class ClipPlayer;
class GhostShortBoxUI;
class Image;
class Text;

inline namespace NetDatastructure {
struct UserGhostCollectionInfo;
}

/// A line of a collection's bonuses.
class GhostAttributeRow : public Component {
public:
    static void Describe(Fields<GhostAttributeRow>& fields);

    void Set(std::string text) const;
    /// Grey while the collection is not begun.
    void SetGrey(bool grey) const;

private:
    Ref<Image> bullet_;
    Ref<Text> info_;
};

/// A collection on the ghost page: its ghosts with what the next level takes of each, its level, the damage it adds,
/// its bonuses, and a button for the next level once the ghosts are there.
class GhostCollectionBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<GhostCollectionBoxUI>& fields);

    const std::shared_ptr<const GhostCollectionConfig>& Config() const { return config_; }
    /// Set by TryInit, by enabling and by the page after a level-up; a refresh leaves it set.
    bool IsNeedUpdate = false;

    GhostCollectionBoxUI& TryInit(std::shared_ptr<const GhostCollectionConfig> config,
                                  Delegate<void(GhostCollectionBoxUI&)> activeCallback);
    void OnUpdateView();

    bool IsGhostGraphicVisible() const { return isGhostGraphicVisible_; }
    void SetGhostGraphicVisible(bool visible);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void OnActiveCollectionLevelUp();

    void Resize();
    void ShowBegun(const UserGhostCollectionInfo& record);
    void ShowNotBegun();
    void ShowCells(int cost) const;
    void SetGrey(bool grey) const;
    void ShowAttributes(int level) const;

    Ref<Text> damagePointText_;
    Ref<Text> levelText_;
    std::vector<Ref<GhostShortBoxUI>> ghostBoxUIs_;
    Ref<Node> complatedView_;
    Ref<Node> proceedingView_;
    Ref<Node> levelView_;
    Ref<ButtonControl> levelUpButton_;
    Ref<ClipPlayer> getEffectAnimation_;
    Ref<Node> attributeGroupView_;
    Ref<GhostAttributeRow> attributeRow_;
    float defaultHeight_ = 0;
    float hasAttributeDefaultHeight_ = 0;
    float attributePieceHeight_ = 0;

    std::shared_ptr<const GhostCollectionConfig> config_;
    Delegate<void(GhostCollectionBoxUI&)> onFireActiveCollection_;
    InHierarchyPrefabFactory<GhostAttributeRow> attributeViewUIs_;
    bool isGhostGraphicVisible_ = true;
};

}  // namespace Quondel
