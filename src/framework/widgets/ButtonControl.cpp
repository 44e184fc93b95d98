#include "framework/widgets/ButtonControl.h"

#include "engine/ui/Image.h"
#include "framework/audio/AudioFx.h"

namespace Quondel {

void ButtonControl::Describe(Fields<ButtonControl>& fields) {
    fields.Add("DevOnly", &ButtonControl::devOnly_);
}

// On creation, so that a button is ready as soon as a page or a cell has been made.
void ButtonControl::WhenCreated() {
    Button().Clicked.Add({this, &ButtonControl::OnClick});
    if (devOnly_) SetActive(false);
}

void ButtonControl::OnClick() {
    if (const Ref<AudioFx> effects = AudioFx::Instance()) effects->Play("fx/button");
    // A copy: the action may redraw its own row, which gives the button a new action while this one runs.
    const Quondel::Action action = Action;
    action();
}

void ButtonControl::SetBlendedHighlight(float dimming) {
    if (const Ref<Graphic> graphic = Button().TargetGraphic()) graphic->Color.A = 1 - 0.5f * Clamp01(dimming);
}

void PlatformButtonContorl::Describe(Fields<PlatformButtonContorl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("IosSprite", &PlatformButtonContorl::iosSprite_);
    fields.Add("AndroidSprite", &PlatformButtonContorl::androidSprite_);
}

void PlatformButtonContorl::WhenCreated() {
    ButtonControl::WhenCreated();
    if (const Ref<Image> image = Button().TargetGraphic().As<Image>()) image->Sprite = androidSprite_;
}

}  // namespace Quondel
