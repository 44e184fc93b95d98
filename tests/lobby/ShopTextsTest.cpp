/*
 * Loads one language after another and checks the sentence that FreeCountdownText builds for a
 * given time left.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "framework/localization/Translations.h"
#include "lobby/shop/ShopTexts.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// Each language puts the countdown where its own sentence has it.
TEST(ShopTexts, TheFreeCountdownIsOneSentenceInEachLanguage) {
    const LogCapture log;
    TestEngine engine;
    RegisterFrameworkComponents(engine->Components);
    // Hours are not folded into days, so 25 * 60 + 5 minutes reads 25:05. Under a minute, and also
    // past zero as with -3 seconds, the sentence without a clock is expected.
    const struct {
        InGameLanguage Language;
        TimeSpan Left;
        std::string Text;
    } cases[] = {
        {InGameLanguage::English, TimeSpan::FromMinutes(25 * 60 + 5), "Free 25:05"},
        {InGameLanguage::Korean, TimeSpan::FromMinutes(11 * 60 + 59), "11:59 후 무료"},
        {InGameLanguage::Japanese, TimeSpan::FromMinutes(5), "無料まで 00:05"},
        {InGameLanguage::English, TimeSpan::FromSeconds(59), "Free in under a minute"},
        {InGameLanguage::Korean, TimeSpan::FromSeconds(-3), "1분 이내 무료"},
    };
    for (const auto& [language, left, text] : cases) {
        // The language has to be loaded first, because the function is passed only the time.
        PX::Translations::Instance()->LoadData(language);
        EXPECT_EQ(FreeCountdownText(left), text);
    }
}

}  // namespace
}  // namespace Quondel
