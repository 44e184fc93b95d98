#pragma once

#include "engine/scene/Component.h"

namespace Quondel {

class ButtonControl;
class SkeletonRenderer;
class Text;

/// What the lobby's first page fills in on the background of a normal chapter: its buttons, its record and its ghosts.
/// It is the root of each chapter's template.
class ChapterScenery : public Component {
public:
    static void Describe(Fields<ChapterScenery>& fields);

    Ref<ButtonControl> Play;
    /// Shown instead of Play while the chapter is closed.
    Ref<Node> Lock;
    Ref<ButtonControl> Previous;
    Ref<ButtonControl> Next;
    /// On Next, while the next chapter has not been looked at.
    Ref<Node> NewBadge;

    Ref<SkeletonRenderer> MainGhost;
    Ref<SkeletonRenderer> SubGhost;
    Ref<Node> SubGhostShadow;

    /// The stage reached, out of the chapter's stages.
    Ref<Text> Record;
    Ref<Node> Cleared;

    /// The pass's next reward; a background without them shows none.
    Ref<Node> PassView;
    Ref<Text> NextRewardStage;
    Ref<ButtonControl> PassButton;
    /// On the pass button, while some reward of the pass can be claimed.
    Ref<Node> PassNewIcon;
};

}  // namespace Quondel
