#pragma once

#include <map>
#include <string>

#include "engine/markup/Markup.h"

namespace Quondel {

/// What every template may use: the elements, styles and values of all .kit files in the content.
class Kit {
public:
    /// Raises ContentError when a kit file is broken.
    static const Kit& Get();

    /// The <Define>, <Style> and <Value> of that name, or null.
    const MarkupElement* Definition(std::string_view name) const { return Find(definitions_, name); }
    const MarkupElement* Style(std::string_view name) const { return Find(styles_, name); }
    const MarkupElement* Value(std::string_view name) const { return Find(values_, name); }

private:
    using Entries = std::map<std::string, MarkupElement, std::less<>>;

    static const MarkupElement* Find(const Entries& entries, std::string_view name);
    Entries& EntriesFor(const MarkupElement& entry);
    void Add(const ResourceFile& file);

    Entries definitions_;
    Entries styles_;
    Entries values_;
};

}  // namespace Quondel
