#pragma once

#include "app/AsksRules.h"
#include "app/IngameCommandVal.h"
#include "engine/ui/CanvasGroup.h"

namespace Quondel {

/// Base of the lobby's pages. A page is active only while it is open.
class MainPageViewBase : public Component, public AsksRules {
public:
    static void Describe(Fields<MainPageViewBase>& fields);

    bool IsVisible() const { return isVisible_; }

    // An override calls these two.
    virtual void OnFireOpenPage();
    virtual void OnFireClosePage();

    virtual void OnFireCommand(IngameCommandVal) {}
    /// In every frame while the page is open.
    virtual void OnUpdateFrame([[maybe_unused]] float seconds) {}

private:
    Ref<CanvasGroup> mainCanvas_;
    bool isVisible_ = false;
};

}  // namespace Quondel
