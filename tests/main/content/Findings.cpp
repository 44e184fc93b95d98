/*
 * Searches the C++ sources, the templates and the translation tables for breaches of the project's
 * rules, and answers each as a Finding with a place, a name and a problem. The source checks walk
 * the files of chosen folders in name order and match their text with regular expressions; they
 * don't parse C++. The template checks load templates and compare their components, sections and
 * label keys with what is registered or translated. The checks return lists and leave it to Report
 * to turn them into test failures. Text keys are compared in lower case, so ShippedTexts stores
 * them that way and both lookups lower theirs.
 */
#include "main/content/Findings.h"

#include <algorithm>
#include <regex>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "base/Text.h"
#include "engine/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizedText.h"
#include "framework/util/ReflectionUtil.h"

namespace Quondel {
namespace {

bool IsCppFile(const std::filesystem::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".in";
}

/// The C++ files under a folder, in name order, so that findings come in a steady order.
std::vector<std::filesystem::path> CppFiles(const std::filesystem::path& folder) {
    // The iterator throws if the folder doesn't exist, which is why callers test the layer folders
    // first. It promises no order, hence the sort.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && IsCppFile(entry.path())) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// Every match of the first group of a pattern, line by line.
std::vector<SourceName> Matches(const std::filesystem::path& sources, const std::regex& pattern) {
    std::vector<SourceName> found;
    for (const std::filesystem::path& file : CppFiles(sources)) {
        // Named from the parent of the searched folder and with forward slashes on every platform,
        // such as "src/lobby/Page.cpp" for a search of "src".
        const std::string where = std::filesystem::relative(file, sources.parent_path()).generic_string();
        const std::string text = ReadFile(file).value_or("");
        int line = 1;
        std::size_t lineStart = 0;
        // The body sets end before the step uses it. For "a\nb" the lines start at 0 and 2; the
        // last one has no line break, so min turns npos into the size, and the next start, 4, ends
        // the loop.
        for (std::size_t end = 0; lineStart < text.size(); lineStart = end + 1, ++line) {
            end = std::min(text.find('\n', lineStart), text.size());
            const std::string lineText = text.substr(lineStart, end - lineStart);
            // The matches point into lineText, so it has to be a named string that outlives them;
            // str() copies the group out.
            for (std::sregex_iterator match(lineText.begin(), lineText.end(), pattern), last; match != last; ++match) {
                found.push_back({Format("{0}:{1}", where, line), (*match)[1].str()});
            }
        }
    }
    return found;
}

}  // namespace

// The name comes last, so each Problem is worded to lead up to it, as in "finds a child by a
// spelled path:".
std::ostream& operator<<(std::ostream& out, const Finding& finding) {
    return out << finding.Where << ": " << finding.Problem << " " << finding.Name;
}

// ADD_FAILURE doesn't stop the test, so a run reports the whole list. An empty list passes.
void Report(const Findings& findings) {
    for (const Finding& finding : findings) ADD_FAILURE() << finding;
}

std::filesystem::path SourceFolder() {
    return QUONDEL_SOURCE_FOLDER;
}

std::vector<SourceName> KeyLiterals(const std::filesystem::path& sources) {
    // The group leaves out the quotes: "Shop/Title"_key gives Shop/Title. An escaped quote does
    // not end the literal, an empty literal is not matched, and \b keeps out longer suffixes such
    // as _keys.
    static const std::regex literal(R"re("((?:[^"\\]|\\.)+)"_key\b)re");
    return Matches(sources, literal);
}

Findings LiteralChildLookups(const std::filesystem::path& sources, std::span<const std::string_view> allowed) {
    // The empty path names the node itself, which At<T>("") answers a component of.
    static const std::regex lookup(R"re((?:\.|->)((?:At|Find|Child)(?:<[^<>()]*>)?\("[^"]+"))re");
    static constexpr std::string_view GameLayers[] = {"app",   "config",  "services", "playerdata",
                                                      "fight", "widgets", "lobby",    "main"};
    Findings findings;
    for (const std::string_view layer : GameLayers) {
        // A missing layer is passed over, since walking it would throw.
        if (!std::filesystem::exists(sources / layer)) continue;
        for (SourceName& found : Matches(sources / layer, lookup)) {
            // Matches names files from the layer's parent; make them read from the sources' parent.
            found.Where = (sources.filename() / found.Where).generic_string();
            // Cuts the line number off: "src/lobby/Page.cpp:12" becomes "src/lobby/Page.cpp". The
            // view points into found.Where, so it must not be read once that is moved below.
            const std::string_view file = std::string_view(found.Where).substr(0, found.Where.find(':'));
            if (std::ranges::find(allowed, file) != std::ranges::end(allowed)) continue;
            // The pattern stops at the closing quote, so the bracket is put back for the message:
            // At<Node>("Row/Name" becomes At<Node>("Row/Name").
            findings.push_back(
                {std::move(found.Where), std::move(found.Name) + ")", "finds a child by a spelled path:"});
        }
    }
    return findings;
}

namespace {

/// The sources of the folders under `sources`, named from its parent, with their text.
template <class Visit>
void EachSource(const std::filesystem::path& sources, std::span<const std::string_view> folders,
                std::span<const std::string_view> allowed, Visit visit) {
    for (const std::string_view folder : folders) {
        if (!std::filesystem::exists(sources / folder)) continue;
        for (const std::filesystem::path& file : CppFiles(sources / folder)) {
            const std::string where = std::filesystem::relative(file, sources.parent_path()).generic_string();
            // Names are compared whole here. An entry that stands for a folder works just where
            // IsAllowed is used.
            if (std::ranges::find(allowed, where) != std::ranges::end(allowed)) continue;
            visit(where, ReadFile(file).value_or(""));
        }
    }
}

int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

/// The arguments of the call whose "(" stands at `open`, split at its own commas; empty when it never closes.
std::vector<std::string> Arguments(std::string_view text, std::size_t open) {
    // Starts with one empty argument, so "()" gives one empty string. That keeps an empty list
    // free to mean a call that never closes.
    std::vector<std::string> arguments(1);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        // Within quotes, brackets and commas are plain text, and just the same kind of quote ends
        // the literal.
        if (quote) {
            if (c == '\\') {
                // Takes the backslash and the character after it together, so that an escaped
                // quote doesn't end the literal.
                arguments.back() += text.substr(i++, 2);
                continue;
            }
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '{' || c == '[') {
            // The call's own bracket is not kept, but inner ones are, and their commas don't
            // split: "(a, f(b, c))" gives "a" and " f(b, c)". The blank after the comma stays.
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) return arguments;
        } else if (c == ',' && depth == 1) {
            arguments.emplace_back();
            continue;
        }
        arguments.back() += c;
    }
    return {};
}

/// Whether a literal, quotes included, holds more than blanks and line breaks.
bool HasWords(std::string_view literal) {
    const std::string inside =
        ReplaceAll(ReplaceAll(std::string(literal.substr(1, literal.size() - 2)), "\\n", ""), "\\t", "");
    return !Trim(inside).empty();
}

std::string OneLine(std::string_view text) {
    static const std::regex blanks(R"(\s+)");
    return std::regex_replace(std::string(Trim(text)), blanks, " ");
}

/// The line without its comment; a "//" inside a text is kept.
std::string_view CodeOf(std::string_view line) {
    // Each line is judged by itself, so a text or a block comment does not carry over from the
    // line before. The result is a view into the line and must not outlive it.
    bool isInText = false;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Skips the escaped character too, so that \" doesn't flip isInText.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            isInText = !isInText;
        } else if (!isInText && line[i] == '/' && line[i + 1] == '/') {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string Trimmed(std::string_view text) {
    // Takes off the blanks in front and nothing else; a line of blanks becomes empty.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : std::string(text.substr(first));
}

bool IsAllowed(std::string_view file, std::span<const std::string_view> allowed) {
    // An entry "src/lobby/" covers every file below that folder, while "src/lobby/Page.cpp" covers
    // itself alone. A folder written without its last slash matches no file.
    return std::ranges::any_of(allowed, [&](std::string_view entry) {
        return entry.ends_with('/') ? file.starts_with(entry) : file == entry;
    });
}

/// The rule copies of one file, whose lines are given without their comments.
void RuleCopiesIn(const std::string& file, const std::vector<std::string>& lines, Findings& findings) {
    static const std::regex chance(R"re((\bRandom\s*(?:::|&)|"base/Random\.h"|\b\w*Chance\w*))re");
    static const std::regex priceTest(R"re((\bIsUserAvailablePrice\s*\())re");
    static const std::regex held(R"re(\b(\w+)\s*=\s*[^;]*\bGetUserPossessionOf\s*\()re");
    // A held item or ghost is a record, whose count is compared.
    static const std::regex heldRecord(R"re(\b(\w+)\s*=\s*[^;]*\b(?:GetUserCommonItemInfo|FindUserGhostChar)\s*\()re");
    // Binary operators have blanks around them, which template brackets and arrows do not.
    static const std::string relation = R"re(\s(?:<|>|<=|>=)\s)re";
    static const std::regex comparison(relation);

    // A first pass gathers the names that hold a possession, and the second looks for comparisons
    // of them. A name therefore counts throughout the file, also on lines above its assignment.
    std::vector<std::regex> heldComparisons;
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_search(line, match, held)) {
            const std::string name = match[1].str();
            // For a variable named held this finds "held < 5" as well as "5 >= (held". The name is
            // made of word characters, so it needs no escaping in the pattern.
            heldComparisons.emplace_back("\\b" + name + relation + "|" + relation + "\\(*" + name + "\\b");
        }
        if (std::regex_search(line, match, heldRecord)) {
            // Here the record's count has to be compared, as in "item->Count >= 3"; a test of the
            // pointer alone is no finding.
            const std::string count = match[1].str() + "->Count";
            heldComparisons.emplace_back("\\b" + count + relation + "|" + relation + "\\(*" + count + "\\b");
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string where = Format("{0}:{1}", file, i + 1);
        // A line can give several of these, one for each match, while the chain below adds at most
        // one finding to a line.
        for (std::sregex_iterator match(line.begin(), line.end(), chance), last; match != last; ++match) {
            findings.push_back({where, (*match)[1].str(), "draws a chance that belongs to the rules:"});
        }
        std::smatch match;
        if (std::regex_search(line, match, priceTest)) {
            findings.push_back({where, Trimmed(line), "tests a price that the rules' offer answers:"});
        } else if (line.find("GetUserPossessionOf") != std::string::npos && std::regex_search(line, comparison)) {
            findings.push_back({where, Trimmed(line), "compares what is held, which the rules' offer answers:"});
        } else if (std::ranges::any_of(heldComparisons,
                                       [&](const std::regex& p) { return std::regex_search(line, p); })) {
            findings.push_back({where, Trimmed(line), "compares what is held, which the rules' offer answers:"});
        }
    }
}

}  // namespace

Findings WordsJoinedToTranslations(const std::filesystem::path& sources, std::span<const std::string_view> allowed) {
    static constexpr std::string_view Views[] = {"lobby", "fight/modes", "widgets", "tools"};
    // Format( but not TranslateFormat( or a member's Format.
    static const std::regex format(R"re((?:^|[^\w.>])(?:Quondel::)?Format\()re");
    // A literal joined by + to a translation on the same line.
    static const std::regex joined(
        R"re(Translate\w*\(.*\)\s*\+\s*("(?:[^"\\]|\\.)*")|("(?:[^"\\]|\\.)*")\s*\+\s*Translate\w*\()re");
    // A name that holds a translation, or a lambda that answers one: "const std::string free = Translate(...)".
    static const std::regex holder(
        R"re((?:std::string|auto)\s+(\w+)\s*=\s*(?:\[[^\]]*\]\s*\([^)]*\)\s*\{\s*return\s+)?Translate\w*\()re");
    Findings findings;
    EachSource(sources, Views, allowed, [&](const std::string& where, const std::string& text) {
        // Built anew for each file, so a name that holds a translation in one file means nothing
        // in the next. After "auto free = Translate(" the pattern also accepts the word free.
        std::string translated = R"re(\bTranslate\w*\()re";
        for (std::sregex_iterator name(text.begin(), text.end(), holder), last; name != last; ++name) {
            translated += "|\\b" + (*name)[1].str() + "\\b";
        }
        const std::regex translation(translated);
        for (std::sregex_iterator match(text.begin(), text.end(), format), last; match != last; ++match) {
            // The match ends with the opening bracket, so its last character is where Arguments
            // has to start.
            const std::size_t open = match->position() + match->length() - 1;
            const std::vector<std::string> arguments = Arguments(text, open);
            // Argument 0 is the format text, so the search begins after it. A call that never
            // closes gives an empty list and is passed over.
            for (std::size_t i = 1; i < arguments.size(); ++i) {
                if (!std::regex_search(arguments[i], translation)) continue;
                findings.push_back({Format("{0}:{1}", where, LineAt(text, open)),
                                    "Format(" + OneLine(arguments[0]) + ", ..." + OneLine(arguments[i]) + ")",
                                    "joins a translation to words of its own:"});
                // One finding for a call is enough, however many of its arguments are
                // translations.
                break;
            }
        }
        // The calls above may span lines and so needed the whole text; joins by + are looked for
        // one line at a time.
        std::size_t lineStart = 0;
        for (int line = 1; lineStart < text.size(); ++line) {
            const std::size_t end = std::min(text.find('\n', lineStart), text.size());
            const std::string lineText = text.substr(lineStart, end - lineStart);
            std::smatch found;
            // Group 1 is the literal after a translation and group 2 the one before it; one of
            // them has matched. A join that adds just blanks or line breaks, such as + "\n", is
            // allowed.
            if (std::regex_search(lineText, found, joined) &&
                HasWords(found[1].matched ? found[1].str() : found[2].str())) {
                findings.push_back(
                    {Format("{0}:{1}", where, line), found.str(), "joins a translation to words of its own:"});
            }
            lineStart = end + 1;
        }
    });
    std::ranges::sort(findings, {}, [](const Finding& finding) {
        const std::size_t colon = finding.Where.rfind(':');
        return std::pair(finding.Where.substr(0, colon), std::stoi(finding.Where.substr(colon + 1)));
    });
    return findings;
}

Findings RulesReachedThroughTheRoot(const std::filesystem::path& sources, std::span<const std::string_view> allowed) {
    // The folders "app" and "main" are not in this list, so uses of the root there are not
    // reported.
    static constexpr std::string_view Layers[] = {"base",        "engine",     "framework",   "config",
                                                  "services",    "playerdata", "fight/world", "widgets",
                                                  "fight/modes", "lobby",      "tools"};
    static const std::regex root(R"re(\bAppContext::NetLogic\(\))re");
    Findings findings;
    EachSource(sources, Layers, allowed, [&](const std::string& where, const std::string& text) {
        for (std::sregex_iterator match(text.begin(), text.end(), root), last; match != last; ++match) {
            findings.push_back({Format("{0}:{1}", where, LineAt(text, match->position())), match->str(),
                                "reaches the rules through the root instead of its base:"});
        }
    });
    return findings;
}

Findings RuleCopiesInViews(const std::filesystem::path& sources, std::span<const std::string_view> allowed) {
    static constexpr std::string_view ViewLayers[] = {"lobby", "fight/modes", "widgets", "tools"};
    Findings findings;
    for (const std::string_view layer : ViewLayers) {
        if (!std::filesystem::exists(sources / layer)) continue;
        for (const std::filesystem::path& path : CppFiles(sources / layer)) {
            const std::string file = std::filesystem::relative(path, sources.parent_path()).generic_string();
            if (IsAllowed(file, allowed)) continue;
            const std::string text = ReadFile(path).value_or("");
            std::vector<std::string> lines;
            for (const std::string_view line : Split(text, '\n')) {
                // A line that is all comment is still added, as an empty one, so that i + 1 in
                // RuleCopiesIn remains the line in the file.
                lines.emplace_back(CodeOf(line));
            }
            RuleCopiesIn(file, lines, findings);
        }
    }
    return findings;
}

namespace {

void LabelFindings(const Node& node, const std::string& file, const TextTables& tables, Findings& findings) {
    if (const Ref<PX::LocalizedText> label = node.Get<PX::LocalizedText>()) {
        const auto key = ReflectionUtil::GetFieldValue<std::string>(*label, "Key");
        for (const auto& [language, texts] : tables) {
            // A label with no key asks for no text. The tables must hold lower-case keys, and each
            // language that lacks the key gives a finding of its own.
            if (!key.empty() && !texts.contains(ToLower(key))) {
                findings.push_back({file + ", " + node.Path(), key, language + " has no text"});
            }
        }
    }
    for (const Node& child : node.Children()) LabelFindings(child, file, tables, findings);
}

}  // namespace

Findings TemplateFindings(std::span<const std::string> paths, const TextTables& tables) {
    Findings findings;
    for (const std::string& path : paths) {
        const ResourceFile& file = Require(Resources::Find(path, Template::Extensions));
        // Caught for each path, so one template that fails becomes a finding and the others are
        // still checked.
        try {
            LabelFindings(Template::Load(file)->Root(), path + ".xml", tables, findings);
        } catch (const ContentError& error) {
            // "file:line: what is wrong"
            const std::string_view message = error.what();
            // Finds the second colon. In "Page.xml:12: no such tag" it stands at 11, so the place
            // is "Page.xml:12" and the problem starts at 13, after the blank.
            const std::size_t line = message.find(':', message.find(':') + 1);
            findings.push_back({std::string(message.substr(0, line)), std::string(message.substr(line + 2)), "fails:"});
        }
    }
    return findings;
}

Findings TemplatesWithoutTheirClass(std::span<const ComponentType* const> types) {
    Findings findings;
    for (const ComponentType* type : types) {
        for (const std::string_view path : type->Templates()) {
            const auto loaded = Resources::TryLoad<Template>(path);
            if (!loaded) {
                findings.push_back({std::string(path), type->Name(), "is no template, yet it is the one of"});
                continue;
            }
            bool hasIt = false;
            // Just the root's own components count; the class on a child node does not satisfy the
            // rule.
            for (const Component& component : loaded->Root().Components()) hasIt |= type->IsClassOf(component);
            if (!hasIt) findings.push_back({std::string(path) + ".xml", type->Name(), "lacks at its root"});
        }
    }
    return findings;
}

namespace {

const ComponentType* FindType(std::span<const ComponentType* const> types, std::string_view name) {
    const auto found = std::ranges::find(types, name, &ComponentType::Name);
    return found == std::ranges::end(types) ? nullptr : *found;
}

// Answers the first match. The pointer leads into the node, so the loaded template has to be kept
// while it is used.
const Component* FindComponent(const Node& node, const ComponentType& type) {
    for (const Component& component : node.Components()) {
        if (type.IsClassOf(component)) return &component;
    }
    return nullptr;
}

/// The node that a component's Ref field binds, or null.
Ref<Node> BoundNode(const ComponentType& type, const Component& component, std::string_view field) {
    Ref<Node> bound;
    const RecordView view = type.View(component);
    view.Table->Visit(view.Record, field, [&](const Field& found, void* owner) {
        // The type has to be tested first: Copy writes through an untyped pointer into bound,
        // which fits a Ref<Node> alone. A field of another type leaves bound null.
        if (found.Type == &TypeOf<Ref<Node>>())
            found.Get(owner, [&](const void* value) { found.Type->Copy(value, &bound); });
    });
    return bound;
}

void RowFindings(const TemplateFamily& family, const ComponentType* type, const TemplateRow& row, Findings& findings) {
    const std::string where = family.Name + ", " + row.Label;
    if (!Resources::Exists<Template>(row.Path)) {
        // The mark excuses a missing template and nothing more; once the template exists, its row
        // is checked like the others.
        if (!row.NotBuiltYet) findings.push_back({where, row.Path, "names no template:"});
        return;
    }
    const auto loaded = Resources::TryLoad<Template>(row.Path);
    // A family without a root class has a null type, so for its rows the check ends with the
    // template's existence.
    if (!loaded || !type) return;  // a template that fails to build is the template check's finding
    const Component* component = FindComponent(loaded->Root(), *type);
    if (!component) {
        findings.push_back({where, family.RootClass, Format("names {0}, which lacks at its root", row.Path)});
        return;
    }
    if (row.Sections.empty()) return;
    const Ref<Node> under = BoundNode(*type, *component, family.SectionsField);
    for (const std::string& section : row.Sections) {
        // If the field binds no node, each section of the row is reported.
        if (!under || !under->Find(section))
            findings.push_back(
                {where, section, Format("names {0}, whose {1} has no section", row.Path, family.SectionsField)});
    }
}

}  // namespace

Findings FamilyFindings(std::span<const TemplateFamily> families, std::span<const ComponentType* const> types) {
    Findings findings;
    for (const TemplateFamily& family : families) {
        const ComponentType* type = family.RootClass.empty() ? nullptr : FindType(types, family.RootClass);
        // A named class that isn't registered gives one finding for the family, and its rows are
        // skipped. Passed on as null, it would look to RowFindings like a family that needs no
        // class.
        if (!family.RootClass.empty() && !type) {
            findings.push_back({family.Name, family.RootClass, "needs a class that is not registered:"});
            continue;
        }
        for (const TemplateRow& row : family.Rows) RowFindings(family, type, row, findings);
    }
    return findings;
}

TextTables ShippedTexts() {
    TextTables tables;
    for (const std::string& path : Resources::List<TextResource>("translations")) {
        const Json table = Json::Parse(Require(Resources::Load<TextResource>(path)).Text);
        // The entry is made before the rows are read, so a language with no texts still has a
        // table and is reported for every key.
        std::set<std::string>& keys = tables[std::filesystem::path(path).filename().string()];
        for (const JsonChild& row : Require(table.Find("translations")).Children()) {
            const std::vector<JsonChild>& cells = row.Value.Children();
            // Cell 0 is the key and cell 1 the text; at() throws on a shorter row. A key with an
            // empty text is left out, so it counts as missing.
            if (!cells.at(1).Value.Text().empty()) keys.insert(ToLower(Trim(cells.at(0).Value.Text())));
        }
    }
    return tables;
}

Findings MissingTexts(std::span<const SourceName> keys, const TextTables& tables) {
    Findings findings;
    // A key used in several places is reported at each of them, once for every language that lacks
    // it.
    for (const SourceName& key : keys) {
        for (const auto& [language, texts] : tables) {
            if (!texts.contains(ToLower(key.Name)))
                findings.push_back({key.Where, key.Name, language + " has no text"});
        }
    }
    return findings;
}

}  // namespace Quondel
