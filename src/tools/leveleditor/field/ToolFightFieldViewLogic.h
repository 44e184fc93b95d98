#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "config/GameEnums.h"
#include "config/stages/FightBuilderConfigs.h"
#include "fight/world/field/FightFieldViewObject.h"
#include "fight/world/pools/GameObjectFactory.h"
#include "framework/containers/IndexListSimple.h"

namespace Quondel {

class AudioListener;
class ButtonControl;
class Camera;
class FightBulletBarrageWorkerLogic;
class FightMonsterCharCollisionObject;
class FightMonsterCharObject;
class LineRenderer;
class MapObstacleSpriteObject;

/// The level editor's preview of a stage: the fight's own monsters, obstacles, monster parts and barrages, placed from
/// the records that the editor's windows edit, without a hero, rules or a fight mode. Objects are picked with the left
/// button and dragged with the right one, which writes their position into their record; the wheel zooms, and the
/// pause button stops the engine's clock.
///
/// The records stay the windows'; the field only refers to them. Its objects are named after their records' unique
/// names: monsters directly under MonsterField, obstacles under ObstacleField, and a monster's parts under its child
/// "area". A part is known by its monster's name and its own, since a copied monster's parts keep their names.
class ToolFightFieldViewLogic final : public Component, public IFightFieldViewLogic {
public:
    enum class ToolFieldObjectType : std::int32_t { Monster, Obstacle, MonsterCollision };

    using MonsterRecord = std::shared_ptr<FightMonsterBuilderConfig>;
    using ObstacleRecord = std::shared_ptr<FightObstacleBuilderConfig>;
    using CollisionRecord = std::shared_ptr<FightMonsterCollisionObjectConfig>;
    /// A part's monster, then the part's own name.
    using CollisionKey = std::pair<std::string, std::string>;

    /// The wheel's zoom stops here: a camera with no angle, or a half-turn, shows nothing that can be edited.
    static constexpr float MinFieldOfView = 1;
    static constexpr float MaxFieldOfView = 179;
    /// Degrees for each notch of the wheel; turning it up zooms in.
    static constexpr float FieldOfViewPerNotch = 10;

    static void Describe(Fields<ToolFightFieldViewLogic>& fields);

    ToolFightFieldViewLogic();
    ~ToolFightFieldViewLogic() override;

    /// With the picked or moved object and its kind. Subscribers add and remove themselves.
    Event<Node&, ToolFieldObjectType> OnSelectedObjectCallbacks;
    Event<Node&, ToolFieldObjectType> OnUpdateObjectPosCallbacks;

    /// While false and no measure is pending, the pointer does nothing here.
    bool IsAvailableMousePick = true;

    /// Switched on, alive and shown.
    bool IsActiveLogic() const { return isActive_ && IsActiveInHierarchy(); }
    FightPlayMode CurrentEditFightMode() const { return editMode_; }
    int CurrentCapterNum() const { return chapter_; }
    bool IsDirtyCameraFOV() const { return isZoomed_; }
    const std::string& FightBGFileName() const { return backgroundPath_; }
    Ref<Node> FightBGView() const { return background_; }
    /// Non-empty while a measure is pending.
    const std::string& ReservedPickObjectName() const { return reservedName_; }
    Ref<Node> FollowObject() const { return followed_; }

    // Switching and scenery

    /// Also resets the zoom; a change of mode drops the background on show. Nothing at all when already so.
    void SetActiveLogic(FightPlayMode mode, bool active);
    /// Forgets every record, removes every object, stops the barrages and ends a pending measure.
    void CleanupField();
    /// Hides the field, its camera and its ears while a game runs beside the tool (true), and shows them again.
    void OnFireExtraFightScene(bool active);
    /// The mode's own background of a chapter. It also resets the zoom.
    void SetChapterView(int chapter);
    void OnFireChangeFightBG(std::string_view path);
    void OnFireVisibleHeroStatusView(bool visible);
    bool IsVisibleHeroStatusView() const;
    void OnFireModifyHeroScale(float scale);
    /// The line joins two objects while both are set.
    void SetSelectLineLinkObject(Ref<Node> first, Ref<Node> second);
    /// The engine's clock; the pause button is red unless it runs at exactly 1.
    void SetGameTimeScaleValue(float value);
    /// Measure mode: the next right drag of that object reports how far it went and puts it back.
    void GetObjectLocalMoveDistance(std::string_view name, std::function<void(Vec3)> callback);
    /// Forgets a pending measure and its receiver, and puts an object that is being measured back.
    void CancelObjectLocalMoveDistance();
    void OnZoomReset();
    void OnTogglePause();

    // Objects from records. Each answers null when its template or its monster is missing.

    Ref<FightMonsterCharObject> OnCreateMonsterChar(const MonsterRecord& record);
    Ref<MapObstacleSpriteObject> OnCreateSpriteObstacle(const ObstacleRecord& record);
    Ref<FightMonsterCharCollisionObject> OnCreateMonsterCollisionObject(const CollisionRecord& record);
    /// Puts the object where its record says, at its scale and order.
    Ref<FightMonsterCharObject> OnFireModofyMonsterChar(const FightMonsterBuilderConfig& record);
    Ref<MapObstacleSpriteObject> OnFireModofySpriteObstacle(const FightObstacleBuilderConfig& record);
    Ref<FightMonsterCharCollisionObject> OnFireModofyMonsterCharCollisionObject(
        const FightMonsterCollisionObjectConfig& record);
    /// With its parts.
    void OnDeleteMonsterChar(std::string_view name);
    void OnDeleteObstacle(std::string_view name);
    void OnDeleteMonsterCharCollisionObject(std::string_view monster, std::string_view name);
    /// Builds the monster and its parts anew, as after a change of its look.
    Ref<FightMonsterCharObject> OnRestoreMonsterChar(const MonsterRecord& record);
    Ref<FightMonsterCharCollisionObject> OnFireChangeModelCharCollisionObject(const CollisionRecord& record);

    Ref<FightMonsterCharObject> FindMonsterChar(std::string_view name) const;
    Ref<MapObstacleSpriteObject> FindObstacleObject(std::string_view name) const;
    /// Of a part whose record is on the field.
    Ref<FightMonsterCharCollisionObject> FindMonsterCharCollisionObject(std::string_view monster,
                                                                        std::string_view name) const;
    /// The monster's look, or nothing for a monster that is not on the field.
    std::optional<std::string> FindMonsterCharResName(std::string_view name) const;
    MonsterRecord InternalFindMonster(std::string_view name) const;
    ObstacleRecord InternalFindObstacle(std::string_view name) const;
    CollisionRecord InternalFindMonsterCharCollisionConfig(std::string_view monster, std::string_view name) const;

    // Previews

    /// Plays every object's motion from its record's place, with the barrages armed, at full speed.
    void OnExecAllPreviewTweenMotion();
    /// Stops every motion and barrage, and puts everything back.
    void OnCancelAllTweenMotion();
    /// Each answers false, doing nothing, while switched off or without the monster.
    bool OnFireBarrageShoot(const FightMonsterBuilderConfig& monster,
                            const std::shared_ptr<FightBulletBarrageShotConfig>& shot, Action onEnd = nullptr);
    bool OnFireBarrageShoot(const FightMonsterBuilderConfig& monster, const Rows<FightBulletBarrageShotConfig>& shots,
                            Action onEnd = nullptr);
    /// An absent list fires nothing, but still stops the monster's barrage.
    bool OnFireBarrageShoot(const FightMonsterBuilderConfig& monster,
                            const OptionalRows<FightBulletBarrageShotConfig>& shots, Action onEnd = nullptr) {
        return OnFireBarrageShoot(monster, RowsOrNone(shots), std::move(onEnd));
    }
    bool OnFireBarrageShootTrigger(const FightMonsterBuilderConfig& monster,
                                   MonsterFightBulletBarrageShotTriggerConfig& trigger, Action onEnd = nullptr);
    bool OnFireStopPreviewActiveShooterEditor(const FightMonsterBuilderConfig& monster);
    void OnFireCancelFightBarrageShoot(const FightMonsterBuilderConfig& monster) {
        OnFireStopPreviewActiveShooterEditor(monster);
    }

    /// The ticked objects, in the order they came.
    const std::vector<Ref<FightFieldViewObject>>& FieldObjects() const { return fieldObjects_.Items(); }
    GameObjectFactory& ObjectFactory() { return pool_; }

    // The field as the fight's objects see it: no mode, no hero, no death effect, never paused (the engine's clock
    // pauses it instead).

    FightPlayMode CurrentPlayMode() const override { return FightPlayMode::NumValues; }
    std::string_view MonsterExplosionParticle() const override { return {}; }
    bool IsGamePaused() const override { return false; }
    Ref<FightFieldViewObject> HeroCharView() const override { return nullptr; }
    Ref<Node> TryFindFieldTransform(FightFieldIds group) const override;
    FightBulletBarrageWorkerLogic& BulletBarrageWorkerContext() override { return *barrages_; }
    /// The preview makes parts only from records.
    Ref<FightMonsterCharCollisionObject> CreateMonsterCollisionObject(std::string_view, Ref<Node>) override {
        return nullptr;
    }
    /// At once, unlike a fight's field.
    void OnRemoveFieldObject(FightFieldViewObject& object) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void EachFixedStep() override;
    void EachLateFrame() override;

    Ref<Node> TakeFromPool(std::string_view path) override;
    void Admit(FightFieldViewObject& object, Ref<Node> parent) override;

    bool IsPointerInView() const;
    void Zoom(float notches);
    void HandlePointer();
    void Pick(bool left, bool right);
    void EndMeasure();
    void WriteBack();
    void Follow();
    void Retire(FightFieldViewObject& object);
    void TintPause(bool paused);
    void PlaceFrom(Node& node, const FightBuilderConfig& record);
    /// A record's object, made from its template, named and placed; null, and nothing left, when the template has no T.
    template <class T>
    Ref<T> Spawn(const Template& prefab, Ref<Node> parent, const FightBuilderConfig& record);
    Ref<Node> FindCollisionNode(std::string_view monster, std::string_view name) const;

    Ref<Camera> camera_;
    Ref<Node> monsterField_;
    Ref<Node> obstacleField_;
    Ref<Node> bulletField_;
    Ref<Node> field_;
    Ref<Node> backgroundParent_;
    Ref<Node> heroStatusView_;
    Ref<AudioListener> listener_;
    Ref<LineRenderer> linkRenderer_;
    Ref<ButtonControl> zoomResetButton_;
    Ref<ButtonControl> pauseButton_;
    Ref<Node> heroObject_;

    Ref<Node> background_;
    std::string backgroundPath_;
    bool isActive_ = false;
    std::string reservedName_;
    Vec3 reservedPosition_{};
    std::function<void(Vec3)> measureCallback_;
    int chapter_ = -1;
    FightPlayMode editMode_ = FightPlayMode::NumValues;

    GameObjectFactory pool_;
    PX::UTIL::IndexListSimpleT<int, Ref<FightFieldViewObject>> fieldObjects_;
    std::unique_ptr<FightBulletBarrageWorkerLogic> barrages_;

    std::map<std::string, MonsterRecord, std::less<>> monsters_;
    std::map<std::string, ObstacleRecord, std::less<>> obstacles_;
    std::map<CollisionKey, CollisionRecord> collisions_;

    Ref<Node> followed_;
    Ref<Node> linkFirst_;
    Ref<Node> linkSecond_;
    float initialFieldOfView_ = 0;
    bool isZoomed_ = false;
    bool hasInitialFieldOfView_ = false;
};

}  // namespace Quondel
