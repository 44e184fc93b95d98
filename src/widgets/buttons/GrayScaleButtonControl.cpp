/*
 * Switches a button between its usable and its greyed look by walking the node tree, and plays the
 * click sound before running the button's action.
 */
#include "widgets/buttons/GrayScaleButtonControl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioFx.h"

namespace Quondel {
namespace {

constexpr float DisabledTextAlpha = 0.7f;

void ShowEnabled(Node& node, bool enabled) {
    // Text is asked for first, so a node with both a text and an image has only its text changed.
    if (const Ref<Text> text = node.Get<Text>()) {
        text->Color.A = enabled ? 1 : DisabledTextAlpha;
        text->OutlineColor.A = enabled ? 1 : 0;
    } else if (const Ref<Image> image = node.Get<Image>()) {
        image->Grey = !enabled;
    }
}

}  // namespace

void GrayScaleButtonControl::OnClick() {
    if (const Ref<AudioFx> effects = AudioFx::Instance()) effects->Play("fx/button");
    Action();
}

void GrayScaleButtonControl::SetEnableState(bool enabled) {
    // The exchange stores the new state and yields the old one: true to true returns here, while
    // true to false goes on to repaint the tree.
    if (std::exchange(ButtonPtr().Interactable, enabled) == enabled) return;
    GetNode().ForEachInTree([&](Node& node) { ShowEnabled(node, enabled); });
}

}  // namespace Quondel
