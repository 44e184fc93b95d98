/*
 * Pins down how values pass between C++ types and a JSON form in which numbers and truths are
 * stored as text. The Describe functions supply the keys and enumeration texts, JsonReader fills
 * values through them, and JsonWriter turns the values back into text, which many tests use to
 * compare results. Without a collector, a read that fails raises JsonError naming the place. With
 * an UnreadValues collector, the same kind of trouble is listed and reading goes on.
 */
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Int2.h"
#include "base/Range.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "support/LogCapture.h"

namespace Quondel::PX::JsonIO {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The one-byte base sets which numbers can be read: 9 fits and is held although no member has it,
// while 257 is refused instead of wrapping round to 1, which is SEQUENCE_NWAY.
enum class Shot : std::uint8_t { Single, SEQUENCE_NWAY, Untitled };
enum class Trait { None = 0, HAS_COLLISION = 1, REACTION = 2, Both = 3, EXPLOSION = 4 };

// The answer lies in the return type, so the body has nothing to compute. The attribute keeps the
// compiler from warning about a function in an unnamed namespace that is never called.
[[maybe_unused]] std::true_type IsFlags(Trait) {
    return {};
}

void Describe(EnumTable<Shot>& table) {
    using enum Shot;
    // The first text of an entry is the one written, and further ones are just read: "Fan" reads
    // as SEQUENCE_NWAY and is written back as "SequenceNway". Untitled has no text, so it goes by
    // its member name, and reading that name logs a warning.
    table.AddNamed<Single>().Add<SEQUENCE_NWAY>("SequenceNway", "Fan").Add<Untitled>();
}

void Describe(EnumTable<Trait>& table) {
    using enum Trait;
    // Both is 1 | 2 and has no text of its own. A value of 7 is therefore written as
    // "Both|Explosion" and not as three separate flags.
    table.Add<None>("none").Add<HAS_COLLISION>("Collision").Add<REACTION>("Reaction").Add<Both>();
    table.Add<EXPLOSION>("Explosion");
}

// The defaults 1 and "gold" serve as a mark in later tests: where they turn up, a new record was
// made.
struct Prize {
    int Count = 1;
    std::string Kind = "gold";

    static void Describe(Fields<Prize>& fields) {
        fields.Add("count", &Prize::Count);
        fields.Add("kind", &Prize::Kind);
    }
};

struct Stage {
    std::optional<std::string> Name;
    int Width = 0;
    int Height = 0;
    Prize Merged;
    // Differs from Prize's own defaults on purpose of comparison: "gem" after a read means the
    // member was kept, "gold" means it was replaced.
    Prize First{7, "gem"};
    std::vector<std::shared_ptr<Prize>> Prizes;
    std::vector<Shot> Shots{Shot::Single};
    OrderedMap<int, Shot> Waves;
    int Stars = 3;

    // The stored score is derived from Stars, 5 stars giving 50. SetScore divides as integers, so
    // 57 would also give 5 stars.
    int Score() const { return Stars * 10; }
    void SetScore(int score) { Stars = score / 10; }

    static void Describe(Fields<Stage>& fields) {
        // Although it is added first, a field with a getter and a setter is written, and reported
        // as unread, after the plain members. The expected texts and lists below depend on that
        // order.
        fields.Add("score", &Stage::Score, &Stage::SetScore);
        fields.Add("name", &Stage::Name);
        // The slash makes a nested object. "size/w" and "size/h" share one "size" node, which
        // stands where the first of them was added, even though Merged comes between them.
        fields.Add("size/w", &Stage::Width);
        // Merged gets no node of its own: its count and kind are written beside name and size.
        fields.Add("", &Stage::Merged);
        fields.Add("size/h", &Stage::Height);
        fields.Add("first", &Stage::First);
        fields.Add("prizes", &Stage::Prizes);
        fields.Add("shots", &Stage::Shots);
        fields.Add("waves", &Stage::Waves);
    }
};

// Outcomes that are not a written value: Fails stands for a JsonError, Unchanged for a LoadObject
// that returned false. The parentheses set them apart from the stored texts expected here.
constexpr std::string_view Fails = "(fails)";
constexpr std::string_view Unchanged = "(unchanged)";

/// Each case is a stored text and what is written after reading it.
template <class T>
void ExpectReads(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [text, expected] : cases) {
        T value{};
        // Starting from Fails lets the empty catch below do its work: whether the read or the
        // write raises, the assignment never happens and the mark stays.
        std::string result(Fails);
        try {
            result = JsonReader::LoadObject(Json::String(text), value) ? JsonWriter::ToJson(value).Text() : Unchanged;
        } catch (const JsonError&) {
        }
        EXPECT_EQ(result, expected) << TypeName(typeid(T)) << " from '" << text << "'";
    }
}

TEST(JsonMapper, ReadsScalarsLeniently) {
    ExpectReads<bool>({{"TRUE", "True"}, {"1", "False"}, {"", "False"}});
    // Whole numbers accept a percent sign, group commas, accounting parentheses and a fraction of
    // zero. "12.5" gives 0 and is not rounded, and a number beyond the range stops at the nearest
    // limit instead of wrapping.
    ExpectReads<int>({{"12%", "12"},
                      {"1,250", "1250"},
                      {"abc", "0"},
                      {"12.0", "12"},
                      {"12.5", "0"},
                      {"(3)", "-3"},
                      {"99999999999", "2147483647"},
                      {"-99999999999", "-2147483648"},
                      {"1e999", "2147483647"}});
    ExpectReads<std::int16_t>({{"32767", "32767"}, {"32768", "32767"}});
    ExpectReads<std::uint64_t>({{"18446744073709551615", "18446744073709551615"}, {"-1", "0"}});
    // A comma is skipped as a group separator, never taken as a decimal point, so "1,5" is 15.
    // Parentheses mean a negative number for double but give 0 for float. Floats are written with
    // seven significant digits.
    ExpectReads<float>({{"50%", "50"}, {"1,5", "15"}, {"0.1", "0.1"}, {"(3)", "0"}, {"1.23456789", "1.234568"}});
    ExpectReads<double>({{"(1.5)", "-1.5"}, {"-1e999", "-1.79769313486232E+308"}, {"1e-999", "0"}});
    ExpectReads<std::string>({{"", Unchanged}, {"null", Unchanged}, {" ", " "}});
    ExpectReads<std::optional<int>>({{"", Unchanged}, {"null", Unchanged}, {"x", "0"}});
    // Two outcomes must be told apart: a text without a separator, or with nothing before it,
    // gives zeros, but a part that is no number raises an error.
    ExpectReads<Int2>({{"1, 2", "1,2"}, {"12", "0,0"}, {",2", "0,0"}, {"1,x", Fails}});
    // The ends are kept in the order given, so "7~3" is not turned round. Each end is read more
    // strictly than a lone int: "1.0" fails here, while "12.0" above reads as 12.
    ExpectReads<IntRange>({{"7~3", "7~3"}, {"37", "0~0"}, {"~3", "0~0"}, {"1.0~2", Fails}});
    ExpectReads<LongRange>({{"1,000~1e10", "1000~10000000000"}});
    ExpectReads<FloatRange>({{"0.5~1.5", "0.5~1.5"}, {"1~", Fails}});
    // Vectors do not raise for these texts. A wrong count of parts or a bad part makes the whole
    // vector zero, so the good 1 in "1,b" is lost too.
    ExpectReads<Vec2>({{"1.5,2", "1.5,2"}, {"1.5", "0,0"}, {"1,b", "0,0"}, {"1,2,3", "0,0"}});
    ExpectReads<Vec3>({{"1,2,-3", "1,2,-3"}, {"1,2", "0,0,0"}});
    ExpectReads<Bytes>({{"AP8=", "AP8="}, {"", Unchanged}, {"A=8=", Fails}, {"AP8", Fails}});
}

TEST(JsonMapper, LogsABadDateAndReadsItAsNever) {
    LogCapture log;
    ExpectReads<DateTime>(
        {{"2024-03-01T09:30:15", "2024-03-01 09:30"}, {"", "0001-01-01 00:00"}, {"tomorrow", "0001-01-01 00:00"}});
    // The empty text also became the earliest date, but without a log entry. Seconds are read and
    // then left out of the written form.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ToDateTime ERROR=tomorrow"));

    // A web time is a reply from outside.
    ExpectReads<DateTime>({{std::string(10'000'000, 'x'), "0001-01-01 00:00"}});
    // The log quotes the first 60 characters and then gives the size, so a huge reply cannot fill
    // it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("ToDateTime ERROR=" + std::string(60, 'x') + "... (10000000 bytes)"));
}

TEST(JsonMapper, ReadsEnumerationsByTextThenByNameOrNumber) {
    LogCapture log;
    // Texts from the table match in any mixture of case, but the table's first spelling is what
    // gets written.
    ExpectReads<Shot>({{"SEQUENCENWAY", "SequenceNway"}, {"fan", "SequenceNway"}});
    // Flags may be parted by commas, spaces or bars, and texts and member names may be mixed: 1 |
    // 2 | 4 is 7. An unknown word gives no flag and raises nothing, unlike an unknown Shot.
    ExpectReads<Trait>({{"explosion, collision", "Collision|Explosion"},
                        {"HAS_COLLISION Reaction|EXPLOSION", "Both|Explosion"},
                        {"Magic", "none"},
                        {"", "none"}});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre());

    // The empty text logs a warning as well, although it leaves the value as it was.
    ExpectReads<Shot>({{"Untitled", "Untitled"}, {"", Unchanged}});
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("ToEnum: Shot.Parse('Untitled')", "ToEnum: Shot.Parse('')"));
    // Member names, unlike texts, must match in case, so "sequence_nway" is refused. A number is
    // accepted as long as it fits the underlying byte.
    ExpectReads<Shot>({{"sequence_nway", Fails}, {"1", "SequenceNway"}, {"257", Fails}});
    const std::string huge = std::string(100'000, 'Z');
    EXPECT_THAT([&] { JsonReader::ReadFromString<Shot>(Json::String(huge).Print()); },
                ThrowsMessage<JsonError>(HasSubstr("(100000 bytes)' is no Shot")));
    EXPECT_THAT(log.TakeWarnings(), Contains(EndsWith("... (100000 bytes)')")));

    // Reading accepts a number without a member, but writing refuses it, since there is no text to
    // store. Trait{9} fails because its bit 8 has no name, even though bit 1 does.
    EXPECT_EQ(JsonReader::ReadFromString<Shot>("9"), Shot{9});
    EXPECT_THROW(JsonWriter::ToJson(Shot{9}), JsonError);
    EXPECT_THROW(JsonWriter::ToJson(Trait{9}), JsonError);
}

TEST(JsonMapper, WritesTheStoredFormAndReadsItBack) {
    Stage stage{.Name = "a/b", .Width = 2, .Height = 5, .Merged = {4, "key"}, .Stars = 5};
    stage.Prizes = {std::make_shared<Prize>()};
    // The keys are deliberately out of numerical order: OrderedMap keeps 9 before 2, and the
    // written text must do the same.
    stage.Waves = {{9, Shot::SEQUENCE_NWAY}, {2, Shot::Single}};
    const std::string text =
        R"({"name":"a\/b", "size":{"w":"2", "h":"5"}, "count":"4", "kind":"key", "first":{"count":"7", "kind":"gem"}, )"
        R"("prizes":[ {"count":"1", "kind":"gold"} ], "shots":[ "Single" ], )"
        R"("waves":{"9":"SequenceNway", "2":"Single"}, "score":"50"})";
    EXPECT_EQ(JsonWriter::WriteToString(stage), text);
    // Reading and writing again must give the same text, which also covers members that are
    // reached through keys with a slash or through SetScore.
    EXPECT_EQ(JsonWriter::WriteToString(JsonReader::ReadShared<Stage>(text)), text);

    // Shots is emptied explicitly because a new Stage already holds Single. An optional without a
    // value loses its key, empty lists and maps are written as null, and a null record inside a
    // list becomes {}.
    const Json sparse = JsonWriter::ToJson(Stage{.Prizes = {nullptr}, .Shots = {}});
    EXPECT_EQ(sparse.Find("name"), nullptr);
    EXPECT_EQ(sparse.Find("prizes")->Print(), "[ {} ]");
    EXPECT_TRUE(sparse.Find("shots")->IsNull());
    EXPECT_TRUE(sparse.Find("waves")->IsNull());
}

TEST(JsonMapper, KeepsMembersWhoseNodesHoldNothingAndReplacesTheRest) {
    Stage stage{.Width = 8};
    // The word "null", an empty list and an empty text hold nothing and leave first, shots and
    // kind alone. A null number is different: Width falls from 8 to 0. The missing score leaves
    // Stars at 3.
    ASSERT_TRUE(JsonReader::ReadFromString(R"({"first":"null", "shots":[], "kind":"", "size":{"w":null}})", stage));
    EXPECT_EQ(stage.First.Kind, "gem");
    EXPECT_EQ(stage.Merged.Kind, "gold");
    EXPECT_THAT(stage.Shots, ElementsAre(Shot::Single));
    EXPECT_EQ(stage.Stars, 3);
    EXPECT_EQ(stage.Width, 0);

    // A record that is present is built anew, not patched: with just a count given, Kind goes from
    // "gem" to the default "gold". A list can also be read from an object, whose values are taken
    // in order and whose keys are dropped.
    JsonReader::ReadFromString(R"({"first":{"count":2}, "prizes":{"a":null, "b":""}})", stage);
    EXPECT_EQ(stage.First.Kind, "gold");
    EXPECT_THAT(stage.Prizes, ElementsAre(nullptr, testing::NotNull()));

    EXPECT_FALSE(JsonReader::ReadFromString<Stage>(""));
    EXPECT_FALSE(JsonReader::ReadShared<Stage>("null"));
}

TEST(JsonMapper, WritesByActualClassAndReadsAsDeclared) {
    struct Step {
        int Time = 1;
        virtual ~Step() = default;
        // Inside each class *this has that class's type, which selects its Describe. A derived
        // class that did not override Actual would be written with its parent's fields alone.
        virtual RecordView Actual() const { return RecordView::Of(*this); }
        static void Describe(Fields<Step>& fields) { fields.Add("time", &Step::Time); }
    };
    struct Jump : Step {
        int Height = 2;
        RecordView Actual() const override { return RecordView::Of(*this); }
        static void Describe(Fields<Jump>& fields) {
            // Inherited fields are written after the class's own, so "height" precedes "time"
            // although Inherit is called first.
            fields.Inherit<Step>();
            fields.Add("height", &Jump::Height);
        }
    };
    const std::string text = JsonWriter::WriteToString(std::shared_ptr<Step>(std::make_shared<Jump>()));
    EXPECT_EQ(text, R"({"height":"2", "time":"1"})");
    // The text does not say which class was written, so the read makes the declared Step, and the
    // height is dropped.
    EXPECT_EQ(JsonWriter::WriteToString(JsonReader::ReadShared<Step>(text)), R"({"time":"1"})");
}

TEST(JsonMapper, SaysWhereAReadFailed) {
    LogCapture log;
    // A list element is named by its index in brackets and a map entry by its key after a slash.
    // The last case fails because "01" and "1" are the same int key, and a duplicate is refused.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"shots":["Fan", "Laser"]})", "At shots[1]: 'Laser' is no Shot"},
        {R"({"shots":[null]})", "At shots[0]"},
        {R"({"waves":{"1":"Fan", "01":"Fan"}})", "At waves/01"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { JsonReader::ReadShared<Stage>(entry.first); },
                    ThrowsMessage<JsonError>(HasSubstr(entry.second)));
    }
    // An empty key is refused even where keys are strings. The extra parentheses keep the comma
    // between the template arguments from splitting the macro's argument.
    EXPECT_THROW((JsonReader::ReadFromString<OrderedMap<std::string, int>>(R"({"":1})")), JsonError);
}

// Unlike Prize, this record can fail halfway: a count reads leniently, but a range such as "1~x"
// raises an error after the count has been taken.
struct Reward {
    int Count = 1;
    IntRange Levels;

    static void Describe(Fields<Reward>& fields) {
        fields.Add("count", &Reward::Count);
        fields.Add("levels", &Reward::Levels);
    }
};

// Has a member of each kind that can fail in its own way: enumeration, record, shared record,
// lists, map and a value behind a setter.
struct Chapter {
    std::string Title;
    Shot Opening = Shot::Single;
    Reward Boss;
    std::shared_ptr<Reward> Bonus;
    std::vector<Reward> Rewards;
    std::vector<Shot> Shots;
    OrderedMap<int, Shot> Waves;
    Int2 Spot;

    Int2 GetSpot() const { return Spot; }
    void SetSpot(Int2 spot) { Spot = spot; }

    static void Describe(Fields<Chapter>& fields) {
        fields.Add("title", &Chapter::Title);
        fields.Add("opening", &Chapter::Opening);
        fields.Add("boss", &Chapter::Boss);
        fields.Add("bonus", &Chapter::Bonus);
        fields.Add("rewards", &Chapter::Rewards);
        fields.Add("shots", &Chapter::Shots);
        fields.Add("waves", &Chapter::Waves);
        // The value is read completely before SetSpot is called, so "1,x" must leave the old Spot
        // in place.
        fields.Add("spot", &Chapter::GetSpot, &Chapter::SetSpot);
    }
};

/// Reads the text into the value, which must fail and keep what it held.
template <class T>
void ExpectKeptByAFailedRead(std::string_view text, T value) {
    // The state is captured as text before the read. A second shared pointer would not do, since a
    // change made through it would show on both sides of the comparison.
    const std::string before = JsonWriter::WriteToString(value);
    EXPECT_THROW(JsonReader::ReadFromString(text, value), JsonError) << text;
    EXPECT_EQ(JsonWriter::WriteToString(value), before) << text;
}

TEST(JsonMapper, AFailedReadKeepsTheMembersReadBeforeAndLeavesTheOneThatFailed) {
    LogCapture log;
    Chapter chapter{.Title = "old",
                    .Opening = Shot::Untitled,
                    .Boss = {3, {2, 4}},
                    .Bonus = std::make_shared<Reward>(Reward{5, {1, 1}}),
                    .Rewards = {{6, {0, 2}}, {7, {3, 5}}},
                    .Shots = {Shot::Untitled, Shot::SEQUENCE_NWAY},
                    .Waves = {{7, Shot::SEQUENCE_NWAY}},
                    .Spot = {1, 2}};
    // Each text first gives the title, which stays stored; what follows fails and is left as it was.
    for (const std::string_view text : {
             R"({"title":"new", "opening":"Laser"})",
             R"({"title":"new", "opening":"257"})",
             R"({"title":"new", "boss":{"count":9, "levels":"1~x"}})",
             R"({"title":"new", "bonus":{"count":9, "levels":"x~1"}})",
             R"({"title":"new", "rewards":[{"count":9}, {"levels":"1~x"}]})",
             R"({"title":"new", "shots":["Fan", "Laser"]})",
             R"({"title":"new", "shots":["Fan", null]})",
             R"({"title":"new", "waves":{"1":"Fan", "2":"Fan", "01":"Single"}})",
             R"({"title":"new", "waves":{"1":"Fan", "2":"Laser"}})",
             R"({"title":"new", "spot":"1,x"})",
         }) {
        Chapter read = chapter;
        EXPECT_THROW(JsonReader::ReadFromString(text, read), JsonError) << text;
        EXPECT_EQ(read.Title, "new") << text;
        // With the one expected change undone, a single comparison of the written texts covers the
        // other members.
        read.Title = chapter.Title;
        EXPECT_EQ(JsonWriter::WriteToString(read), JsonWriter::WriteToString(chapter)) << text;
    }

    // Here the value itself is the thing that fails, so nothing of it may change. Even the count
    // of 9, read before the bad range, must not reach a record held by a shared pointer or a list,
    // whereas the Chapter above kept its new title.
    ExpectKeptByAFailedRead(R"(["Fan", "Laser"])", std::vector<Shot>{Shot::Untitled});
    ExpectKeptByAFailedRead(R"({"1":"Fan", "01":"Fan"})", OrderedMap<int, Shot>{{3, Shot::Untitled}});
    ExpectKeptByAFailedRead(R"("257")", Shot::Untitled);
    ExpectKeptByAFailedRead(R"({"count":9, "levels":"1~x"})", std::make_shared<Reward>(Reward{5, {1, 1}}));
    ExpectKeptByAFailedRead(R"([{"count":9}, {"levels":"1~x"}])", std::vector<Reward>{{6, {0, 2}}});
}

TEST(JsonMapper, ReportsNumbersTruthsAndMembersThatDoNotReadWhereTheyLie) {
    JsonReader::UnreadValues unread;
    Stage stage;
    // The third argument, for unknown keys, is null here, so the "levels" that Prize does not have
    // goes unmentioned.
    JsonReader::LoadObject(Json::Parse(R"({"name":"x", "size":{"w":"12abc", "h":99999999999},
        "first":{"count":"42924.5", "levels":"1~2"}, "prizes":[{"count":7}, {"count":"1e999"}], "score":"",
        "shots":["Fan", "9", "2"]})"),
                           stage, nullptr, &unread);
    // Each entry is a path and the text as stored. The flag marks an enumeration value without a
    // member, hence "9" is listed while "2", which is Untitled, is not. Numbers are listed even
    // where a limit was stored in their place, as for size/h.
    EXPECT_THAT(
        unread,
        ElementsAre(JsonReader::UnreadValue{"size/w", "12abc"}, JsonReader::UnreadValue{"size/h", "99999999999"},
                    JsonReader::UnreadValue{"first/count", "42924.5"},
                    JsonReader::UnreadValue{"prizes[1]/count", "1e999"}, JsonReader::UnreadValue{"shots[1]", "9", true},
                    JsonReader::UnreadValue{"score", ""}));
    EXPECT_EQ(stage.Shots, (std::vector<Shot>{Shot::SEQUENCE_NWAY, Shot{9}, Shot::Untitled}));
    EXPECT_EQ(stage.Width, 0);
    EXPECT_EQ(stage.Height, 2147483647);
    EXPECT_EQ(stage.Prizes.at(1)->Count, 2147483647);

    bool truth = true;
    // New entries are added behind the old ones, as the list is not cleared between reads; that is
    // why back() is examined. A value read on its own has an empty path.
    JsonReader::LoadObject(Json::String("yes"), truth, nullptr, &unread);
    EXPECT_FALSE(truth);
    EXPECT_EQ(unread.back(), (JsonReader::UnreadValue{"", "yes"}));

    LogCapture log;
    DateTime when;
    JsonReader::LoadObject(Json::String("tomorrow"), when, nullptr, &unread);
    EXPECT_EQ(unread.back(), (JsonReader::UnreadValue{"", "tomorrow"}));
    // The report does not replace the log entry: the bad date appears in both.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST(JsonMapper, ReportsWhatIsOfAnotherKindWholeAndReadsItAsMissing) {
    const Json read = Json::Parse(R"({"name":["x"], "size":{"w":{"a":1}, "h":[2]}, "first":"7",
        "prizes":[["x"], null, {"count":"2"}], "shots":{}, "waves":[1]})");
    JsonReader::UnreadValues unread;
    JsonReader::UnknownKeys unknown;
    Stage stage;
    JsonReader::LoadObject(read, stage, &unknown, &unread);
    using Unread = JsonReader::UnreadValue;
    // The node is quoted as a whole, together with the kind that belonged there. An empty object
    // in place of a list is listed too, though it holds nothing. The key "a" below size/w is not
    // counted as unknown, because that node is not entered.
    EXPECT_THAT(
        unread,
        ElementsAre(Unread{"name", R"([ "x" ])", false, "a value"}, Unread{"size/w", R"({"a":1})", false, "a value"},
                    Unread{"size/h", "[ 2 ]", false, "a value"}, Unread{"first", R"("7")", false, "a record"},
                    Unread{"shots", "{}", false, "a list"}, Unread{"waves", "[ 1 ]", false, "a map"}));
    EXPECT_THAT(unknown, testing::IsEmpty());
    EXPECT_FALSE(stage.Name);
    EXPECT_EQ(stage.First.Kind, "gem");
    // An element of another kind is an empty entry, as null is.
    ASSERT_EQ(stage.Prizes.size(), 3u);
    EXPECT_FALSE(stage.Prizes[0] || stage.Prizes[1]);
    EXPECT_EQ(stage.Prizes[2]->Count, 2);
    EXPECT_EQ(stage.Shots, std::vector{Shot::Single});

    // Other readers take them as they always have.
    Stage lenient;
    // Without a collector, a text or a list where a record belongs still makes a new one with
    // default values, so First loses its "gem".
    JsonReader::LoadObject(read, lenient);
    EXPECT_EQ(lenient.First.Kind, "gold");
    EXPECT_EQ(lenient.Prizes.at(0)->Kind, "gold");
}

TEST(JsonMapper, ReportsWhatWouldRaiseOrPassUnsaidWhenAskedForWhatDoesNotRead) {
    using Unread = JsonReader::UnreadValue;
    JsonReader::UnreadValues unread;
    Stage stage;
    JsonReader::LoadObject(Json::Parse(R"({"shots":["Fan", "Laser"], "waves":{"1":"laser"}})"), stage, nullptr,
                           &unread);
    // Without the collector both texts would raise JsonError. Here they are listed and read as the
    // member with value 0, Single, so the list keeps its length.
    EXPECT_THAT(unread, ElementsAre(Unread{"shots[1]", "Laser", true}, Unread{"waves/1", "laser", true}));
    EXPECT_EQ(stage.Shots, (std::vector{Shot::SEQUENCE_NWAY, Shot::Single}));

    LogCapture log;
    // The value starts out different from the expected result, so a read that left it untouched
    // would fail the comparison. Clearing the list first means that exactly one entry must come
    // from this read.
    const auto expectReported = [&]<class T>(std::string_view text, T value, T read) {
        unread.clear();
        JsonReader::LoadObject(Json::String(std::string(text)), value, nullptr, &unread);
        EXPECT_EQ(value, read) << text;
        EXPECT_THAT(unread, ElementsAre(Unread{"", std::string(text)})) << text;
    };
    expectReported("1,", Int2{1, 1}, Int2{});
    expectReported("a,b", Int2{1, 1}, Int2{});
    expectReported("1,2,3", Int2{1, 1}, Int2{});
    expectReported("1~x", IntRange{1, 1}, IntRange{});
    expectReported("", true, false);
    expectReported("", DateTime(2024, 3, 1), DateTime::MinValue());
    // An empty date is reported to the caller but, unlike "tomorrow", not logged.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

TEST(JsonMapper, ReportsKeysThatNoFieldNames) {
    JsonReader::UnknownKeys unknown;
    // A known key is not listed even if it holds nothing, as with kind. Map keys such as "1" are
    // data, not field names. An unknown object is named once, so "old/a" does not follow "old".
    JsonReader::ReadShared<Stage>(
        R"({"kind":"", "size":{"w":1, "d":2}, "prizes":[{}, {"cuont":1}], "waves":{"1":"Fan"}, "old":{"a":1}})",
        &unknown);
    EXPECT_THAT(unknown, ElementsAre("size/d", "prizes[1]/cuont", "old"));
}

}  // namespace
}  // namespace Quondel::PX::JsonIO
