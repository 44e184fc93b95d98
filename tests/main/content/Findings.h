#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "config/resources/TemplateFamilies.h"

namespace Quondel {

class ComponentType;

/// Something the content check found wrong: where (a file and line, a template, a row) and the name that is wrong.
/// The checks answer these rather than failing, so that a test can run them over a fixture of its own.
struct Finding {
    std::string Where;
    std::string Name;
    std::string Problem;

    bool operator==(const Finding&) const = default;
};
using Findings = std::vector<Finding>;

std::ostream& operator<<(std::ostream& out, const Finding& finding);

/// Fails the running test once for each finding.
void Report(const Findings& findings);

/// The keys that have a text in each language's table, in lower case as the game looks them up, by the language's
/// name.
using TextTables = std::map<std::string, std::set<std::string>, std::less<>>;

/// A name that a source file spells, where it does so ("src/lobby/Foo.cpp:12").
struct SourceName {
    std::string Where;
    std::string Name;
};

/// The sources of the game, which the build tells the content check.
std::filesystem::path SourceFolder();

/// Every "..."_key literal in the C++ files under a folder, comments included.
std::vector<SourceName> KeyLiterals(const std::filesystem::path& sources);

/// Every child that code in the game's layers finds by a path it spells, such as node.At("Base/Icon"), rather than by
/// a field that its template binds. A file listed as allowed is passed over.
Findings LiteralChildLookups(const std::filesystem::path& sources, std::span<const std::string_view> allowed);

/// Every place in a view (under lobby, fight/modes, widgets or tools) that joins a translated text to other words in
/// code: a translation among the values of a Format, or one joined by + to a literal that holds more than blanks. A
/// sentence is one translation with its numbers inside, so that each language puts them where it says them. A file
/// listed as allowed is passed over.
Findings WordsJoinedToTranslations(const std::filesystem::path& sources, std::span<const std::string_view> allowed);

/// Every call of AppContext::NetLogic() outside the application root and the composition: a screen asks its base for
/// the rules. A file listed as allowed is passed over.
Findings RulesReachedThroughTheRoot(const std::filesystem::path& sources, std::span<const std::string_view> allowed);

/// Every place in the layers that show things where a screen works a rule's answer out again, rather than binding the
/// rules' offer: a chance drawn, a price tested, or what the player holds compared with a number, on its line or
/// through a local that holds it. Comments are passed over, and so is a file, or a folder ending in "/", listed as
/// allowed.
Findings RuleCopiesInViews(const std::filesystem::path& sources, std::span<const std::string_view> allowed);

/// Templates that do not build, such as one with a misspelt #Id, child path, field or method, named with the file and
/// line; and labels whose key some language lacks, named with the node.
Findings TemplateFindings(std::span<const std::string> paths, const TextTables& tables);

/// A template that a class names as the one code makes it from, which is missing or lacks that class at its root.
Findings TemplatesWithoutTheirClass(std::span<const ComponentType* const> types);

/// A template that a row names, which is missing, lacks its family's class at its root, or lacks a section that the
/// row names; named with the family and the row. A family's class is found among the types by its registered name.
Findings FamilyFindings(std::span<const TemplateFamily> families, std::span<const ComponentType* const> types);

/// The tables that ship.
TextTables ShippedTexts();

/// A key that some language lacks, named with the language.
Findings MissingTexts(std::span<const SourceName> keys, const TextTables& tables);

}  // namespace Quondel
