/*
 * Compares a stored JSON text with what would be written after reading it, and names the places
 * where storing it again would change something. The comparison starts from the read text:
 * whatever only the written side has is no difference. Expected entries give the path, the old
 * node and the new node, and they follow the order of the read text. IsAtOrBelow then tells
 * whether such a path falls under a given place.
 */
#include <gmock/gmock.h>

#include "framework/json/WriteBack.h"

namespace Quondel::PX::JsonIO {
namespace {

using testing::ElementsAreArray;

// The order of the arguments matters, since members are looked for from the read side. Swapped, an
// added member would look like a dropped one.
std::vector<WriteBackDifference> Differences(std::string_view read, std::string_view written) {
    return WriteBackDifferences(Json::Parse(read), Json::Parse(written));
}

TEST(WriteBack, ATextThatWouldBeWrittenAsItStandsHasNoDifference) {
    // Numbers and truths without quotes are compared by value, so 1e3 equals "1000" and true
    // equals "True" or "true". Null, [] and {} count as the same nothing, and so does a missing
    // member.
    const std::pair<const char*, const char*> alike[] = {
        {R"({"a":"1", "b":[ "x", "y" ], "c":{"d":"True"}})", R"({"c":{"d":"True"}, "b":[ "x", "y" ], "a":"1"})"},
        // What the text leaves out is what any text without it gets.
        {R"({"a":"1"})", R"({"a":"1", "b":"2", "c":[ "3" ]})"},
        {R"({"list":[ "1" ]})", R"({"list":[ "1", "2" ]})"},
        // A number and a text that read alike, and the ways of holding nothing.
        {R"({"a":5000, "b":true})", R"({"a":"5000", "b":"true"})"},
        {R"({"a":4.0, "b":true, "c":false, "d":1e3})", R"({"a":"4", "b":"True", "c":"False", "d":"1000"})"},
        {R"({"a":[], "b":{}, "c":null, "d":[]})", R"({"a":null, "b":null, "c":null, "d":{}})"},
        {R"({"a":null, "b":[], "c":{}})", R"({})"},
    };
    for (const auto& [read, written] : alike) EXPECT_THAT(Differences(read, written), testing::IsEmpty()) << read;
}

TEST(WriteBack, EachPlaceThatWouldNotBeWrittenBackIsNamedOnce) {
    // Quoted texts are compared letter by letter, which makes "4.0" differ from "4" here although
    // the bare number 4.0 does not. An empty third part means the written text has no such node.
    // When a whole node is replaced or dropped, its members get no entries of their own.
    const struct {
        const char* Read;
        const char* Written;
        std::vector<WriteBackDifference> Named;
    } cases[] = {
        {R"({"a":"01", "b":"4.0", "c":"true", "d":4.5, "e":true})",
         R"({"a":"1", "b":"4", "c":"True", "d":"4", "e":"0"})",
         {{"a", R"("01")", R"("1")"},
          {"b", R"("4.0")", R"("4")"},
          {"c", R"("true")", R"("True")"},
          {"d", "4.5", R"("4")"},
          {"e", "true", R"("0")"}}},
        {R"({"hero":"", "slot":","})",
         R"({"hero":"Vidadez", "slot":"0,0"})",
         {{"hero", R"("")", R"("Vidadez")"}, {"slot", R"(",")", R"("0,0")"}}},
        {R"({"hero":null})", R"({"hero":"Vidadez"})", {{"hero", "null", R"("Vidadez")"}}},
        // A record where a list belongs, an element of another kind, and a record without members.
        {R"({"purse":{"gold":"1"}})", R"({"purse":[ "1" ]})", {{"purse", R"({"gold":"1"})", R"([ "1" ])"}}},
        {R"({"coupons":[ 3, {} ]})", R"({"coupons":[ "3", "0" ]})", {{"coupons[1]", "{}", R"("0")"}}},
        {R"({"game":{}})", R"({"game":{"gold":"0"}})", {{"game", "{}", R"({"gold":"0"})"}}},
        // A member and an element that would be dropped, with what lies below them named once.
        {R"({"pocket":{"gold":"5"}, "log":[ "a", "b" ]})",
         R"({"log":[ "a" ]})",
         {{"pocket", R"({"gold":"5"})", ""}, {"log[1]", R"("b")", ""}}},
        {R"({"rows":[ {"lv":"1"}, {"lv":"x", "at":"y"} ]})",
         R"({"rows":[ {"lv":"1"}, {"lv":"0", "at":"y"} ]})",
         {{"rows[1]/lv", R"("x")", R"("0")"}}},
        {R"({"a":[ "1" ]})", R"({"a":"1"})", {{"a", R"([ "1" ])", R"("1")"}}},
    };
    for (const auto& [read, written, named] : cases)
        EXPECT_THAT(Differences(read, written), ElementsAreArray(named)) << read;
}

TEST(WriteBack, APathLiesBelowItsPlacesOnly) {
    EXPECT_TRUE(IsAtOrBelow("hero[2]/lv", "hero"));
    EXPECT_TRUE(IsAtOrBelow("hero[2]/lv", "hero[2]"));
    EXPECT_TRUE(IsAtOrBelow("hero", "hero"));
    // A shared beginning is not enough: after "hero" the path must end or go on with a slash or a
    // bracket, and "heros" goes on with a letter.
    EXPECT_FALSE(IsAtOrBelow("heros", "hero"));
    EXPECT_FALSE(IsAtOrBelow("hero", "hero[2]"));
}

}  // namespace
}  // namespace Quondel::PX::JsonIO
