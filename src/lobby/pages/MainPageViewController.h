#pragma once

#include <vector>

#include "app/AsksRules.h"
#include "config/LobbyPages.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Image;
class PageButton;

/// The bottom menu: a button for each page, and a highlight that slides to the chosen one.
class MainPageViewController : public Component, public AsksRules {
public:
    static void Describe(Fields<MainPageViewController>& fields);

    /// Called at the tap, while the highlight is still on its way.
    Delegate<void(PageView previous, PageView current)> Callback;

    PageView CurrentPageView() const { return current_; }
    void OnFireGoPageView(PageView view);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void Select(std::size_t index);
    void Deselect(std::size_t index);
    void InternalOnChangeActiveHero();

    // By page. A page that the scene lacks has no button.
    std::vector<Color> viewButtonColor_;
    std::vector<Ref<PageButton>> pageViewButton_;
    std::vector<Ref<Node>> navigationTarget_;
    std::vector<float> restingIconHeight_;

    Ref<Image> navigationImage_;
    Ref<Image> heroIconImage_;
    Ref<Image> heroDisIconImage_;
    float restoreAnimTime_ = 0.7f;
    float transitionsAnimTime_ = 0.7f;
    float transitionsIconHeight_ = 80;

    PageView current_ = PageView::NumValues;
    Tween selection_;
};

}  // namespace Quondel
