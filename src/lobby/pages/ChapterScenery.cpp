/*
 * Binds the named parts of a chapter background's template to the public fields that the lobby
 * page fills in.
 */
#include "lobby/pages/ChapterScenery.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

void ChapterScenery::Describe(Fields<ChapterScenery>& fields) {
    fields.Add("Play", &ChapterScenery::Play);
    fields.Add("Lock", &ChapterScenery::Lock);
    fields.Add("Previous", &ChapterScenery::Previous);
    fields.Add("Next", &ChapterScenery::Next);
    fields.Add("NewBadge", &ChapterScenery::NewBadge);
    fields.Add("MainGhost", &ChapterScenery::MainGhost);
    fields.Add("SubGhost", &ChapterScenery::SubGhost);
    fields.Add("SubGhostShadow", &ChapterScenery::SubGhostShadow);
    fields.Add("Record", &ChapterScenery::Record);
    fields.Add("Cleared", &ChapterScenery::Cleared);
    // This and the three entries below may be missing from a template, so code that fills them in
    // has to test each reference first. The entries above are not optional.
    fields.Add("PassView", &ChapterScenery::PassView).Optional();
    fields.Add("NextRewardStage", &ChapterScenery::NextRewardStage).Optional();
    fields.Add("PassButton", &ChapterScenery::PassButton).Optional();
    fields.Add("PassNewIcon", &ChapterScenery::PassNewIcon).Optional();
}

}  // namespace Quondel
