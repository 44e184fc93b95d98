/*
 * Gathers the entries of all .kit files into three tables by name on the first Get, and keeps them
 * for later calls.
 */
#include "engine/markup/Kit.h"

#include <optional>

#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

constexpr std::string_view Extensions[] = {".kit"};

EngineLocal<std::optional<Kit>> loaded;

}  // namespace

const Kit& Kit::Get() {
    if (!*loaded) {
        // Filled as a local first: when a broken file raises ContentError, nothing is stored and
        // the next Get tries again.
        Kit kit;
        for (const std::string& path : Resources::List("", Extensions)) kit.Add(*Resources::Find(path, Extensions));
        *loaded = std::move(kit);
    }
    return **loaded;
}

const MarkupElement* Kit::Find(const Entries& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

Kit::Entries& Kit::EntriesFor(const MarkupElement& entry) {
    if (entry.Name == "Define") return definitions_;
    if (entry.Name == "Style") return styles_;
    if (entry.Name == "Value") return values_;
    entry.Place.Fail("a kit holds Define, Style and Value, not {0}", entry.Name);
}

void Kit::Add(const ResourceFile& file) {
    MarkupElement root = MarkupElement::Parse(file);
    for (MarkupElement& entry : root.Children) {
        const std::string name = entry.At("name").Value;
        // A name must be unique within its table, across all files. When it is taken, try_emplace
        // does not move the entry, so its Place still serves the message below.
        const bool isNew = EntriesFor(entry).try_emplace(name, std::move(entry)).second;
        if (!isNew) entry.Place.Fail("the kit already has {0}", name);
    }
}

}  // namespace Quondel
