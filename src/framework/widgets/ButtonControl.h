#pragma once

#include <memory>

#include "engine/ui/controls/Button.h"

namespace Quondel {

class Sprite;

/// What nearly every button carries: the click sound, and one action that code sets.
class ButtonControl : public Component {
public:
    static void Describe(Fields<ButtonControl>& fields);

    Quondel::Action Action;

    Quondel::Button& Button() const { return GetNode().At<Quondel::Button>(""); }
    bool IsInteractable() const { return Button().Interactable; }
    void SetInteractable(bool interactable) { Button().Interactable = interactable; }

    virtual void OnClick();
    /// The button's graphic is opaque when highlighted, and half so otherwise.
    virtual void SetHighlighted(bool highlighted) { SetBlendedHighlight(highlighted ? 0 : 1); }
    virtual void SetBlendedHighlight(float dimming);

protected:
    /// An override calls this one.
    void WhenCreated() override;

private:
    /// It exists only for development, and hides itself.
    bool devOnly_ = false;
};

/// A button whose picture depends on the store that the game is built for.
class PlatformButtonContorl : public ButtonControl {
public:
    static void Describe(Fields<PlatformButtonContorl>& fields);

private:
    void WhenCreated() override;

    std::shared_ptr<Sprite> iosSprite_;
    std::shared_ptr<Sprite> androidSprite_;
};

}  // namespace Quondel
