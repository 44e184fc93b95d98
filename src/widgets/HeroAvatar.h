#pragma once

#include <string>

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

class SkeletonRenderer;

/// The animated figure of the active hero in its costume. It follows changes of both by itself.
class HeroAvatar : public Component, public AsksRules {
public:
    static void Describe(Fields<HeroAvatar>& fields);

    Ref<SkeletonRenderer> HeroGraphic;
    /// Looped after every change of skin.
    std::string DefaultAnimationName = "idle1";

    bool IsVaild() const;

    void OnUpdateView() { OnUpdateHeroChar(); }
    /// Takes the active hero's skeleton, and dresses it.
    void OnUpdateHeroChar();
    /// Puts the worn costume on, which ends a preview.
    void OnUpdateHeroInfo();
    /// Previews a costume.
    void OnExecuteSetVirtualSkin(int costumeIndex);
    void SetSkin(int costumeIndex);

private:
    void WhenCreated() override;
    void WhenEnabled() override { OnUpdateView(); }
};

/// The figure of the hero page.
class HeroAnimationController : public HeroAvatar {
public:
    void SetVisibleState(bool visible);
};

/// The figure inside a dialog.
class HeroGraphicController : public HeroAvatar {
public:
    /// Null for a hero without a template.
    static Ref<HeroGraphicController> OnLoadHeroGraphicController(Node& parent, int heroNumber);
};

}  // namespace Quondel
