#include "config/ConfigContext.h"

#include <utility>

#include "base/Math.h"
#include "base/Ref.h"

namespace Quondel {
namespace {

ConfigContext* current = nullptr;

}  // namespace

void GuaranteeCounter::AddCount(int count) {
    Count = SaturatingAdd(Count, count);
}

ConfigContext& ConfigContext::Current() {
    return Require(current);
}

ConfigContext::Use::Use(ConfigContext& context) : previous_(std::exchange(current, &context)) {}

ConfigContext::Use::~Use() {
    current = previous_;
}

std::string Translate(std::string_view key) {
    return std::string(key);
}

}  // namespace Quondel
