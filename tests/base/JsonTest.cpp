/*
 * Checks that JSON text survives parsing and printing, and that bad text ends in a JsonError that
 * tells where it went wrong. Fixed cases cover the rules, then cut and randomly damaged copies of
 * one document look for inputs that break them.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Random.h"

namespace Quondel {
namespace {

using namespace std::string_literals;

TEST(Json, KeepsKeyOrderAndTheTextOfNumbers) {
    const Json json = Json::Parse(
        "\xEF\xBB\xBF"
        R"({"b":1, "a":[1.50,-2E3,true,{"c":0}], "n":null, "b":"last"})");
    // The repeated key "b" takes its last value but stays in its first place. The byte order mark
    // is skipped.
    EXPECT_EQ(json.Print(), R"({"b":"last", "a":[ 1.50, -2E3, true, {"c":0} ], "n":null})");
    EXPECT_TRUE(json.Find("n")->IsNull());
    EXPECT_EQ(json.Find("missing"), nullptr);
    EXPECT_EQ(json.Find("a")->Find(""), nullptr);
}

TEST(Json, EscapesWhatItMustAndReadsItBack) {
    // The s suffix keeps the text after the embedded zero byte, which a plain C string would lose.
    const std::string text = "\"\\/\b\f\n\r\t\x01\0유령"s;
    const std::string printed = Json::String(text).Print();
    EXPECT_EQ(printed, R"("\"\\\/\b\f\n\r\t\u0001\u0000유령")");
    EXPECT_EQ(Json::Parse(printed).Text(), text);
}

TEST(Json, SaysWhereTheTextIsBad) {
    // Columns count code points: the question mark is 8th on its line, though the 12th byte. The
    // nested brackets must hit a depth limit before they exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1"},
        {"{\n \"유령\": ?}", "line 2, column 8"},
        {"[1] 2", "line 1, column 5"},
        {"{}\0{}"s, "line 1, column 3"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "Nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Json::Parse(entry.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
    }
}

TEST(Json, SurvivesCutAndDamagedText) {
    const std::string whole = R"({"a":[1,-2.5e+3,{"b":"\u00e9\ud83d\ude00\n"},[],{}], "c":null, "d":false, "a":{}})";
    // The outer object closes on the last character, so no shorter prefix is complete.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Json::Parse(whole.substr(0, size)), JsonError) << size;
    }

    Random random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text = whole;
        const auto anywhere = [&] { return random.Long(0, std::ssize(text)); };
        text[anywhere()] = round % 2 ? whole[anywhere()] : static_cast<char>(random.Int(0, 256));
        std::string printed;
        try {
            printed = Json::Parse(text).Print();
        } catch (const JsonError&) {
            continue;
        }
        // Damage may leave valid JSON, such as a changed digit. Its printed form must then parse
        // and print unchanged.
        EXPECT_EQ(Json::Parse(printed).Print(), printed);
    }
}

}  // namespace
}  // namespace Quondel
