/*
 * Checks the functions that turn times, grades, dates, names and large numbers into display text.
 * Tests whose words depend on a language build an engine with its components first and then switch
 * the language, either by loading a translation table or through Application::SetLanguage. Dates
 * and masked names need neither, so those tests call the functions directly.
 */
#include <gtest/gtest.h>

#include "config/ConfigComponents.h"
#include "config/text/GameText.h"
#include "config/text/GradeText.h"
#include "config/text/IngameUIExtention.h"
#include "framework/FrameworkComponents.h"
#include "framework/core/Application.h"
#include "framework/localization/Translations.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

TEST(GameText, RemainingTimeShowsItsTwoLargestUnits) {
    const LogCapture log;
    TestEngine engine;
    RegisterFrameworkComponents(engine->Components);
    const Ref<PX::Translations> translations = PX::Translations::Instance();
    // Values are cut, not rounded: 1470 minutes are 1 day, 0 hours and 30 minutes, and the minutes
    // are dropped as the third unit, while 59.9 shows 59m. Less than a minute, negative spans
    // included, shares one text.
    const std::pair<double, std::string> cases[] = {
        {24 * 60 + 30, "1d 0h"}, {61, "1h 1m"}, {59.9, "59m"}, {0.99, "Under 1m"}, {-90, "Under 1m"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(ToRemainTimeString(TimeSpan::FromMinutes(minutes)), text);

    translations->LoadData(InGameLanguage::Korean);
    EXPECT_EQ(ToRemainTimeString(TimeSpan::FromSeconds(59)), "1분 미만");
}

TEST(GameText, AnAwakenedGradeIsTheWordABlankAndItsLevelInEachLanguage) {
    const LogCapture log;
    TestEngine engine;
    RegisterFrameworkComponents(engine->Components);
    const std::pair<InGameLanguage, std::string> cases[] = {{InGameLanguage::English, "Awakened 20"},
                                                            {InGameLanguage::Korean, "각성 20"},
                                                            {InGameLanguage::Japanese, "覚醒 20"}};
    for (const auto& [language, text] : cases) {
        PX::Translations::Instance()->LoadData(language);
        EXPECT_EQ(GradeToStringENG(GradePosition::REINFORCE_20), text);
        EXPECT_EQ(GradeToStringENG(GradePosition::REINFORCE_20),
                  PX::Translations::Instance()->GetTextValue("common/awaken") + " 20");
    }
    // The Japanese table is still loaded here, yet a grade below the awakened ones keeps its Latin
    // letters. UNKNOWN gives an empty text and a level of -1.
    EXPECT_EQ(GradeToStringENG(GradePosition::SSS_PLUS), "SSS+");
    EXPECT_EQ(GradeToStringENG(GradePosition::UNKNOWN), "");
    EXPECT_EQ(HeroReinforceGradeLevel(GradePosition::UNKNOWN), -1);
}

TEST(GameText, ADateIsWrittenMonthFirst) {
    // The flag decides whether seconds are written, so the 30 is missing here. An unset DateTime
    // is printed as the first day of year 1, not as a blank.
    EXPECT_EQ(ToSafeSimpleString(DateTime(2027, 3, 2, 9, 5, 30), false), "03/02/2027 09 : 05");
    EXPECT_EQ(ToSafeSimpleString(DateTime(), true), "01/01/0001 00 : 00 : 00");
}

TEST(GameText, AMaskedNameNeverShowsWholeAndIsCutByCharacters) {
    EXPECT_EQ(ToSecretString("Mallow", 3), "Mal***");
    // At least one character stays hidden: this name has two, so a limit of 3 shows just one. An
    // empty name or a negative limit leaves the stars alone.
    EXPECT_EQ(ToSecretString("유령", 3), "유***");
    EXPECT_EQ(ToSecretString("", 3), "***");
    EXPECT_EQ(ToSecretString("Pip", -1), "***");
}

TEST(GameText, BigNumbersAreCutToTheUnitsOfTheLanguage) {
    const LogCapture log;
    TestEngine engine;
    RegisterConfigComponents(engine->Components);
    engine.AddContent("PreLoadResources.xml", "<Node/>");
    // Digits beyond the wanted places are cut, so 999,999 with no places is 999K and does not
    // become 1M. Trailing zeros go too: 1009 is 1.00K and shows as 1K. 4350 must stay 4.35K,
    // although 4.35 times 100 falls just below 435 in binary floating point. Korean units step by
    // ten thousands, so 9999 is still written out.
    const struct {
        InGameLanguage Language;
        std::uint64_t Number;
        int Places;
        std::string Text;
    } cases[] = {
        {InGameLanguage::English, 999, 1, "999"},
        {InGameLanguage::English, 1000, 1, "1K"},
        {InGameLanguage::English, 1'299'999, 1, "1.2M"},
        {InGameLanguage::English, 999'999, 0, "999K"},
        {InGameLanguage::English, 4350, 2, "4.35K"},
        {InGameLanguage::English, 1009, 2, "1K"},
        {InGameLanguage::English, UINT64_MAX, 2, "18.44Qi"},
        {InGameLanguage::Korean, 9999, 1, "9999"},
        {InGameLanguage::Korean, 123'450'000, 2, "1.23억"},
    };
    for (const auto& [language, number, places, text] : cases) {
        PX::Application::SetLanguage(language);
        EXPECT_EQ(IngameUIExtention::ChangeNumberUnitString(number, places), text);
    }
}

}  // namespace
}  // namespace Quondel
