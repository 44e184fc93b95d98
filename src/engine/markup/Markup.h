#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/ValueType.h"
#include "engine/Resources.h"

namespace Quondel {

/// Where something was written.
struct MarkupPlace {
    const ResourceFile* File = nullptr;
    int Line = 0;

    /// Raises a ContentError that begins with the file and the line.
    template <class... Args>
    [[noreturn]] void Fail(std::string_view format, const Args&... args) const {
        throw ContentError(Format("{0}:{1}: {2}", File->Name(), Line, Format(format, args...)));
    }
};

struct MarkupAttribute {
    std::string Name;
    std::string Value;
    MarkupPlace Place;

    /// Reads a boolean, a number, a text, a vector ("1,2", or one number for all), a colour ("#RRGGBB", "#RRGGBBAA",
    /// "#RRGGBB/0.5"), an enumeration's member names, or an optional of these. Anything else fails.
    void Read(const ValueType& type, void* value) const;

    template <class T>
    T As() const {
        T value = T();
        Read(TypeOf<T>(), &value);
        return value;
    }

    /// A piece of the value, to be read on its own.
    MarkupAttribute With(std::string_view piece) const { return {Name, std::string(piece), Place}; }
};

/// An element of an XML content file: a template, a kit, a clip or a skeleton.
struct MarkupElement {
    /// The root element. Raises ContentError when the file is not well-formed.
    static MarkupElement Parse(const ResourceFile& file);

    std::string Name;
    std::vector<MarkupAttribute> Attributes;
    std::vector<MarkupElement> Children;
    MarkupPlace Place;

    const MarkupAttribute* Find(std::string_view name) const;
    /// Fails when it is missing.
    const MarkupAttribute& At(std::string_view name) const;

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const MarkupAttribute* attribute = Find(name);
        return attribute ? attribute->As<T>() : fallback;
    }

    /// Fails on any other attribute.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
};

}  // namespace Quondel
