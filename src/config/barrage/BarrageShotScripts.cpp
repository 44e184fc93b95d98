/*
 * Describes the bullet shot scripts field by field for JSON, with Korean labels, and reads and
 * writes whichever script a variant holds. Each Describe is put together from shared helper
 * templates, which bind by member name, so a script can use a helper only if it has all the
 * members named there. Parsing never changes the variant's type, so the caller must choose the
 * type first.
 */
#include "config/barrage/BarrageShotScripts.h"

#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::inline Datastructure {
namespace {

template <class Script>
void DescribeTurning(Fields<Script>& fields) {
    fields.Add("Delay", &Script::StartDelay).Label("시작 지연");
    fields.Add("Angle", &Script::StartAngle).Label("시작 각도");
    // The same key holds a distance in ShiftDistanceNwayShotScript, so "Shift" has no meaning
    // without knowing the script's type.
    fields.Add("Shift", &Script::ShiftAngle).Label("사이 각도");
    fields.Add("Interval", &Script::ShotInterval).Label("발사 간격");
}

/// Stored scripts spell the shot count's key in two ways.
template <class Script>
void DescribeCounts(Fields<Script>& fields, std::string_view shotCountKey) {
    // Both circle scripts and ShiftDistanceNwayShotScript pass "Shotcount", NwayShotScript and
    // SpiralShotScript pass "ShotCount". Unifying the spelling here would part the code from
    // stored scripts.
    fields.Add(shotCountKey, &Script::ShotCount).Label("발사 횟수");
    fields.Add("Count", &Script::BulletCount).Label("탄 개수");
}

template <class Script>
void DescribeFlight(Fields<Script>& fields) {
    fields.Add("Life", &Script::LifeTime).Label("수명");
    fields.Add("Speed", &Script::Speed).Label("속도");
    fields.Add("Acc", &Script::AccSpeed).Label("가속도");
}

// The common start of the two circle scripts: it has no "Shift" key, unlike DescribeTurning, and
// takes in the counts and the flight.
template <class Script>
void DescribeRings(Fields<Script>& fields) {
    fields.Add("Delay", &Script::StartDelay).Label("시작 지연");
    fields.Add("Angle", &Script::StartAngle).Label("시작 각도");
    fields.Add("Interval", &Script::ShotInterval).Label("발사 간격");
    DescribeCounts(fields, "Shotcount");
    DescribeFlight(fields);
}

template <class Script>
void DescribeOrbit(Fields<Script>& fields) {
    fields.Add("Radius", &Script::Radius).Label("반지름");
    fields.Add("Radius_s", &Script::RadiusSpeed).Label("반지름 속도");
    fields.Add("Ccw", &Script::IsCCW).Label("반시계 방향");
}

// Closes the Describe of each script here, so a field added to it must exist in all of them.
template <class Script>
void DescribeBullet(Fields<Script>& fields) {
    fields.Add("Damage", &Script::Damage).Label("데미지");
    fields.Add("Breakable", &Script::IsBreakable).Label("파괴 가능");
    // The condition is settled at compile time, so the other scripts need no IsTraking member.
    if constexpr (std::same_as<Script, CircleShotScript>) fields.Add("Traking", &Script::IsTraking).Label("추적");
    fields.Add("Scale", &Script::Scale).Label("크기");
    // The one field without a label.
    fields.Add("Res", &Script::ResNumber);
    fields.Add("StartPosition", &Script::StartPosition).Label("시작 위치");
}

}  // namespace

void NwayShotScript::Describe(Fields<NwayShotScript>& fields) {
    DescribeTurning(fields);
    DescribeCounts(fields, "ShotCount");
    DescribeFlight(fields);
    DescribeBullet(fields);
}

void SequenceNwayShotScript::Describe(Fields<SequenceNwayShotScript>& fields) {
    DescribeTurning(fields);
    fields.Add("B-Interval", &SequenceNwayShotScript::BulletInterval).Label("탄 간격");
    // A float in the files, but a count.
    fields.Add("ShotCount", &SequenceNwayShotScript::ShotCount).Label("발사 횟수").Whole();
    // DescribeCounts cannot replace these two adds, since it would not mark the shot count as
    // Whole().
    fields.Add("Count", &SequenceNwayShotScript::BulletCount).Label("탄 개수");
    DescribeFlight(fields);
    DescribeBullet(fields);
}

void SpiralShotScript::Describe(Fields<SpiralShotScript>& fields) {
    DescribeTurning(fields);
    fields.Add("B-Interval", &SpiralShotScript::BulletInterval).Label("탄 간격");
    DescribeCounts(fields, "ShotCount");
    fields.Add("WCount", &SpiralShotScript::SpiralWayCount).Label("갈래 수");
    DescribeFlight(fields);
    DescribeBullet(fields);
}

void ShiftDistanceNwayShotScript::Describe(Fields<ShiftDistanceNwayShotScript>& fields) {
    fields.Add("Delay", &ShiftDistanceNwayShotScript::StartDelay).Label("시작 지연");
    fields.Add("Shift", &ShiftDistanceNwayShotScript::ShiftDistance).Label("사이 거리");
    fields.Add("Interval", &ShiftDistanceNwayShotScript::ShotInterval).Label("발사 간격");
    fields.Add("B-Interval", &ShiftDistanceNwayShotScript::BulletInterval).Label("탄 간격");
    DescribeCounts(fields, "Shotcount");
    DescribeFlight(fields);
    fields.Add("Lock", &ShiftDistanceNwayShotScript::IsLockOn).Label("조준");
    DescribeBullet(fields);
}

void CircleShotScript::Describe(Fields<CircleShotScript>& fields) {
    DescribeRings(fields);
    DescribeOrbit(fields);
    DescribeBullet(fields);
}

void CircleNwayShotScript::Describe(Fields<CircleNwayShotScript>& fields) {
    DescribeRings(fields);
    // These come on top of Speed and Acc from DescribeRings, so the script carries two separate
    // sets of motion values.
    fields.Add("NAngle", &CircleNwayShotScript::NWayAngle).Label("진행 각도");
    fields.Add("NSpeed", &CircleNwayShotScript::NWaySpeed).Label("진행 속도");
    fields.Add("NAcc", &CircleNwayShotScript::NWayAccSpeed).Label("진행 가속도");
    DescribeOrbit(fields);
    DescribeBullet(fields);
}

void Describe(EnumTable<FightBulletBarrageShooterType>& table) {
    using enum FightBulletBarrageShooterType;
    // The texts differ from the identifiers, as with SEQUENCE_NWAY and "SequenceNway", so each is
    // given by hand.
    table.Add<NWAY>("Nway").Add<SEQUENCE_NWAY>("SequenceNway").Add<SPIRAL>("Spiral").Add<CIRCLE>("Circle");
    table.Add<SHIFT_DISTANCE_NWAY>("ShiftDistanceNway").Add<CIRCLE_NWAY>("CircleNway");
}

// The type the variant already holds decides how the text is read: one holding a SpiralShotScript
// still holds one afterwards. When reading yields no value, the script is reset to its defaults,
// and its earlier values are lost.
void ParseShotScript(AnyShotScript& script, std::string_view json) {
    std::visit([json]<class Script>(
                   Script& held) { held = PX::JsonIO::JsonReader::ReadFromString<Script>(json).value_or(Script()); },
               script);
}

// None of the described fields tells the script's type, so it has to be known from elsewhere
// before the text is parsed again.
std::string ToJsonString(const AnyShotScript& script) {
    return std::visit([](const auto& held) { return PX::JsonIO::JsonWriter::WriteToString(held); }, script);
}

}  // namespace Quondel::inline Datastructure
