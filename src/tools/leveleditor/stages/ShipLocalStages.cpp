#include "tools/leveleditor/stages/ShipLocalStages.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"

namespace Quondel::LocalStageFiles {
namespace {

namespace Files = FightStageConfigIOExtention;
namespace fs = std::filesystem;
using PX::JsonIO::JsonWriter::WriteToString;

constexpr std::size_t LineWidth = 120;

/// On one line, as "{"a": "1", "b": ["x", "y"]}".
std::string Inline(const Json& node) {
    const bool isObject = node.Kind() == JsonKind::Object;
    if (!isObject && node.Kind() != JsonKind::Array) return node.Print();
    std::string text(1, isObject ? '{' : '[');
    for (bool first = true; const JsonChild& child : node.Children()) {
        if (!std::exchange(first, false)) text += ", ";
        if (isObject) text += Json::String(child.Key).Print() + ": ";
        text += Inline(child.Value);
    }
    return text + (isObject ? '}' : ']');
}

bool IsScalar(const Json& node) {
    return node.Kind() != JsonKind::Object && node.Kind() != JsonKind::Array;
}

/// As the shipped files are written: what fits on a line stays on one, and otherwise a record's scalar members fill
/// lines of their own, and each other member or element takes a line.
void LayOut(const Json& node, int indent, std::string& out) {
    const std::string line = Inline(node);
    const bool isObject = node.Kind() == JsonKind::Object;
    if (line.size() + indent <= LineWidth || node.Children().empty()) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += isObject ? "{\n" : "[\n";
    std::string pending;  // scalar members gathered for one line
    bool first = true;
    const auto startLine = [&] {
        if (!std::exchange(first, false)) out += ",\n";
        out += inner;
    };
    const auto flush = [&] {
        if (pending.empty()) return;
        startLine();
        out += std::exchange(pending, {});
    };
    for (const JsonChild& child : node.Children()) {
        const std::string key = isObject ? Json::String(child.Key).Print() + ": " : "";
        if (isObject && IsScalar(child.Value)) {
            const std::string member = key + child.Value.Print();
            if (!pending.empty() && inner.size() + pending.size() + 2 + member.size() > LineWidth) flush();
            pending += (pending.empty() ? "" : ", ") + member;
            continue;
        }
        flush();
        startLine();
        out += key;
        LayOut(child.Value, indent + 2, out);
    }
    flush();
    out += "\n" + std::string(indent, ' ') + (isObject ? '}' : ']');
}

std::string LaidOut(const std::string& written) {
    std::string out;
    LayOut(Json::Parse(written), 0, out);
    return out + "\n";
}

/// The stored form of what a shipped file holds; none when there is no such file or it cannot be read.
template <class Document>
std::optional<std::string> ShippedForm(const fs::path& file) {
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) return std::nullopt;
        const auto document = PX::JsonIO::JsonReader::ReadShared<Document>(*text);
        return document ? std::optional(WriteToString(*document)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Pending {
    fs::path File;
    std::string Written;
};

/// Queues the document, unless the shipped file already holds the same records.
template <class Document>
void Queue(const fs::path& contentFolder, const std::string& path, const Document& document,
           std::vector<Pending>& pending) {
    const fs::path file = contentFolder / (path + ".json");
    std::string written = WriteToString(document);
    if (ShippedForm<Document>(file) != written) pending.push_back({file, std::move(written)});
}

}  // namespace

ShipResult ShipLocalStages(const fs::path& contentFolder, const MonsterAnimNameTable& names) {
    ShipResult result;
    const auto chapters = Files::ReadChapterConfigsFile(true);
    if (!chapters) {
        result.Refused.emplace_back(
            Format("There is no readable local chapter list, {0}", Files::LocalChapterListPath));
        return result;
    }

    std::vector<Pending> pending;
    std::set<fs::path> listed;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : chapters->Chapters(mode)) {
            if (chapter->MaxStageCount > FightStageValidation::MaxStageNumber) {
                result.Refused.push_back(Format("{0} chapter {1}: {2}", mode, chapter->ChapterNumber,
                                                FightStageValidation::TooManyStagesMessage));
                continue;
            }
            for (int number = 1; number <= chapter->MaxStageCount; ++number) {
                const std::string path = Files::StageResourcePath(mode, chapter->ChapterNumber, number);
                listed.insert(contentFolder / (path + ".json"));
                const auto stage = Files::ReadStageConfigFile(mode, chapter->ChapterNumber, number, true);
                std::optional<std::string> problem;
                if (!stage) {
                    problem = FightStageValidation::MissingStageMessage;
                } else if (stage->StageNumber != number) {
                    problem = Format("The file of stage {0} holds stage {1}", number, stage->StageNumber);
                } else {
                    problem = FightStageValidation::InternalGetValidCheckStageConfigMessage(*stage, names);
                }
                if (problem) {
                    result.Refused.push_back(
                        Format("{0}: {1}", Files::LocalStagePath(mode, chapter->ChapterNumber, number), *problem));
                } else {
                    Queue(contentFolder, path, *stage, pending);
                }
            }
        }
    }
    if (!result.IsShipped()) return result;
    Queue(contentFolder, std::string(Files::ChapterListResourcePath), *chapters, pending);

    for (const Pending& file : pending) {
        try {
            ReplaceFile(file.File, LaidOut(file.Written));
            result.Written.push_back(fs::relative(file.File, contentFolder).generic_string());
        } catch (const std::exception& error) {
            result.Refused.emplace_back(error.what());
        }
    }
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        const fs::path modeFolder = fs::path(Files::StageResourcePath(mode, 1, 1)).parent_path().parent_path();
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(contentFolder / modeFolder, error)) {
            if (entry.path().extension() == ".json" && !listed.contains(entry.path()))
                result.Unlisted.push_back(fs::relative(entry.path(), contentFolder).generic_string());
        }
    }
    std::ranges::sort(result.Unlisted);
    return result;
}

}  // namespace Quondel::LocalStageFiles
