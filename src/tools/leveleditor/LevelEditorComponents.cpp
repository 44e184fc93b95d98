/*
 * Adds the level tool's component types to the ComponentRegistry that the caller passes in, from
 * the scene logic down to the tween editors. Each type goes in as a template argument, so its full
 * definition has to be included here. A new component of the tool needs its header above and its
 * name in one of the calls below.
 */
#include "tools/leveleditor/LevelEditorComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/LevelToolSceneLogic.h"
#include "tools/leveleditor/ToolWindowChrome.h"
#include "tools/leveleditor/base/ToolListView.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"
#include "tools/leveleditor/windows/TooFightChapterEditor.h"
#include "tools/leveleditor/windows/TooFightStageEditor.h"
#include "tools/leveleditor/windows/ToolFieldObjectEditor.h"
#include "tools/leveleditor/windows/ToolFieldPickEditor.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterDetailEditorView.h"
#include "tools/leveleditor/windows/ToolFightBarrageShooterTriggerDetailEditorView.h"
#include "tools/leveleditor/windows/ToolFightFieldViewTweenEditor.h"

namespace Quondel {

void RegisterLevelEditorComponents(ComponentRegistry& registry) {
    registry.Add<LevelToolSceneLogic, DevToolEditor>();
    // The two handles go in, and their shared base ToolWindowHandle does not: its constructor is
    // protected, so it exists only as part of a handle.
    registry.Add<ToolWindowDraggablePanel, ToolWindosResizePanel>();
    registry.Add<ToolPropertyRow, ToolPropertyPanel, ToolListRow, ToolListView>();
    // DeployMonsterStatusCell has no header of its own name here; it arrives through one of the
    // included headers.
    registry.Add<TooFightChapterEditor, TooFightStageEditor, DeployMonsterStatusCell>();
    registry.Add<ToolFightFieldViewLogic>();
    registry.Add<ToolFieldPickCell, ToolFieldMonsterPickEditor, ToolFieldObstaclePickEditor>();
    registry.Add<ToolFightBarragePatternEditor, ToolFightBarrageShooterDetailEditorView,
                 ToolFightBarrageShooterTriggerDetailEditorView>();
    registry.Add<ToolTweenMotionSequenceBoxUI, ToolFightMonsterEditor, ToolFightMonsterCollisionObjEditor,
                 ToolFieldObstacleEditor>();
    registry.Add<ToolFightFieldViewTweenMovePosViewUI, ToolFightFieldViewTweenJumpViewUI,
                 ToolFightFieldViewTweenScaleViewUI, ToolFightFieldViewTweenEditor>();
}

}  // namespace Quondel
