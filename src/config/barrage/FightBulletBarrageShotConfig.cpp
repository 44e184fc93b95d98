/*
 * Turns the JSON text of a barrage row into a typed script, with the row's type number choosing
 * which alternative of the variant is parsed.
 */
#include "config/barrage/FightBulletBarrageShotConfig.h"

#include <array>

#include "base/Log.h"

namespace Quondel::inline Datastructure {
namespace {

template <class... Scripts>
constexpr auto EmptyScripts(std::type_identity<std::variant<Scripts...>>) {
    // Holds one zeroed script per alternative, in variant order, so index 3 is a CircleShotScript
    // just as CIRCLE is 3.
    return std::array{AnyShotScript(Scripts())...};
}

}  // namespace

bool FightBulletBarrageShotConfig::BuildShooter() {
    if (!HasKnownType()) return false;
    AnyShotScript script = EmptyScripts(std::type_identity<AnyShotScript>())[ToNumber(ShooterType)];
    return Log::Guard("Barrage " + UniqueName, [&] {
        ParseShotScript(script, JsonScript);
        // Assigned only after the parse, so a text that raises leaves the earlier Shooter in
        // place.
        Shooter = script;
    });
}

bool FightBulletBarrageShotConfig::HasKnownType() const {
    using enum FightBulletBarrageShooterType;
    return ShooterType >= NWAY && ShooterType < NumValues;
}

void FightBulletBarrageShotConfig::Describe(Fields<FightBulletBarrageShotConfig>& fields) {
    fields.Add("Uniqe", &FightBulletBarrageShotConfig::UniqueName);
    fields.Add("Type", &FightBulletBarrageShotConfig::ShooterType);
    fields.Add("Json", &FightBulletBarrageShotConfig::JsonScript);
}

}  // namespace Quondel::inline Datastructure
