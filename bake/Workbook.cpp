#include "bake/Workbook.h"

#include "base/Json.h"
#include "base/Text.h"

namespace Quondel::Bake {
namespace {

/// Once the tables are joined, a parser could no longer say which of them is at fault.
void CheckSyntax(const Source& table) {
    try {
        Json::Parse(table.Text);
    } catch (const JsonError& error) {
        throw SourceError(Format("{0}: {1}", table.Path.string(), error.what()));
    }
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
