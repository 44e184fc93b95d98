/*
 * Creates, copies and describes the monsters, monster parts and obstacles that a wave places. New
 * ones start in NewBuilder and copies in RenamedCopy, and both take their name from NewUniqueName.
 * The Describe functions decide which fields are stored and under which keys. Copying goes through
 * that stored form, so a field missing from Describe would be lost in a copy as well as in a file.
 */
#include "config/stages/FightBuilderConfigs.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "base/DateTime.h"
#include "config/ConfigContext.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::inline Datastructure {
namespace {

// Sets the scale because the struct's own default is Vec3{}, not a scale of 1. The other fields
// keep the defaults of the Builder type, so a monster starts with layer 5 and an obstacle with
// layer 10.
template <class Builder>
std::shared_ptr<Builder> NewBuilder(std::string resources) {
    auto builder = std::make_shared<Builder>();
    builder->UniqueName = NewUniqueName();
    builder->ViewResources = std::move(resources);
    builder->Scale = Vec3(1);
    return builder;
}

/// Goes by way of its stored form, so that the copy shares nothing with the original.
template <class Builder>
std::shared_ptr<Builder> RenamedCopy(const Builder& original) {
    auto copy = std::make_shared<Builder>();
    PX::JsonIO::JsonReader::LoadObject(PX::JsonIO::JsonWriter::ToJson(original), *copy);
    // Loading has just brought in the original's name, so the new one has to be set after it.
    copy->UniqueName = NewUniqueName();
    return copy;
}

}  // namespace

// The larger of the clock and last + 1 keeps names apart even when the clock stands still or goes
// back. Two calls at tick 1000 give 3e8 and then 3e9. The counter starts from 0 in each run, so
// between runs only the clock separates the names.
std::string NewUniqueName() {
    static std::int64_t last = 0;
    last = std::max(ConfigContext::Current().Now().Ticks(), last + 1);
    // Sixteen hexadecimal digits hold any positive 64-bit number. std::to_chars writes no
    // terminating zero, so the string is made from the start and the end pointer that it returns.
    char digits[16];
    return {digits, std::to_chars(digits, std::end(digits), last, 16).ptr};
}

// The target has to be the UniqueName of the monster that the part belongs to, as that name is the
// part's only link to it. The caller adds the part to the monster's CollisionObjects itself.
std::shared_ptr<FightMonsterCollisionObjectConfig> FightMonsterCollisionObjectConfig::CreateNewBuilder(
    std::string resources, std::string target) {
    auto part = NewBuilder<FightMonsterCollisionObjectConfig>(std::move(resources));
    part->TargetUniqueName = std::move(target);
    return part;
}

// The copy still targets the same monster, since only its UniqueName is replaced. A caller that
// wants it on another monster has to set TargetUniqueName afterwards.
std::shared_ptr<FightMonsterCollisionObjectConfig> FightMonsterCollisionObjectConfig::CreateCopyConfig(
    const FightMonsterCollisionObjectConfig& other) {
    return RenamedCopy(other);
}

// The keys are what stored files hold, so a key spelled differently here would no longer match the
// files written before.
void FightMonsterCollisionObjectConfig::Describe(Fields<FightMonsterCollisionObjectConfig>& fields) {
    fields.Add("Ver", &FightMonsterCollisionObjectConfig::Version);
    fields.Add("Uniqe", &FightMonsterCollisionObjectConfig::UniqueName);
    fields.Add("Target", &FightMonsterCollisionObjectConfig::TargetUniqueName);
    fields.Add("Resources", &FightMonsterCollisionObjectConfig::ViewResources);
    fields.Add("ZOrder", &FightMonsterCollisionObjectConfig::OrderInLayer).Label("그리기 순서");
    fields.Add("Position", &FightMonsterCollisionObjectConfig::Position).Label("위치");
    fields.Add("Scale", &FightMonsterCollisionObjectConfig::Scale).Label("크기");
    fields.Add("Tween", &FightMonsterCollisionObjectConfig::TransformTween);
}

std::shared_ptr<FightObstacleBuilderConfig> FightObstacleBuilderConfig::CreateNewBuilder(std::string resources) {
    return NewBuilder<FightObstacleBuilderConfig>(std::move(resources));
}

std::shared_ptr<FightObstacleBuilderConfig> FightObstacleBuilderConfig::CreateCopyConfig(
    const FightObstacleBuilderConfig& other) {
    return RenamedCopy(other);
}

void FightObstacleBuilderConfig::Describe(Fields<FightObstacleBuilderConfig>& fields) {
    fields.Add("Ver", &FightObstacleBuilderConfig::Version);
    fields.Add("Uniqe", &FightObstacleBuilderConfig::UniqueName);
    fields.Add("ZOrder", &FightObstacleBuilderConfig::OrderInLayer).Label("그리기 순서");
    fields.Add("Position", &FightObstacleBuilderConfig::Position).Label("위치");
    fields.Add("Scale", &FightObstacleBuilderConfig::Scale).Label("크기");
    fields.Add("Resources", &FightObstacleBuilderConfig::ViewResources);
    fields.Add("Explosion", &FightObstacleBuilderConfig::IsUsingExplosion).Label("폭발");
    fields.Add("Reflection", &FightObstacleBuilderConfig::IsUsingReflection).Label("반사");
    fields.Add("Tween", &FightObstacleBuilderConfig::TransformTween);
}

void Describe(EnumTable<MonsterType>& table) {
    using enum MonsterType;
    table.AddNamed<Normal, Boss, SmallBoss>();
}

// A monster without a barrage list is treated like one whose list is empty. The name is compared
// with the shots of this monster alone.
std::shared_ptr<FightBulletBarrageShotConfig> FightMonsterBuilderConfig::TryFindShotConfig(
    std::string_view name) const {
    return FindRow(RowsOrNone(BarrageShot), &FightBulletBarrageShotConfig::UniqueName, name);
}

std::shared_ptr<FightMonsterBuilderConfig> FightMonsterBuilderConfig::CreateNewBuilder(std::string resources) {
    return NewBuilder<FightMonsterBuilderConfig>(std::move(resources));
}

// Copies the monster with its parts, triggers and shots, then links the copied parts to the copy.
// If a1 has a part p and is copied as b2, the copy's p targets b2, while the original's p still
// targets a1.
std::shared_ptr<FightMonsterBuilderConfig> FightMonsterBuilderConfig::CreateCopyConfig(
    const FightMonsterBuilderConfig& other) {
    // At this point the copied parts still name the original as their target, because their fields
    // came over unchanged.
    auto copy = RenamedCopy(other);
    // The parts keep their names: a part is known by its monster's name and its own together.
    for (const auto& part : RowsOrNone(copy->CollisionObjects)) part->TargetUniqueName = copy->UniqueName;
    return copy;
}

void FightMonsterBuilderConfig::Describe(Fields<FightMonsterBuilderConfig>& fields) {
    fields.Add("Ver", &FightMonsterBuilderConfig::Version);
    fields.Add("Uniqe", &FightMonsterBuilderConfig::UniqueName);
    fields.Add("Type", &FightMonsterBuilderConfig::Monster).Label("타입");
    fields.Add("Resources", &FightMonsterBuilderConfig::ViewResources);
    fields.Add("MaxHp", &FightMonsterBuilderConfig::MaxHp).Label("체력");
    fields.Add("Gold", &FightMonsterBuilderConfig::Gold).Label("골드");
    fields.Add("Position", &FightMonsterBuilderConfig::Position).Label("위치");
    fields.Add("Scale", &FightMonsterBuilderConfig::Scale).Label("크기");
    fields.Add("Limite", &FightMonsterBuilderConfig::LimiteTime).Label("제한 시간");
    fields.Add("SelfAnim", &FightMonsterBuilderConfig::IsSelfAnimation).Label("자체 애니메이션");
    fields.Add("ZOrder", &FightMonsterBuilderConfig::OrderInLayer).Label("그리기 순서");
    fields.Add("VisibleStatus", &FightMonsterBuilderConfig::IsVisibleStatus).Label("상태 표시");
    fields.Add("Tween", &FightMonsterBuilderConfig::TransformTween);
    fields.Add("Collisions", &FightMonsterBuilderConfig::CollisionObjects);
    fields.Add("BarrageTrigger", &FightMonsterBuilderConfig::BarrageShotTrigger);
    fields.Add("Barrage", &FightMonsterBuilderConfig::BarrageShot);
    fields.Add("MonsterPool", &FightMonsterBuilderConfig::OverrideMonsterPool);
}

}  // namespace Quondel::inline Datastructure
