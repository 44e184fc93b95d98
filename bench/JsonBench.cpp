/*
 * Compares two ways to read the same generated text: rapidjson's plain parse into a document, and
 * the program's reader, which builds typed rows from the fields that each struct describes. The
 * text is made once through the writer, ahead of the timed loop, so both rates are over the same
 * bytes.
 */
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "base/Format.h"
#include "base/Range.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel {
namespace {

struct Prize {
    std::string Kind;
    int Count = 0;

    static void Describe(Fields<Prize>& fields) {
        fields.Add("kind", &Prize::Kind);
        fields.Add("count", &Prize::Count);
    }
};

/// Shaped like a row of the workbook.
struct Row {
    int Id = 0;
    std::string Title;
    std::int64_t Health = 0;
    float Speed = 0;
    bool IsBoss = false;
    IntRange Levels;
    Vec2 Position;
    std::vector<Prize> Prizes;

    static void Describe(Fields<Row>& fields) {
        fields.Add("id", &Row::Id);
        fields.Add("title", &Row::Title);
        fields.Add("stats/health", &Row::Health);
        fields.Add("stats/speed", &Row::Speed);
        fields.Add("boss", &Row::IsBoss);
        fields.Add("levels", &Row::Levels);
        fields.Add("position", &Row::Position);
        fields.Add("prizes", &Row::Prizes);
    }
};

using Rows = std::vector<std::shared_ptr<Row>>;

/// About a megabyte.
std::string MakeDocument() {
    Rows rows;
    for (int i = 0; i < 4400; ++i) {
        // The values follow the order of Row's fields, so a field moved there must move here too.
        // Row 64 gets health 62528, speed 1, levels 64 and 69, x 8 and 192 gold, and is no boss,
        // as 64 % 9 is 1.
        rows.push_back(std::make_shared<Row>(Row{i,
                                                 Format("monster/name/{0:D4}", i),
                                                 i * 977,
                                                 i / 64.0f,
                                                 i % 9 == 0,
                                                 {i, i + 5},
                                                 {i / 8.0f, -1.5f},
                                                 {{"Gold", i * 3}, {"Gem", 5}}}));
    }
    return PX::JsonIO::JsonWriter::WriteToString(rows);
}

template <class Function>
void Measure(benchmark::State& state, Function read) {
    const std::string text = MakeDocument();
    for (auto _ : state) read(text);
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

/// The yardstick for MapJson, which should take at most four times as long.
void ParseJson(benchmark::State& state) {
    Measure(state, [](const std::string& text) {
        // A new document for each pass, so its allocation and release are timed too. Size needs an
        // array at the root, which the list of rows gives.
        rapidjson::Document document;
        benchmark::DoNotOptimize(document.Parse(text.c_str()).Size());
    });
}

void MapJson(benchmark::State& state) {
    Measure(state, [](const std::string& text) {
        // The rows are freed at the end of this statement, so their release counts too.
        benchmark::DoNotOptimize(PX::JsonIO::JsonReader::ReadFromString<Rows>(text));
    });
}

BENCHMARK(ParseJson)->Unit(benchmark::kMillisecond);
BENCHMARK(MapJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
