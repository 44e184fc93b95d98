#pragma once

#include <memory>
#include <vector>

#include "app/AsksRules.h"
#include "config/ghosts/GhostConfigs.h"
#include "engine/scene/Component.h"

namespace Quondel {

class SkeletonRenderer;
class Text;

/// A ghost of a collection card: its figure on its grade's colour, its name, and the copies owned against what the
/// collection's next level takes. A ghost never met stands dark and still, behind a lock.
class GhostShortBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<GhostShortBoxUI>& fields);

    const std::shared_ptr<const GhostConfig>& Ghost() const { return ghost_; }

    void TryInit(std::shared_ptr<const GhostConfig> ghost);
    /// `levelCost` is what the next level takes of each ghost; 0 or less when there is no next level.
    void OnUpdateView(int levelCost);
    void OnSetGhostGraphicVisible(bool visible);

private:
    void WhenCreated() override;
    void WhenDestroyed() override { ghost_ = nullptr; }
    void ShowGrade(GradePosition grade);

    Ref<Text> ghostName_;
    Ref<Text> ghostCount_;
    Ref<Node> countView_;
    /// For grades C, B, A and S, in that order.
    std::vector<Ref<Node>> rankBgObj_;
    Ref<SkeletonRenderer> ghostGrahpic_;
    Ref<Node> lockIcon_;

    std::shared_ptr<const GhostConfig> ghost_;
    /// Where the template puts the figure, before the ghost's own offset.
    Vec2 figureRest_;
};

}  // namespace Quondel
