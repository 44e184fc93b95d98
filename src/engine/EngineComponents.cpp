/*
 * Registers the engine's built-in component classes, grouped by area: rendering, interface,
 * animation, sound, physics, controls and layout. The Engine constructor calls it before content
 * is indexed, so these classes are known before that engine can load anything from its index.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MayCoverText.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PageView.h"
#include "engine/ui/controls/PointerTrigger.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Quondel {

// A new engine component needs an entry in one of these lists; other classes are added to
// Engine::Components by whoever owns them.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Camera, SpriteRenderer, LineRenderer>();
    registry.Add<Canvas, CanvasGroup, RectClip, Image, Text, InvisibleUIGraphic, MayCoverText>();
    registry.Add<ClipPlayer, SkeletonRenderer, ParticleEmitter, VideoPlayer>();
    registry.Add<AudioSource>();
    registry.Add<Body, BoxCollider, CircleCollider>();
    // ScrollView has no include named after it: its declaration arrives through one of the headers
    // above.
    registry.Add<Button, Toggle, InputField, Dropdown, ScrollView, PageView, PointerTrigger>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter>();
}

}  // namespace Quondel
