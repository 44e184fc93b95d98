#include "bake/Workbook.h"

#include <algorithm>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "base/Text.h"

namespace Quondel::Bake {
namespace {

/// Once the tables are joined, a parser could no longer say which of them is at fault.
void CheckSyntax(const Source& table) {
    rapidjson::StringStream stream(table.Text.c_str());
    rapidjson::BaseReaderHandler<> ignore;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse(stream, ignore);
    if (!result.IsError()) return;

    const auto lineBreaks = std::ranges::count(std::string_view(table.Text).substr(0, result.Offset()), '\n');
    SourceLine{&table, static_cast<int>(lineBreaks) + 1}.Fail("{0}", rapidjson::GetParseError_En(result.Code()));
}

}  // namespace

Outputs BakeWorkbook(const std::vector<Source>& tables) {
    std::vector<std::string> members;
    for (const Source& table : tables) {
        CheckSyntax(table);
        members.push_back(Format("\"{0}\": {1}", table.Path.stem().string(), Trim(table.Text)));
    }
    return {{"gameconfig.json", "{\n" + Join(members, ",\n") + "\n}\n"}};
}

}  // namespace Quondel::Bake
