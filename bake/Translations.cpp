/*
 * Collects the rows of all topics in one map by key, then writes that map out once for each
 * language. A key must therefore be unique across all topics, and a bad row in any of them stops
 * the run before a file is made. The map's order also fixes the order of the pairs.
 */
#include "bake/Translations.h"

#include <algorithm>
#include <array>

#include "base/Text.h"

namespace Quondel::Bake {
namespace {

constexpr std::array<std::string_view, 3> Languages{"English", "Korean", "Japanese"};

struct Row {
    SourceLine Line;
    std::array<std::string, Languages.size()> Texts;
};

/// By key, in the lower case in which the game matches them.
using Rows = std::map<std::string, Row>;

void AddRow(Rows& rows, const SourceLine& line) {
    const std::vector<std::string_view> cells = Split(line.Text, '\t');
    if (cells.size() != 1 + Languages.size()) {
        line.Fail("a row has 4 cells (key, English, Korean, Japanese), not {0}", cells.size());
    }
    // Quoted escapes line feeds but no other control character, and JSON forbids raw ones in
    // strings. The byte is taken as unsigned because UTF-8 bytes from 0x80 up may be negative as
    // plain char and would count as control characters.
    if (std::ranges::any_of(line.Text, [](unsigned char c) { return c < ' ' && c != '\t'; })) {
        line.Fail("the row holds a control character");
    }
    const std::string key = ToLower(Trim(cells[0]));
    if (key.empty()) line.Fail("the key is empty");

    Row row{line};
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (cells[i + 1].empty()) line.Fail("the {0} text is empty; write \"null\" to show nothing", Languages[i]);
        row.Texts[i] = ReplaceAll(cells[i + 1], "\\n", "\n");
    }
    // When the key is taken, emplace returns the row already there, which lets the message name
    // its place.
    const auto [first, added] = rows.emplace(key, std::move(row));
    if (!added) line.Fail("\"{0}\" is already at {1}", key, first->second.Line.Place());
}

std::string Quoted(std::string_view text) {
    // Backslashes are doubled first; done later, this would also double those added for quotes and
    // line feeds.
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

std::string LanguageFile(const Rows& rows, std::size_t language) {
    std::vector<std::string> pairs;
    for (const auto& [key, row] : rows) pairs.push_back(Format("[{0}, {1}]", Quoted(key), Quoted(row.Texts[language])));
    // The dates of "meta" describe a download, and would make the same sources give different files.
    return Format("{{\"meta\": {{\"version\": 1, \"language\": {0}}},\n\"translations\": [\n{1}\n]}}\n",
                  Quoted(Languages[language]), Join(pairs, ",\n"));
}

}  // namespace

Outputs BakeTranslations(const std::vector<Source>& topics) {
    Rows rows;
    for (const SourceLine& line : ContentLines(topics)) AddRow(rows, line);

    Outputs outputs;
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        outputs[Format("{0}.json", Languages[i])] = LanguageFile(rows, i);
    }
    return outputs;
}

}  // namespace Quondel::Bake
