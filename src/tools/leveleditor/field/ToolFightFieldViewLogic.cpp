/*
 * Runs the level editor's view of a fight field: it builds monsters, obstacles and monster parts
 * from their records, lets the pointer pick and drag them, and previews their motions and
 * barrages. The records stay the source of truth: the maps hold them by unique name, the scene
 * nodes carry the same names, and a finished drag writes the node's position back into its record.
 * Short-lived field objects go another way, from the pool through Admit into a list stepped each
 * frame, and back through Retire. SetActiveLogic switches the field on for a play mode, and much
 * of the rest does nothing until then. A monster has to exist before its parts, which hang under a
 * node of its own.
 */
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

#include <algorithm>

#include "app/GameClock.h"
#include "base/Format.h"
#include "config/FightModes.h"
#include "config/GameTagExtension.h"
#include "config/resources/GameResources.h"
#include "engine/EngineTime.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "fight/world/barrage/FightBulletBarrageWorkerLogic.h"
#include "fight/world/field/FightLayers.h"
#include "fight/world/monsters/FightMonsterCharCollisionObject.h"
#include "fight/world/monsters/FightMonsterCharObject.h"
#include "fight/world/scenery/MapObstacleSpriteObject.h"
#include "framework/widgets/ButtonControl.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {
namespace {

using ObjectType = ToolFightFieldViewLogic::ToolFieldObjectType;

// Red marks a button whose state departs from the usual one, a zoomed camera or a time scale other
// than 1; white marks the usual state.
constexpr Color Red{1, 0, 0, 1};
constexpr Color White{1, 1, 1, 1};
// The node that a monster's parts stand under, which no template has.
constexpr std::string_view PartsNode = "area";

void Tint(const Ref<ButtonControl>& button, Color color) {
    // A missing button, or one without a target graphic, is passed over, so callers change their
    // state first and need not ask whether it can be shown.
    if (!button) return;
    if (const Ref<Graphic> face = button->Button().TargetGraphic()) face->Color = color;
}

/// The kind that a pickable object's tag tells; nothing for any other.
std::optional<ObjectType> KindOf(const Node& node) {
    if (node.Tag == TagName(InGameTagDef::Monster)) return ObjectType::Monster;
    if (node.Tag == TagName(InGameTagDef::MapObstacle)) return ObjectType::Obstacle;
    if (node.Tag == TagName(InGameTagDef::MonsterCollision)) return ObjectType::MonsterCollision;
    return std::nullopt;
}

/// The template of a record's object, as the game names it.
std::shared_ptr<Template> TemplateOf(std::string (*path)(std::string_view), const FightBuilderConfig& record) {
    // The path function is a parameter so that monsters, obstacles and parts share this one
    // lookup; each caller hands in the GameResources function of its kind and tests the result for
    // null.
    return Resources::TryLoad<Template>(path(record.ViewResources));
}

// Gives null when no template loads from the path, which the caller has to test before using the
// node.
Ref<Node> Instance(std::string_view path, Ref<Node> parent) {
    const auto found = Resources::TryLoad<Template>(path);
    return found ? found->Instantiate(parent) : nullptr;
}

}  // namespace

// The two optional fields, heroStatusView_ and heroObject_, are tested wherever they are used.
// Others, such as camera_ and linkRenderer_, are dereferenced without a test, so making one of
// them optional means adding tests at its uses.
void ToolFightFieldViewLogic::Describe(Fields<ToolFightFieldViewLogic>& fields) {
    fields.Add("FightCamera", &ToolFightFieldViewLogic::camera_);
    fields.Add("MonsterField", &ToolFightFieldViewLogic::monsterField_);
    fields.Add("ObstacleField", &ToolFightFieldViewLogic::obstacleField_);
    fields.Add("BulletField", &ToolFightFieldViewLogic::bulletField_);
    fields.Add("Field", &ToolFightFieldViewLogic::field_);
    fields.Add("FightBGParent", &ToolFightFieldViewLogic::backgroundParent_);
    fields.Add("FightHeroStatusView", &ToolFightFieldViewLogic::heroStatusView_).Optional();
    fields.Add("LinkRenderer", &ToolFightFieldViewLogic::linkRenderer_);
    fields.Add("CameraPosFixButton", &ToolFightFieldViewLogic::zoomResetButton_);
    fields.Add("GameTimerStopButton", &ToolFightFieldViewLogic::pauseButton_);
    fields.Add("HeroObject", &ToolFightFieldViewLogic::heroObject_).Optional();
    fields.Method("OnZoomReset", &ToolFightFieldViewLogic::OnZoomReset);
    fields.Method("OnTogglePause", &ToolFightFieldViewLogic::OnTogglePause);
}

ToolFightFieldViewLogic::ToolFightFieldViewLogic() : barrages_(std::make_unique<FightBulletBarrageWorkerLogic>()) {}

// Defaulted here and not inline because destroying the unique_ptr needs the complete
// FightBulletBarrageWorkerLogic, which this file includes.
ToolFightFieldViewLogic::~ToolFightFieldViewLogic() = default;

void ToolFightFieldViewLogic::WhenCreated() {
    zoomResetButton_->Action = {this, &ToolFightFieldViewLogic::OnZoomReset};
    pauseButton_->Action = {this, &ToolFightFieldViewLogic::OnTogglePause};
    // Drops lines that the renderer came with; from here on a line appears only while both ends of
    // a link are set.
    linkRenderer_->Lines.clear();
}

// Later than WhenCreated, so that the registry exists wherever the scene puts the field.
void ToolFightFieldViewLogic::WhenStarted() {
    if (const Ref<DevToolEditor> editor = DevToolEditor::Instance()) editor->SetFieldViewLogic(Ref(*this));
    // The node hides itself unless SetActiveLogic has already switched the field on by the time it
    // starts.
    if (!isActive_) GetNode().SetActive(false);
}

// Switching

void ToolFightFieldViewLogic::SetActiveLogic(FightPlayMode mode, bool active) {
    // A call that leaves the active state as it is does nothing, even with another mode. To change
    // the mode of an active field, switch it off first and then on with the new mode.
    if (active == IsActiveLogic()) return;
    isActive_ = active;
    // The camera's angle is recorded on the first real switch only, and before OnZoomReset, which
    // restores it. Recording again on later switches could take a zoomed angle for the initial
    // one.
    if (!std::exchange(hasInitialFieldOfView_, true)) initialFieldOfView_ = camera_->FieldOfView();
    OnZoomReset();
    if (mode != editMode_ && background_) {
        std::exchange(background_, nullptr)->DestroyImmediately();
        backgroundPath_.clear();  // so that the same path may be shown again
    }
    // Forgets the chapter, so that the next SetChapterView passes its test even for the same
    // number. If chapter 3 was on show and is asked for again, its background path is looked up
    // anew.
    chapter_ = -1;
    editMode_ = mode;
    if (GetNode().IsActive() != active) GetNode().SetActive(active);
}

void ToolFightFieldViewLogic::CleanupField() {
    // Let go of the dragged node before anything is destroyed, so that the next frame does not
    // move a node that is gone. Clearing the reserved name below also ends a pending measure,
    // without calling its receiver.
    followed_ = nullptr;
    monsters_.clear();
    obstacles_.clear();
    collisions_.clear();
    reservedName_.clear();
    barrages_->DoForceCleanupRunShooter();

    // The children are gathered first, because destroying one while walking Children() would
    // change the list under the loop. Each reference is tested again before use, since an earlier
    // destruction may have taken that node too.
    std::vector<Ref<Node>> doomed;
    for (const Ref<Node>& group : {monsterField_, obstacleField_}) {
        for (Node& child : group->Children()) doomed.emplace_back(child);
    }
    backgroundPath_.clear();
    for (const Ref<Node>& node : doomed) {
        if (node) node->DestroyImmediately();
    }

    // Walked from a copy, since freeing one may remove others.
    const std::vector<Ref<FightFieldViewObject>> objects = fieldObjects_.Items();
    // Emptied before the objects are freed: an OnRemoveFieldObject that arrives during the loop
    // then finds nothing to delete and returns, so no object is retired twice.
    fieldObjects_.Clear();
    for (const Ref<FightFieldViewObject>& object : objects) {
        if (!object) continue;
        object->GetNode().SetActive(false);
        object->SetRemoved();
        Retire(*object);
    }
}

void ToolFightFieldViewLogic::OnFireExtraFightScene(bool active) {
    // Entering and leaving the extra scene both bring time back to normal speed, so a pause set in
    // the editor does not carry over in either direction.
    SetGameTimeScaleValue(1);
    // A field that no stage window has switched on stays hidden afterwards too.
    GetNode().SetActive(!active && isActive_);
    camera_->GetNode().SetActive(!active);
}

// Scenery

void ToolFightFieldViewLogic::SetChapterView(int chapter) {
    OnZoomReset();
    // A mode without a row has no background to offer, so only the zoom is reset. The same holds
    // for a chapter already on show, which also keeps a pending measure alive.
    const FightModeRow* mode = FightModeOf(editMode_);
    if (!mode || chapter == chapter_) return;
    // A new chapter drops a pending measure, since the object it names belongs to the view being
    // left.
    reservedName_.clear();
    chapter_ = chapter;
    OnFireChangeFightBG(Format(mode->ToolBackground, chapter));
}

void ToolFightFieldViewLogic::OnFireChangeFightBG(std::string_view path) {
    if (path == backgroundPath_) return;
    // The old background goes before the new one is made, so a path that fails to load leaves the
    // field without a background and not with the former one.
    if (const Ref<Node> old = std::exchange(background_, nullptr)) old->DestroyImmediately();
    // A background that could not be shown is not on show: the same path may be chosen again once it exists.
    backgroundPath_.clear();
    background_ = Instance(path, backgroundParent_);
    if (!background_) return;
    background_->SetActive(true);
    backgroundPath_ = path;
}

void ToolFightFieldViewLogic::OnFireVisibleHeroStatusView(bool visible) {
    if (heroStatusView_) heroStatusView_->SetActive(visible);
}

bool ToolFightFieldViewLogic::IsVisibleHeroStatusView() const {
    return heroStatusView_ && heroStatusView_->IsActiveInHierarchy();
}

void ToolFightFieldViewLogic::OnFireModifyHeroScale(float scale) {
    if (heroObject_) heroObject_->SetLocalScale(scale);
}

void ToolFightFieldViewLogic::SetSelectLineLinkObject(Ref<Node> first, Ref<Node> second) {
    linkFirst_ = first;
    linkSecond_ = second;
    // Cleared here because EachLateFrame returns early when an end is missing and would leave the
    // last line standing.
    if (!first || !second) linkRenderer_->Lines.clear();
}

void ToolFightFieldViewLogic::SetGameTimeScaleValue(float value) {
    EngineTime::SetScale(value);
    // Slow and fast motion count as departures too: 0, 0.5 and 2 all turn the pause button red,
    // and only exactly 1 turns it white.
    TintPause(value != 1);
}

// Reserves a measure: the next right-button drag of the object with this name reports how far it
// moved and does not change its record. A second call replaces the name and the receiver of the
// first. While the field is inactive the callback is dropped uncalled.
void ToolFightFieldViewLogic::GetObjectLocalMoveDistance(std::string_view name, std::function<void(Vec3)> callback) {
    if (!IsActiveLogic()) return;
    measureCallback_ = std::move(callback);
    reservedName_ = name;
}

void ToolFightFieldViewLogic::CancelObjectLocalMoveDistance() {
    // Only an object being dragged for a measure is put back. In an ordinary drag no name is
    // reserved, so the object stays under the pointer.
    if (!reservedName_.empty() && followed_) std::exchange(followed_, nullptr)->SetLocalPosition(reservedPosition_);
    reservedName_.clear();
    measureCallback_ = nullptr;
}

void ToolFightFieldViewLogic::OnZoomReset() {
    // Before the first activation no angle has been recorded, and the camera keeps the one it has;
    // the flag and the button are reset all the same.
    if (hasInitialFieldOfView_) camera_->SetFieldOfView(initialFieldOfView_);
    isZoomed_ = false;
    Tint(zoomResetButton_, White);
}

void ToolFightFieldViewLogic::OnTogglePause() {
    // Any running speed counts as not paused. Resuming goes to 1, whatever the speed was before:
    // from 2, one press gives 0 and the next gives 1.
    if (EngineTime::Scale() > 0) {
        EngineTime::SetScale(0);
        TintPause(true);
    } else {
        EngineTime::SetScale(1);
        TintPause(false);
    }
}

void ToolFightFieldViewLogic::TintPause(bool paused) {
    Tint(pauseButton_, paused ? Red : White);
}

// Each frame

void ToolFightFieldViewLogic::EachFrame() {
    if (!IsActiveLogic()) return;
    const float deltaTime = GameClock::DeltaTime();
    const bool inView = IsPointerInView();
    // The wheel is handled before the pointer, so picking and following in this frame already
    // convert the pointer through the new camera angle.
    if (inView) Zoom(Input::Wheel().y);

    barrages_->OnUpdateFrame(deltaTime);
    // By position, re-reading the count: an object that leaves takes its place from the next, which then waits for
    // the next frame.
    for (int i = 0; i < fieldObjects_.Count(); ++i) {
        const Ref<FightFieldViewObject> object = fieldObjects_.GetAt(i);
        if (object && object->IsSteppedByField()) object->OnUpdateFrame(deltaTime);
    }

    // A reserved measure lets the pointer work even while picking is switched off; without one,
    // the flag decides.
    if (reservedName_.empty() && !IsAvailableMousePick) return;
    if (inView) {
        HandlePointer();
    } else if (followed_ && !reservedName_.empty()) {
        // A measure that leaves the view is not taken: the object goes back, and the measure stays pending.
        std::exchange(followed_, nullptr)->SetLocalPosition(reservedPosition_);
    } else if (followed_) {
        // An ordinary drag that leaves the view ends as if the button had been released: the
        // object stays where it was last moved and its record takes that position.
        WriteBack();
    }
    // Runs after the release handling, which clears followed_. An object released in this frame
    // therefore keeps the place from the frame before, the same one that was written or measured.
    if (followed_) Follow();
}

void ToolFightFieldViewLogic::EachFixedStep() {
    if (!IsActiveLogic()) return;
    const float deltaTime = GameClock::FixedDeltaTime();
    for (int i = 0; i < fieldObjects_.Count(); ++i) {
        const Ref<FightFieldViewObject> object = fieldObjects_.GetAt(i);
        // Only objects that implement IFightFixedStepObject take part. The cast of an empty
        // reference gives null as well, so it needs no test of its own.
        if (auto* stepped = dynamic_cast<IFightFixedStepObject*>(object.Get())) stepped->OnFixedUpdate(deltaTime);
    }
}

// Works in the late step so that the line is drawn from where the two nodes stand after this
// frame's movement. The ends are turned from world space into the renderer's own, and assign keeps
// the list at exactly one line.
void ToolFightFieldViewLogic::EachLateFrame() {
    if (!linkFirst_ || !linkSecond_) return;
    const Affine fromWorld = linkRenderer_->GetNode().FromWorld();
    const LineRenderer::Line line{.From = fromWorld.Point(linkFirst_->Position()),
                                  .To = fromWorld.Point(linkSecond_->Position()),
                                  .Color = linkRenderer_->Color};
    linkRenderer_->Lines.assign(1, line);
}

bool ToolFightFieldViewLogic::IsPointerInView() const {
    return camera_->PixelRect().Contains(Input::PointerPosition());
}

void ToolFightFieldViewLogic::Zoom(float notches) {
    // A value that is not a number would pass through std::clamp unchanged and reach the camera,
    // so it is stopped here along with the frames in which the wheel did not move.
    if (notches == 0 || !std::isfinite(notches)) return;
    // Positive notches narrow the angle and bring the field closer; negative ones widen it. The
    // result stays between the two limits however far the wheel is turned in one frame.
    const float angle =
        std::clamp(camera_->FieldOfView() - notches * FieldOfViewPerNotch, MinFieldOfView, MaxFieldOfView);
    camera_->SetFieldOfView(angle);
    // The button is tinted only on the first step away from the initial angle. It stays red until
    // OnZoomReset, even if the wheel happens to bring the angle back.
    if (!std::exchange(isZoomed_, true)) Tint(zoomResetButton_, Red);
}

void ToolFightFieldViewLogic::HandlePointer() {
    const bool left = Input::WasPressed(MouseButton::Left);
    const bool right = Input::WasPressed(MouseButton::Right);
    // While an object is followed, further presses pick nothing, so a drag cannot jump to another
    // object midway.
    if ((left || right) && !followed_) Pick(left, right);
    // A quick click may press and release in one frame.
    if (!followed_ || !Input::WasReleased(MouseButton::Right)) return;
    if (reservedName_.empty()) return WriteBack();
    EndMeasure();
}

void ToolFightFieldViewLogic::Pick(bool left, bool right) {
    // A part lies on its monster: the nearest wins, and among equals the one that came later.
    const Vec2 point = camera_->ScreenToWorld(Input::PointerPosition());
    Ref<Node> hit;
    for (const Ref<Collider>& collider : Physics::OverlapPoint(point, Layer(FightLayers::FieldView).Bit())) {
        Node& node = collider->GetNode();
        // Colliders on the layer without one of the three tags are ignored, which also guarantees
        // that KindOf has a value for the hit further down.
        if (!KindOf(node)) continue;
        if (!hit || node.Position().z <= hit->Position().z) hit = node;
    }
    if (!hit) return;

    if (!reservedName_.empty()) {
        // While a measure is pending, only a right press on the named object counts. Left clicks
        // select nothing then, and other objects cannot be dragged.
        if (!right || hit->Name != reservedName_) return;
        reservedPosition_ = hit->LocalPosition();
        // The starting position is kept in local space, as the move is later reported as a local
        // difference.
        followed_ = hit;
    } else if (left) {
        // Left only selects and never starts a drag. If both buttons go down in one frame, left
        // wins.
        OnSelectedObjectCallbacks.Fire(*hit, *KindOf(*hit));
    } else {
        followed_ = hit;
    }
}

void ToolFightFieldViewLogic::EndMeasure() {
    Node& node = *followed_;
    // Taken before the object is put back, since the difference would be zero afterwards. Dragged
    // from a local (1, 2, 0) to (4, 6, 0), the receiver gets (3, 4, 0) and the object stands at
    // (1, 2, 0) again.
    const Vec3 moved = node.LocalPosition() - reservedPosition_;
    node.SetLocalPosition(reservedPosition_);
    // Copied first: the receiver may reserve the next measure.
    const auto callback = std::exchange(measureCallback_, nullptr);
    followed_ = nullptr;
    // All measure state is cleared before the call, so a measure reserved inside the receiver
    // survives it.
    reservedName_.clear();
    if (callback) callback(moved);
}

void ToolFightFieldViewLogic::WriteBack() {
    // followed_ is emptied first, so the drag is over on every path below, including those that
    // find no record.
    const Ref<Node> node = std::exchange(followed_, nullptr);
    const auto kind = node ? KindOf(*node) : std::nullopt;
    if (!kind) return;
    FightBuilderConfig* record = nullptr;
    switch (*kind) {
        // The raw pointer outlives the temporary shared pointer because the map still holds the
        // same record.
        case ObjectType::Monster: record = InternalFindMonster(node->Name).get(); break;
        case ObjectType::Obstacle: record = InternalFindObstacle(node->Name).get(); break;
        case ObjectType::MonsterCollision: {
            // A part's name is unique only within its monster, so the monster is found by going up
            // two levels: the part stands under the parts node, and that under the monster.
            const Ref<Node> area = node->Parent();
            const Ref<Node> monster = area ? area->Parent() : nullptr;
            if (monster) record = InternalFindMonsterCharCollisionConfig(monster->Name, node->Name).get();
            break;
        }
    }
    if (!record) return;
    // Listeners are told only after the record holds the new position, so they can read it from
    // there.
    record->Position = node->LocalPosition();
    OnUpdateObjectPosCallbacks.Fire(*node, *kind);
}

void ToolFightFieldViewLogic::Follow() {
    Node& node = *followed_;
    const Vec2 point = camera_->ScreenToWorld(Input::PointerPosition());
    // The depth is kept while dragging, because Pick uses z to decide which of several overlapping
    // objects is hit.
    node.SetPosition(Vec3(point, node.Position().z));
}

// The field's own objects

Ref<Node> ToolFightFieldViewLogic::TryFindFieldTransform(FightFieldIds group) const {
    switch (group) {
        case FightFieldIds::Bullet: return bulletField_;
        case FightFieldIds::Monster: return monsterField_;
        case FightFieldIds::Obstacle: return obstacleField_;
        // Groups without a node of their own fall back to the field itself, so this returns the
        // general parent and not null for them.
        default: return field_;
    }
}

Ref<Node> ToolFightFieldViewLogic::TakeFromPool(std::string_view path) {
    return IsActiveLogic() ? pool_.CreateObject(path) : nullptr;
}

void ToolFightFieldViewLogic::Admit(FightFieldViewObject& object, Ref<Node> parent) {
    Node& node = object.GetNode();
    if (!parent) parent = field_;
    if (node.Parent() != parent) node.SetParent(parent);
    // The object is placed under its parent, allocated and switched on before it joins the list,
    // so the frame loops do not meet one that is half set up.
    object.Alloc(Ref(*this), true);
    node.SetActive(true);
    fieldObjects_.Add(object.GetFieldObjectIdentifier(), object);
}

void ToolFightFieldViewLogic::OnRemoveFieldObject(FightFieldViewObject& object) {
    if (!IsActiveLogic()) return;
    object.SetRemoved();
    // An object that is not in the list has already been retired or was never admitted; stopping
    // here keeps it from going back to the pool twice.
    if (!fieldObjects_.Delete(object.GetFieldObjectIdentifier())) return;
    object.GetNode().SetActive(false);
    Retire(object);
}

void ToolFightFieldViewLogic::Retire(FightFieldViewObject& object) {
    if (object.IsAllocated()) object.Free();
    Node& node = object.GetNode();
    // Pooled objects are returned under their node name, so a node must not be renamed while it is
    // on the field. Objects that do not come from the factory are left switched off and are not
    // pooled.
    if (object.IsObjectFactory()) pool_.FreeObject(node.Name, node);
}

// Objects from records

// The records keep a depth of scale of 0; the objects keep theirs at 1.
void ToolFightFieldViewLogic::PlaceFrom(Node& node, const FightBuilderConfig& record) {
    // Local, so a part's record is relative to its monster and the part moves along when the
    // monster is dragged.
    node.SetLocalPosition(record.Position);
    node.SetLocalScale({record.Scale.x, record.Scale.y, 1});
}

template <class T>
Ref<T> ToolFightFieldViewLogic::Spawn(const Template& prefab, Ref<Node> parent, const FightBuilderConfig& record) {
    const Ref<Node> node = prefab.Instantiate(parent);
    const Ref<T> object = node ? node->Get<T>() : nullptr;
    // A template without the expected component yields nothing, and its instance is destroyed at
    // once so that no unnamed leftover stays in the field.
    if (!object) {
        if (node) node->DestroyImmediately();
        return nullptr;
    }
    node->SetActive(true);
    // The name ties the node to its record: the Find methods look children up by it, and WriteBack
    // uses it to reach the maps. Renaming the node elsewhere would cut that tie.
    node->Name = record.UniqueName;
    PlaceFrom(*node, record);
    object->SetViewSortingLayer(record.OrderInLayer);
    return object;
}

Ref<FightMonsterCharObject> ToolFightFieldViewLogic::OnCreateMonsterChar(const MonsterRecord& record) {
    const auto prefab = record ? TemplateOf(&GameResources::MonsterTemplate, *record) : nullptr;
    const auto monster = prefab ? Spawn<FightMonsterCharObject>(*prefab, monsterField_, *record) : nullptr;
    if (!monster) return nullptr;
    monster->SetAniamtion("idle", true, 1);
    monster->Alloc(Ref<IFightFieldViewLogic>(*this), false);  // for its barrages
    // Recorded only once the object exists. The name should be free beforehand, since this
    // replaces an older record but leaves an older node in place; OnRestoreMonsterChar deletes
    // first for that reason.
    monsters_.insert_or_assign(record->UniqueName, record);
    return monster;
}

Ref<MapObstacleSpriteObject> ToolFightFieldViewLogic::OnCreateSpriteObstacle(const ObstacleRecord& record) {
    const auto prefab = record ? TemplateOf(&GameResources::ObstacleTemplate, *record) : nullptr;
    const auto obstacle = prefab ? Spawn<MapObstacleSpriteObject>(*prefab, obstacleField_, *record) : nullptr;
    if (!obstacle) return nullptr;
    obstacles_.insert_or_assign(record->UniqueName, record);
    return obstacle;
}

Ref<FightMonsterCharCollisionObject> ToolFightFieldViewLogic::OnCreateMonsterCollisionObject(
    const CollisionRecord& record) {
    // The monster is looked up before anything loads. A null record ends here too, so the lines
    // below may dereference it.
    const Ref<FightMonsterCharObject> monster = record ? FindMonsterChar(record->TargetUniqueName) : nullptr;
    if (!monster) return nullptr;
    const auto prefab = TemplateOf(&GameResources::CollisionObjectTemplate, *record);
    if (!prefab) return nullptr;
    Ref<Node> area = monster->GetNode().Child(PartsNode);
    // The parts node is made with the monster's first part and shared by later ones.
    if (!area) area = Node::Create(std::string(PartsNode), monster->GetNode());
    const auto part = Spawn<FightMonsterCharCollisionObject>(*prefab, area, *record);
    if (!part) return nullptr;
    collisions_.insert_or_assign(CollisionKey(record->TargetUniqueName, record->UniqueName), record);
    return part;
}

Ref<FightMonsterCharObject> ToolFightFieldViewLogic::OnFireModofyMonsterChar(const FightMonsterBuilderConfig& record) {
    const Ref<FightMonsterCharObject> monster = FindMonsterChar(record.UniqueName);
    if (!monster) return nullptr;
    // Brings an existing object in line with its place, scale and sorting layer only. A changed
    // ViewResources needs OnRestoreMonsterChar, which builds the object again from its template.
    PlaceFrom(monster->GetNode(), record);
    monster->SetViewSortingLayer(record.OrderInLayer);
    return monster;
}

Ref<MapObstacleSpriteObject> ToolFightFieldViewLogic::OnFireModofySpriteObstacle(
    const FightObstacleBuilderConfig& record) {
    const Ref<MapObstacleSpriteObject> obstacle = FindObstacleObject(record.UniqueName);
    if (!obstacle) return nullptr;
    PlaceFrom(obstacle->GetNode(), record);
    obstacle->SetViewSortingLayer(record.OrderInLayer);
    return obstacle;
}

Ref<FightMonsterCharCollisionObject> ToolFightFieldViewLogic::OnFireModofyMonsterCharCollisionObject(
    const FightMonsterCollisionObjectConfig& record) {
    const auto part = FindMonsterCharCollisionObject(record.TargetUniqueName, record.UniqueName);
    if (!part) return nullptr;
    PlaceFrom(part->GetNode(), record);
    part->SetViewSortingLayer(record.OrderInLayer);
    return part;
}

void ToolFightFieldViewLogic::OnDeleteMonsterChar(std::string_view name) {
    if (!IsActiveLogic()) return;
    if (const auto found = monsters_.find(name); found != monsters_.end()) monsters_.erase(found);
    const Ref<FightMonsterCharObject> monster = FindMonsterChar(name);
    if (!monster) return;
    // The first half of the key is the monster's name, so this drops the records of all its parts,
    // whose nodes go with the monster below.
    std::erase_if(collisions_, [name](const auto& entry) { return entry.first.first == name; });
    SetSelectLineLinkObject(nullptr, nullptr);
    monster->OnFireCleanupFightBulletBarrage();
    // Covers a drag of one of the parts as well, as it would be destroyed together with its
    // monster.
    if (followed_ && followed_->IsWithin(monster->GetNode())) followed_ = nullptr;
    monster->GetNode().DestroyImmediately();
}

void ToolFightFieldViewLogic::OnDeleteObstacle(std::string_view name) {
    if (!IsActiveLogic()) return;
    if (const auto found = obstacles_.find(name); found != obstacles_.end()) obstacles_.erase(found);
    const Ref<MapObstacleSpriteObject> obstacle = FindObstacleObject(name);
    if (!obstacle) return;
    if (followed_ == Ref(obstacle->GetNode())) followed_ = nullptr;
    obstacle->GetNode().DestroyImmediately();
}

void ToolFightFieldViewLogic::OnDeleteMonsterCharCollisionObject(std::string_view monster, std::string_view name) {
    const auto found = collisions_.find(CollisionKey(monster, name));
    if (found == collisions_.end()) return;
    if (const Ref<Node> node = FindCollisionNode(monster, name)) {
        if (followed_ == node) followed_ = nullptr;
        node->DestroyImmediately();
    }
    collisions_.erase(found);
}

Ref<FightMonsterCharObject> ToolFightFieldViewLogic::OnRestoreMonsterChar(const MonsterRecord& record) {
    if (!record) return nullptr;
    // The order matters: the old monster frees the name, the new one takes it, and only then can
    // the parts find their monster by it.
    OnDeleteMonsterChar(record->UniqueName);
    const Ref<FightMonsterCharObject> monster = OnCreateMonsterChar(record);
    for (const CollisionRecord& part : RowsOrNone(record->CollisionObjects)) OnCreateMonsterCollisionObject(part);
    return monster;
}

Ref<FightMonsterCharCollisionObject> ToolFightFieldViewLogic::OnFireChangeModelCharCollisionObject(
    const CollisionRecord& record) {
    if (!record) return nullptr;
    OnDeleteMonsterCharCollisionObject(record->TargetUniqueName, record->UniqueName);
    return OnCreateMonsterCollisionObject(record);
}

// Finding

Ref<FightMonsterCharObject> ToolFightFieldViewLogic::FindMonsterChar(std::string_view name) const {
    const Ref<Node> node = monsterField_->Child(name);
    return node ? node->Get<FightMonsterCharObject>() : nullptr;
}

Ref<MapObstacleSpriteObject> ToolFightFieldViewLogic::FindObstacleObject(std::string_view name) const {
    const Ref<Node> node = obstacleField_->Child(name);
    return node ? node->Get<MapObstacleSpriteObject>() : nullptr;
}

Ref<Node> ToolFightFieldViewLogic::FindCollisionNode(std::string_view monster, std::string_view name) const {
    const Ref<Node> owner = monsterField_->Child(monster);
    const Ref<Node> area = owner ? owner->Child(PartsNode) : nullptr;
    return area ? area->Child(name) : nullptr;
}

Ref<FightMonsterCharCollisionObject> ToolFightFieldViewLogic::FindMonsterCharCollisionObject(
    std::string_view monster, std::string_view name) const {
    // Needs both a record and a node, whereas FindCollisionNode is content with the node alone.
    if (!collisions_.contains(CollisionKey(monster, name))) return nullptr;
    const Ref<Node> node = FindCollisionNode(monster, name);
    return node ? node->Get<FightMonsterCharCollisionObject>() : nullptr;
}

std::optional<std::string> ToolFightFieldViewLogic::FindMonsterCharResName(std::string_view name) const {
    const MonsterRecord record = InternalFindMonster(name);
    // An unknown monster gives nullopt, which keeps it apart from a monster whose record holds an
    // empty name.
    return record ? std::optional(record->ViewResources) : std::nullopt;
}

// The return type is written after the parameters because MonsterRecord is a name of the class and
// is only found there once the class has been named.
auto ToolFightFieldViewLogic::InternalFindMonster(std::string_view name) const -> MonsterRecord {
    const auto found = monsters_.find(name);
    return found == monsters_.end() ? nullptr : found->second;
}

auto ToolFightFieldViewLogic::InternalFindObstacle(std::string_view name) const -> ObstacleRecord {
    const auto found = obstacles_.find(name);
    return found == obstacles_.end() ? nullptr : found->second;
}

auto ToolFightFieldViewLogic::InternalFindMonsterCharCollisionConfig(std::string_view monster,
                                                                     std::string_view name) const -> CollisionRecord {
    const auto found = collisions_.find(CollisionKey(monster, name));
    return found == collisions_.end() ? nullptr : found->second;
}

// Previews

void ToolFightFieldViewLogic::OnExecAllPreviewTweenMotion() {
    if (!IsActiveLogic()) return;
    // Ends a pause or a changed speed, so that the preview plays at normal speed.
    SetGameTimeScaleValue(1);
    for (const auto& [name, record] : monsters_) {
        const Ref<FightMonsterCharObject> monster = FindMonsterChar(name);
        if (!monster) continue;
        monster->OnFireCleanupFightBulletBarrage();
        // Each run starts from the record's place. Without this, a second preview would begin
        // wherever the first had carried the monster.
        PlaceFrom(monster->GetNode(), *record);
        monster->ExecTweenMotion(record->TransformTween);
        monster->OnUpdateBulletBarrage(RowsOrNone(record->BarrageShotTrigger), RowsOrNone(record->BarrageShot));
        for (const CollisionRecord& partRecord : RowsOrNone(record->CollisionObjects)) {
            const auto part = partRecord ? FindMonsterCharCollisionObject(name, partRecord->UniqueName) : nullptr;
            if (!part) continue;
            PlaceFrom(part->GetNode(), *partRecord);
            part->ExecTweenMotion(partRecord->TransformTween);
        }
    }
    for (const auto& [name, record] : obstacles_) {
        const Ref<MapObstacleSpriteObject> obstacle = FindObstacleObject(name);
        if (!obstacle) continue;
        PlaceFrom(obstacle->GetNode(), *record);
        obstacle->ExecTweenMotion(record->TransformTween);
    }
}

void ToolFightFieldViewLogic::OnCancelAllTweenMotion() {
    if (!IsActiveLogic()) return;
    for (const auto& [name, record] : monsters_) {
        const Ref<FightMonsterCharObject> monster = FindMonsterChar(name);
        if (!monster) continue;
        monster->OnFireCleanupFightBulletBarrage();
        // The motion is cancelled before the object is put back, so that it cannot move the object
        // away from its recorded place again.
        monster->OnFireCancelCurrentMotion();
        PlaceFrom(monster->GetNode(), *record);
        for (const CollisionRecord& partRecord : RowsOrNone(record->CollisionObjects)) {
            const auto part = partRecord ? FindMonsterCharCollisionObject(name, partRecord->UniqueName) : nullptr;
            if (!part) continue;
            part->OnFireCancelCurrentMotion();
            PlaceFrom(part->GetNode(), *partRecord);
        }
    }
    for (const auto& [name, record] : obstacles_) {
        const Ref<MapObstacleSpriteObject> obstacle = FindObstacleObject(name);
        if (!obstacle) continue;
        obstacle->OnFireCancelCurrentMotion();
        PlaceFrom(obstacle->GetNode(), *record);
    }
}

bool ToolFightFieldViewLogic::OnFireBarrageShoot(const FightMonsterBuilderConfig& record,
                                                 const std::shared_ptr<FightBulletBarrageShotConfig>& shot,
                                                 Action onEnd) {
    const Ref<FightMonsterCharObject> monster = IsActiveLogic() ? FindMonsterChar(record.UniqueName) : nullptr;
    if (!monster) return false;
    monster->OnFireCleanupFightBulletBarrage();
    // A null shot is a request to stop: what was running has been cleaned up and onEnd is not
    // called. True therefore tells that the monster was found, not that something was fired.
    if (!shot) return true;
    shot->BuildShooter();
    monster->OnFireFightBulletBarrage({shot}, std::move(onEnd));
    return true;
}

bool ToolFightFieldViewLogic::OnFireBarrageShoot(const FightMonsterBuilderConfig& record,
                                                 const Rows<FightBulletBarrageShotConfig>& shots, Action onEnd) {
    const Ref<FightMonsterCharObject> monster = IsActiveLogic() ? FindMonsterChar(record.UniqueName) : nullptr;
    if (!monster) return false;
    for (const auto& shot : shots) {
        // Every shot is built before the barrage starts. Empty entries are skipped here but stay
        // in the list that is handed on.
        if (shot) shot->BuildShooter();
    }
    monster->OnFireCleanupFightBulletBarrage();
    monster->OnFireFightBulletBarrage(shots, std::move(onEnd));
    return true;
}

bool ToolFightFieldViewLogic::OnFireBarrageShootTrigger(const FightMonsterBuilderConfig& record,
                                                        MonsterFightBulletBarrageShotTriggerConfig& trigger,
                                                        Action onEnd) {
    if (!IsActiveLogic()) return false;
    // Fills the trigger's BuildShotConfigList from the monster's shots; without this step the list
    // read below would not reflect the current record.
    trigger.BuildShotConfig(RowsOrNone(record.BarrageShot));
    // Copied: firing rebuilds the monster's triggers, this one among them.
    const Rows<FightBulletBarrageShotConfig> shots = trigger.BuildShotConfigList;
    return OnFireBarrageShoot(record, shots, std::move(onEnd));
}

bool ToolFightFieldViewLogic::OnFireStopPreviewActiveShooterEditor(const FightMonsterBuilderConfig& record) {
    const Ref<FightMonsterCharObject> monster = IsActiveLogic() ? FindMonsterChar(record.UniqueName) : nullptr;
    if (!monster) return false;
    // The answer tells whether there was a monster to stop; it is true even if nothing was being
    // fired.
    monster->OnFireCleanupFightBulletBarrage();
    return true;
}

}  // namespace Quondel
