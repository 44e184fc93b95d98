#include "config/ConfigContext.h"

#include <utility>

#include "base/Math.h"
#include "engine/platform/Platform.h"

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

ConfigContext::Use::Use(ConfigContext& context) : previous_(std::exchange(current, &context)) {}

ConfigContext::Use::~Use() {
    current = previous_;
}

DateTime ConfigContext::Now() const {
    return Platform::Current().Now();
}

std::string Translate(std::string_view key) {
    return Translate(key, key);
}

std::string Translate(std::string_view, std::string_view fallback) {
    return std::string(fallback);
}

}  // namespace Quondel
