#include "config/barrage/BarrageShotScripts.h"

#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::inline Datastructure {
namespace {

template <class Script>
void DescribeTurning(Fields<Script>& fields) {
    fields.Add("Delay", &Script::StartDelay);
    fields.Add("Angle", &Script::StartAngle);
    fields.Add("Shift", &Script::ShiftAngle);
    fields.Add("Interval", &Script::ShotInterval);
}

/// Stored scripts spell the shot count's key in two ways.
template <class Script>
void DescribeCounts(Fields<Script>& fields, std::string_view shotCountKey) {
    fields.Add(shotCountKey, &Script::ShotCount);
    fields.Add("Count", &Script::BulletCount);
}

template <class Script>
void DescribeFlight(Fields<Script>& fields) {
    fields.Add("Life", &Script::LifeTime);
    fields.Add("Speed", &Script::Speed);
    fields.Add("Acc", &Script::AccSpeed);
}

template <class Script>
void DescribeRings(Fields<Script>& fields) {
    fields.Add("Delay", &Script::StartDelay);
    fields.Add("Angle", &Script::StartAngle);
    fields.Add("Interval", &Script::ShotInterval);
    DescribeCounts(fields, "Shotcount");
    DescribeFlight(fields);
}

template <class Script>
void DescribeOrbit(Fields<Script>& fields) {
    fields.Add("Radius", &Script::Radius);
    fields.Add("Radius_s", &Script::RadiusSpeed);
    fields.Add("Ccw", &Script::IsCCW);
}

template <class Script>
void DescribeBullet(Fields<Script>& fields) {
    fields.Add("Damage", &Script::Damage);
    fields.Add("Breakable", &Script::IsBreakable);
    if constexpr (std::same_as<Script, CircleShotScript>) fields.Add("Traking", &Script::IsTraking);
    fields.Add("Scale", &Script::Scale);
    fields.Add("Res", &Script::ResNumber);
    fields.Add("StartPosition", &Script::StartPosition);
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
    fields.Add("B-Interval", &SequenceNwayShotScript::BulletInterval);
    DescribeCounts(fields, "ShotCount");
    DescribeFlight(fields);
    DescribeBullet(fields);
}

void SpiralShotScript::Describe(Fields<SpiralShotScript>& fields) {
    DescribeTurning(fields);
    fields.Add("B-Interval", &SpiralShotScript::BulletInterval);
    DescribeCounts(fields, "ShotCount");
    fields.Add("WCount", &SpiralShotScript::SpiralWayCount);
    DescribeFlight(fields);
    DescribeBullet(fields);
}

void ShiftDistanceNwayShotScript::Describe(Fields<ShiftDistanceNwayShotScript>& fields) {
    fields.Add("Delay", &ShiftDistanceNwayShotScript::StartDelay);
    fields.Add("Shift", &ShiftDistanceNwayShotScript::ShiftDistance);
    fields.Add("Interval", &ShiftDistanceNwayShotScript::ShotInterval);
    fields.Add("B-Interval", &ShiftDistanceNwayShotScript::BulletInterval);
    DescribeCounts(fields, "Shotcount");
    DescribeFlight(fields);
    fields.Add("Lock", &ShiftDistanceNwayShotScript::IsLockOn);
    DescribeBullet(fields);
}

void CircleShotScript::Describe(Fields<CircleShotScript>& fields) {
    DescribeRings(fields);
    DescribeOrbit(fields);
    DescribeBullet(fields);
}

void CircleNwayShotScript::Describe(Fields<CircleNwayShotScript>& fields) {
    DescribeRings(fields);
    fields.Add("NAngle", &CircleNwayShotScript::NWayAngle);
    fields.Add("NSpeed", &CircleNwayShotScript::NWaySpeed);
    fields.Add("NAcc", &CircleNwayShotScript::NWayAccSpeed);
    DescribeOrbit(fields);
    DescribeBullet(fields);
}

void Describe(EnumTable<FightBulletBarrageShooterType>& table) {
    using enum FightBulletBarrageShooterType;
    table.Add<NWAY>("Nway").Add<SEQUENCE_NWAY>("SequenceNway").Add<SPIRAL>("Spiral").Add<CIRCLE>("Circle");
    table.Add<SHIFT_DISTANCE_NWAY>("ShiftDistanceNway").Add<CIRCLE_NWAY>("CircleNway");
}

void ParseShotScript(AnyShotScript& script, std::string_view json) {
    std::visit([json]<class Script>(
                   Script& held) { held = PX::JsonIO::JsonReader::ReadFromString<Script>(json).value_or(Script()); },
               script);
}

std::string ToJsonString(const AnyShotScript& script) {
    return std::visit([](const auto& held) { return PX::JsonIO::JsonWriter::WriteToString(held); }, script);
}

}  // namespace Quondel::inline Datastructure
