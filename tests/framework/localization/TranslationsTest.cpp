/*
 * Runs the translation tables, their loading and the components that show them against a test
 * engine whose content the fixture supplies. LoadData replaces the texts for a language, either
 * from stored content or through a download that answers later, and labels, fonts and pictures
 * follow the change. A failed load leaves the earlier texts in use. The last test covers Korean
 * particles, whose form depends on the sound before them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "framework/localization/Translations.h"
#include "support/FrameworkTest.h"

namespace Quondel::PX {
namespace {

using enum InGameLanguage;

class TranslationsTest : public FrameworkTest {
protected:
    // The base class is constructed first, so engine_ is ready to take content here, before a test
    // body runs.
    TranslationsTest() {
        // A row is a key, a text and an optional replacement, which wins unless it is empty:
        // "replaced" gives "new", "kept" gives "old". The text "null" yields an empty string,
        // while an empty text counts as missing and gives the fallback. Spaces and capitals in a
        // key do not matter.
        AddTable("English", R"([" Error/Default ", "Failed"], ["silent", "null"], ["blank", ""], ["count", "x{0}"],
                               ["replaced", "old", "new"], ["kept", "old", ""], ["yes", "Yes"])");
        AddTable("Korean", R"(["yes", "네"], ["count", "{0}개"])");
        AddTable("Japanese", R"(["yes", "はい"], ["count", "{0}個"])");
    }

    // Takes the rows without their outer brackets. A second call for the same language puts a new
    // table in place of the old one, which later tests use to break or change a language.
    void AddTable(const std::string& language, const std::string& rows) {
        engine_.AddContent("translations/" + language + ".json", R"({"translations": [)" + rows + "]}");
    }

    static Translations& Texts() { return *Translations::Instance(); }

    // Both calls are needed: the first sets the application's language, the second loads the texts
    // that go with it.
    static void Choose(InGameLanguage language) {
        Application::SetLanguage(language);
        Texts().LoadData(language);
    }
};

TEST_F(TranslationsTest, LooksKeysUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"error/default", "Failed"}, {"ERROR/DEFAULT", "Failed"}, {"silent", ""}, {"replaced", "new"}, {"kept", "old"},
        {"blank", "fallback"},       {"unknown", "fallback"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Texts().GetTextValue(key, "fallback"), text) << key;
    EXPECT_EQ(Texts().Format("count", 3), "x3");
    // This variant fills the places in the key, not in the text: "error/{0}" becomes
    // "error/default" before the lookup.
    EXPECT_EQ(Texts().GetTextValuef("error/{0}", "default"), "Failed");
}

TEST_F(TranslationsTest, AMissingKeyShowsItselfAndIsLoggedOnce) {
    EXPECT_EQ(Texts().GetTextValue("No/Such"), "No/Such");
    Texts().GetTextValue("No/Such");
    ExpectError("No/Such");
}

TEST_F(TranslationsTest, ABrokenOrMissingTableIsNamedAndKeepsTheOldTexts) {
    // The first row is good and the second lacks its text. "Yes" must still be found afterwards,
    // so the good row may not be taken over from a table that fails.
    AddTable("Korean", R"(["yes", "네"], ["half"])");
    AddTable("Japanese", "[");
    int updates = 0;
    Texts().OnUpdated.Add([&] { ++updates; });
    Texts().LoadData(English);

    const std::pair<InGameLanguage, const char*> cases[] = {
        {Korean, "error!! "}, {Japanese, "Parsing error!!"}, {ChineseTraditional, ""}};
    for (const auto& [language, error] : cases) {
        Texts().LoadData(language);
        ExpectError("translations/" + EnumName(language));
        EXPECT_TRUE(Texts().LoadingError().starts_with(error)) << Texts().LoadingError();
        EXPECT_EQ(Texts().GetTextValue("yes"), "Yes");
    }
    EXPECT_EQ(updates, 0);
}

TEST_F(TranslationsTest, ADownloadIsUsedAndKeptUnlessAnotherLanguageOvertookIt) {
    const std::string table = R"({"meta": {"version": "7"}, "translations": [["yes", "예"]]})";
    TranslationsLoader::Reply reply;
    TranslationsLoader::Download() = [&](const std::string& url, TranslationsLoader::Reply given) {
        EXPECT_EQ(url, "&lang=korean");
        reply = given;
    };
    Texts().LoadData(Korean, true);
    // Japanese is loaded while the Korean request is still open. The late reply must not overwrite
    // it.
    Texts().LoadData(Japanese);
    reply(table);
    EXPECT_EQ(Texts().GetTextValue("yes"), "はい");

    Texts().LoadData(Korean, true);
    EXPECT_TRUE(Texts().IsLoading());
    reply(table);
    EXPECT_FALSE(Texts().IsLoading());
    // The downloaded word differs from the Korean table of the fixture, so it shows which source
    // was used.
    EXPECT_EQ(Texts().GetTextValue("yes"), "예");

    TranslationsData stored;
    // A separate loader with its own data finds the table again, which proves that the download
    // was stored. The version is a text in the table and a number here.
    EXPECT_TRUE(TranslationsLoader(stored, "", Korean).LoadFromFile());
    EXPECT_EQ(stored.MetaData.Version, 7);
}

TEST_F(TranslationsTest, AChangeOfLanguageReachesEveryLabelAndFont) {
    const Ref<Node> screen = engine_.Build(R"(<Node>
        <Node name="Label"><Has.Text/><LocalizedText Key="yes"/></Node>
        <Node name="Closed"><Has.Text/><LocalizedTextEx Key="count" InputParam="3"/></Node>
        <Node name="Tip"><Has.Text/><LocalizedTextRandom Keys="yes"/></Node>
    </Node>)");
    engine_.Step();
    EXPECT_EQ(screen->At<Text>("Label").Value, "Yes");
    EXPECT_EQ(screen->At<Text>("Closed").Value, "x3");
    EXPECT_EQ(Font::Default()->Path(), "font/HU_TamsoryFont_SB");

    // A node that is inactive during the change must show the new language too, without being
    // activated first.
    screen->At("Closed").SetActive(false);
    Choose(Japanese);
    EXPECT_EQ(screen->At<Text>("Label").Value, "はい");
    EXPECT_EQ(screen->At<Text>("Closed").Value, "3個");
    // A random choice among a single key has one possible result, which keeps the check stable.
    EXPECT_EQ(screen->At<Text>("Tip").Value, "はい");
    EXPECT_EQ(Font::Default()->Path(), "font/NotoSansJP-Bold");
    EXPECT_EQ(screen->At<Text>("Label").Font, Font::Default());
}

TEST_F(TranslationsTest, WhatExistsInOneLanguageComesBackWithIt) {
    // The only picture supplied is the Korean one. The Logo node lists Japanese as well, yet its
    // image must be switched off there because no picture is found.
    engine_.AddContent("Logo_kr.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    const Ref<Node> screen = engine_.Build(R"(<Node>
        <Node name="Notice"><LocalizedOnOffObejct UsingLanguage="Korean"/></Node>
        <Node name="Logo"><Has.Image/><LocalizedSprite AssetFilePath="Logo" UsingLanguage="Korean Japanese"/></Node>
    </Node>)");
    engine_.Step();
    // Korean comes round again after Japanese, so the node and the image must react to a change
    // while they are switched off.
    for (const InGameLanguage language : {English, Korean, Japanese, Korean}) {
        Choose(language);
        EXPECT_EQ(screen->At("Notice").IsActive(), language == Korean);
        EXPECT_EQ(screen->At<Image>("Logo").IsEnabled(), language == Korean);
    }
}

TEST_F(TranslationsTest, AKoreanParticlePairSuitsTheNameBeforeIt) {
    // What fills the place, and how "이(가) 을(를) 은(는) 와(과) (으)로" then reads after it.
    const std::pair<const char*, const char*> cases[] = {
        {"열쇠", "열쇠가 열쇠를 열쇠는 열쇠와 열쇠로"},                      // no final consonant
        {"보석", "보석이 보석을 보석은 보석과 보석으로"},                    // a final consonant
        {"별", "별이 별을 별은 별과 별로"},                                  // ㄹ takes 로
        {"2", "2가 2를 2는 2와 2로"},                                        // 이
        {"3", "3이 3을 3은 3과 3으로"},                                      // 삼
        {"7", "7이 7을 7은 7과 7로"},                                        // 칠
        {"1,000", "1,000이 1,000을 1,000은 1,000과 1,000으로"},              // 천
        {"0.5", "0.5가 0.5를 0.5는 0.5와 0.5로"},                            // 영점오
        {"HP", "HP가 HP를 HP는 HP와 HP로"},                                  // 피
        {"XL", "XL이 XL을 XL은 XL과 XL로"},                                  // 엘
        {"Gold", "Gold이(가) Gold을(를) Gold은(는) Gold와(과) Gold(으)로"},  // a word, read as it is said
        {"ゴールド", "ゴールド이(가) ゴールド을(를) ゴールド은(는) ゴールド와(과) ゴールド(으)로"},
        {"", "이(가) 을(를) 은(는) 와(과) (으)로"},
    };
    for (const auto& [name, text] : cases) {
        // The pair is settled by the last sound of the filled text as it is read aloud. "1,000" is
        // read 천, which ends in a consonant, and so takes 이, 을, 은, 과 and 으로. Capitals are spelled
        // out by letter, while a word like "Gold" keeps both forms.
        EXPECT_EQ(FormatTranslated("{0}이(가) {0}을(를) {0}은(는) {0}와(과) {0}(으)로", name), text) << name;
    }
    // The place's own format decides what is read, and a pair that follows no place stays.
    EXPECT_EQ(FormatTranslated("{0:N0}이(가) 열쇠이(가)", 1000), "1,000이 열쇠이(가)");
    // Doubled braces are an escape, not a place, so the pair after them stays whole, while {1} is
    // filled and gets its particle.
    EXPECT_EQ(FormatTranslated("{{0}}이(가) {1}을(를)", "x", "검"), "{0}이(가) 검을");

    AddTable("Korean", R"(["shop/msg/notenough", "{0}이(가) 부족해요."])");
    Choose(Korean);
    EXPECT_EQ(Texts().Format("shop/msg/notenough", "열쇠"), "열쇠가 부족해요.");
    EXPECT_EQ(Texts().Format("shop/msg/notenough", "보석"), "보석이 부족해요.");
}

}  // namespace
}  // namespace Quondel::PX
