/*
 * Words the time left: 26 hours 5 minutes gives 26 and 5, while 59 seconds gives the closing
 * sentence.
 */
#include "lobby/shop/ShopTexts.h"

#include "config/ConfigContext.h"

namespace Quondel {

std::string FreeCountdownText(TimeSpan left) {
    if (left.TotalMinutes() < 1) return Translate("shop/msg/freesoon"_key);
    return TranslateFormat("shop/fmt/freecountdown"_key, static_cast<int>(left.TotalHours()), left.Minutes());
}

}  // namespace Quondel
