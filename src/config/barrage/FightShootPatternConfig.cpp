/*
 * Ties the members of shoot patterns, their triggers and their bullets to the keys they are stored
 * under, and lists the values of the two enums they use. The keys are separate strings, so
 * renaming a member leaves the stored key as it was.
 */
#include "config/barrage/FightShootPatternConfig.h"

namespace Quondel::inline Datastructure {

void Describe(EnumTable<FightShootBulletFireType>& table) {
    using enum FightShootBulletFireType;
    // The table receives just the values spelled out here, so a new enumerator has to be added by
    // hand.
    table.AddNamed<Straight, Turning, Homing>().Add<None>();
}

void Describe(EnumTable<FightShootPatternTriggerType>& table) {
    using enum FightShootPatternTriggerType;
    table.AddNamed<OnStep, OnBegin, OnEnd, Time>().Add<None>();
}

void FightShootBulletConfig::Describe(Fields<FightShootBulletConfig>& fields) {
    fields.Add("Name", &FightShootBulletConfig::Name);
    fields.Add("Id", &FightShootBulletConfig::Id);
    // This key fills FireType, the way the bullet flies; BulletId below is a separate number.
    fields.Add("BulletType", &FightShootBulletConfig::FireType);
    fields.Add("Damage", &FightShootBulletConfig::Damage);
    fields.Add("BulletId", &FightShootBulletConfig::BulletId);
    fields.Add("FireAngle", &FightShootBulletConfig::FireAngle);
    fields.Add("BulletSpeed", &FightShootBulletConfig::BulletSpeed);
    fields.Add("Accel", &FightShootBulletConfig::AccelSpeed);
    fields.Add("Scale", &FightShootBulletConfig::Scale);
    fields.Add("RotateAngle", &FightShootBulletConfig::RotateAngle);
    fields.Add("ShootPosition", &FightShootBulletConfig::ShootPosition);
    fields.Add("Breakable", &FightShootBulletConfig::Breakable);
}

void FightShootPatternTriggerInfo::Describe(Fields<FightShootPatternTriggerInfo>& fields) {
    // Holds the name of a motion, not of the trigger itself.
    fields.Add("name", &FightShootPatternTriggerInfo::TweenMotionName);
    fields.Add("trigger", &FightShootPatternTriggerInfo::TriggerType);
    fields.Add("interval", &FightShootPatternTriggerInfo::PatternInterval);
}

void FightShootPatternConfig::Describe(Fields<FightShootPatternConfig>& fields) {
    fields.Add("Name", &FightShootPatternConfig::Name);
    fields.Add("Id", &FightShootPatternConfig::Id);
    fields.Add("PatternId", &FightShootPatternConfig::PatternId);
    fields.Add("BulletCount", &FightShootPatternConfig::BulletCount);
    fields.Add("CanMove", &FightShootPatternConfig::CanMove);
    // Nothing here ties the number of rows in Bullets to BulletCount, which is a field of its own.
    fields.Add("Bullets", &FightShootPatternConfig::Bullets);
    fields.Add("Trigger", &FightShootPatternConfig::TriggerInfo);
    // Distinct from the trigger's PatternInterval: this one starts at 1, that one at 0.
    fields.Add("FireInterval", &FightShootPatternConfig::FireInterval);
}

}  // namespace Quondel::inline Datastructure
