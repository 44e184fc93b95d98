#include "lobby/shop/ShopTexts.h"

#include "config/ConfigContext.h"

namespace Quondel {

std::string FreeCountdownText(TimeSpan left) {
    const std::string free = Translate("shop/msg/free"_key);
    if (left.TotalMinutes() < 1) return Format("{0} {1}", free, Translate("common/msg/minutebelow"_key));
    return Format("{0} {1:D2}:{2:D2}", free, static_cast<int>(left.TotalHours()), left.Minutes());
}

}  // namespace Quondel
