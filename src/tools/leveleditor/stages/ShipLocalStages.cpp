#include "tools/leveleditor/stages/ShipLocalStages.h"

#include <algorithm>
#include <optional>
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/stages/FightStageConfigIOExtention.h"
#include "framework/io/AppData.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "framework/json/WriteBack.h"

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

/// The whole number that the text of a member holds, when it is one from 1 to `most`; the game reads a number's text
/// whether it is written as a number or a string.
std::optional<std::string> OutOfRange(const Json* member, std::string_view what, int most) {
    const std::string shown = member ? Excerpt(member->Print()) : "missing";
    const bool isScalar = member && (member->Kind() == JsonKind::Number || member->Kind() == JsonKind::String);
    const std::optional<int> number = isScalar ? ParseInt(member->Text()) : std::nullopt;
    if (number && *number >= 1 && *number <= most) return std::nullopt;
    return Format("the {0} {1} is not a whole number from 1 to {2}", what, shown, most);
}

/// Why a chapter's record would not be read as a chapter that the game can play.
std::optional<std::string> ChapterProblem(const Json& chapter) {
    if (chapter.Kind() != JsonKind::Object) return "is not a chapter";
    if (auto problem = OutOfRange(chapter.Find("Number"), "chapter number", FightStageValidation::MaxChapterNumber))
        return problem;
    return OutOfRange(chapter.Find("MaxStage"), "stage count", FightStageValidation::MaxStageNumber);
}

/// Why a mode's list would not be read as that mode's chapters.
std::optional<std::string_view> ListProblem(const Json* chapters) {
    if (!chapters) return "is missing";
    if (chapters->Kind() != JsonKind::Array) return "is not a list";
    // A mode without chapters would lose every stage it has.
    if (chapters->Children().empty()) return "is empty";
    return std::nullopt;
}

/// The lists of the modes, in the order of the chapter list's table.
std::vector<std::string_view> ModeListKeys() {
    std::vector<std::string_view> keys;
    const FightCommonChapterConfigDirector none;
    RecordView::Of(none).ForEach([&](const Field& field, void*) { keys.push_back(field.Key); });
    return keys;
}

/// Reads a local stage only when it is no larger than a stage can be.
std::optional<std::string> SizeProblem(const std::string& path) {
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(PX::IO::FilePath(path), unknown);
    if (unknown || size <= MaxStageFileBytes) return std::nullopt;
    return Format("{0} bytes, more than a stage can need ({1})", size, MaxStageFileBytes);
}

/// The game would take the last of a key written twice, and what the first held would be lost.
std::optional<std::string> RepeatedKeyProblem(const std::vector<std::string>& repeatedKeys) {
    if (repeatedKeys.empty()) return std::nullopt;
    return Format("The key {0} comes twice", Json::String(repeatedKeys.front()).Print());
}

/// The text of a local stage; none when it cannot be read, which is left to the stage's own reader, which says why.
std::optional<std::string> StageText(const std::string& path) {
    try {
        return ReadFile(PX::IO::FilePath(path), MaxStageFileBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A key written twice in the text of a local stage.
std::optional<std::string> StageKeyProblem(const std::string& text) {
    std::vector<std::string> repeatedKeys;
    try {
        Json::Parse(text, &repeatedKeys);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return RepeatedKeyProblem(repeatedKeys);
}

/// The first place where the text, as read, holds what the editor would not write back, when there is one: the tool
/// ships what the editor writes, and what the text holds beyond it would be lost without a word.
template <class Document>
std::optional<std::string> WriteBackProblem(std::string_view text, const Document& document) {
    std::string written;
    try {
        written = WriteToString(document);
    } catch (const std::exception& error) {
        return Format("The editor cannot write it: {0}", error.what());
    }
    const auto differences = PX::JsonIO::WriteBackDifferences(Json::Parse(text), Json::Parse(written));
    if (differences.empty()) return std::nullopt;
    const auto first = differences.begin();
    const std::string key = ReplaceAll(Json::String(first->Path).Print(), "\\/", "/");
    if (first->Written.empty())
        return Format("The key {0}, which holds {1}, is not one that the editor writes", key, Excerpt(first->Held));
    return Format("The key {0} holds {1}, which the editor would write as {2}", key, Excerpt(first->Held),
                  Excerpt(first->Written));
}

/// Why the local stage may not ship; none, with the stage read, when it may.
std::optional<std::string> StageProblem(FightPlayMode mode, int chapter, int number, const MonsterAnimNameTable& names,
                                        std::shared_ptr<FightCommonStageConfig>& stage) {
    const std::string path = Files::LocalStagePath(mode, chapter, number);
    if (auto tooLarge = SizeProblem(path)) return tooLarge;
    const std::optional<std::string> text = StageText(path);
    if (auto repeated = text ? StageKeyProblem(*text) : std::nullopt) return repeated;
    stage = Files::ReadStageConfigFile(mode, chapter, number, true, Files::Unreadable::Leave);
    if (!stage) return std::string(FightStageValidation::MissingStageMessage);
    if (auto notWrittenBack = text ? WriteBackProblem(*text, *stage) : std::nullopt) return notWrittenBack;
    if (stage->StageNumber != number)
        return Format("The file of stage {0} holds stage {1}", number, stage->StageNumber);
    return FightStageValidation::InternalGetValidCheckStageConfigMessage(*stage, names);
}

}  // namespace

std::vector<std::string> ChapterListProblems(std::string_view text) {
    Json list;
    std::vector<std::string> repeatedKeys;
    try {
        list = Json::Parse(text, &repeatedKeys);
    } catch (const JsonError& error) {
        return {error.what()};
    }
    if (auto repeated = RepeatedKeyProblem(repeatedKeys)) return {*repeated};
    if (list.Kind() != JsonKind::Object) return {"The chapter list is not a record of lists"};
    std::vector<std::string> problems;
    for (const std::string_view key : ModeListKeys()) {
        const Json* chapters = list.Find(key);
        if (const auto problem = ListProblem(chapters)) {
            problems.push_back(Format("{0}: {1}", key, *problem));
            continue;
        }
        std::set<int> numbers;
        for (std::size_t i = 0; i < chapters->Children().size(); ++i) {
            const Json& chapter = chapters->Children()[i].Value;
            if (auto problem = ChapterProblem(chapter)) {
                problems.push_back(Format("{0}[{1}]: {2}", key, i, *problem));
            } else if (const int number = *ParseInt(chapter.Find("Number")->Text()); !numbers.insert(number).second) {
                problems.push_back(Format("{0}[{1}]: chapter {2} is listed twice", key, i, number));
            }
        }
    }
    return problems;
}

ShipResult ShipLocalStages(const fs::path& contentFolder, const MonsterAnimNameTable& names) {
    ShipResult result;
    // The game reads a list that is missing, or a number that is not one, as none or as 0; that must not ship.
    std::optional<std::string> text;
    try {
        text = ReadFile(PX::IO::FilePath(Files::LocalChapterListPath), Files::MaxDocumentBytes);
    } catch (const FileError& error) {
        result.Refused.emplace_back(error.what());
        return result;
    }
    if (text) {
        result.Refused = ChapterListProblems(*text);
        for (std::string& problem : result.Refused) problem = Format("{0}: {1}", Files::LocalChapterListPath, problem);
        if (!result.IsShipped()) return result;
    }
    // The designer's files stay as they are, whatever they hold.
    const auto chapters = Files::ReadChapterConfigsFile(true, Files::Unreadable::Leave);
    if (!chapters) {
        result.Refused.emplace_back(
            Format("There is no readable local chapter list, {0}", Files::LocalChapterListPath));
        return result;
    }
    if (auto notWrittenBack = text ? WriteBackProblem(*text, *chapters) : std::nullopt) {
        result.Refused.push_back(Format("{0}: {1}", Files::LocalChapterListPath, *notWrittenBack));
        return result;
    }

    std::vector<Pending> pending;
    std::set<fs::path> listed;
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : chapters->Chapters(mode)) {
            for (int number = 1; number <= chapter->MaxStageCount; ++number) {
                const std::string path = Files::StageResourcePath(mode, chapter->ChapterNumber, number);
                listed.insert(contentFolder / (path + ".json"));
                const std::string local = Files::LocalStagePath(mode, chapter->ChapterNumber, number);
                std::shared_ptr<FightCommonStageConfig> stage;
                const std::optional<std::string> problem =
                    StageProblem(mode, chapter->ChapterNumber, number, names, stage);
                if (problem) {
                    result.Refused.push_back(Format("{0}: {1}", local, *problem));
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
