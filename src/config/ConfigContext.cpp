/*
 * Answers questions about player, clock and workbook through one replaceable global context, and
 * turns text keys into text. A Use swaps its context in and puts the former one back when it ends,
 * so nested Uses must end in reverse order of creation. While none is installed, a static default
 * context answers.
 */
#include "config/ConfigContext.h"

#include <utility>

#include "base/Math.h"
#include "config/GameDataLogic.h"
#include "engine/platform/Platform.h"
#include "framework/localization/Translations.h"

namespace Quondel {
namespace {

ConfigContext* current = nullptr;

}  // namespace

void GuaranteeCounter::AddCount(int count) {
    Count = SaturatingAdd(Count, count);
}

ConfigContext& ConfigContext::Current() {
    static ConfigContext withoutPlayer;
    return current ? *current : withoutPlayer;
}

// The context is borrowed, not owned, so it must outlive this Use.
ConfigContext::Use::Use(ConfigContext& context) : previous_(std::exchange(current, &context)) {}

ConfigContext::Use::~Use() {
    current = previous_;
}

DateTime ConfigContext::Now() const {
    return Platform::Current().Now();
}

const GameConfigLookups* ConfigContext::GameData() const {
    // The temporary Ref ends with this statement, so callers get a pointer that owns nothing.
    return GameDataLogic::Loaded().Get();
}

// These never make the table: the workbook is loaded, and asks for texts, before the root has come to that.
std::string Translate(TextKey key) {
    if (!PX::Translations::HasInstance()) return std::string(key.View());
    return PX::Translations::Instance()->GetTextValue(key.View());
}

std::string Translate(TextKey key, std::string_view fallback) {
    if (!PX::Translations::HasInstance()) return std::string(fallback);
    return PX::Translations::Instance()->GetTextValue(key.View(), fallback);
}

}  // namespace Quondel
