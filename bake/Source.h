#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"

namespace Quondel::Bake {

/// A mistake in a source. Its message names the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file kept by hand, without byte order mark or carriage returns.
struct Source {
    std::filesystem::path Path;
    std::string Text;
};

/// One line of a source, which it borrows.
struct SourceLine {
    const Source* File = nullptr;
    int Number = 0;
    std::string_view Text;

    /// "file:line".
    std::string Place() const;

    template <class... Args>
    [[noreturn]] void Fail(std::string_view format, const Args&... args) const {
        throw SourceError(Place() + ": " + Format(format, args...));
    }
};

/// A folder's files of one extension, in name order. A missing folder has none.
std::vector<Source> ReadSources(const std::filesystem::path& folder, std::string_view extension);

/// The lines of all the sources, but for blank ones and those that begin with "#".
std::vector<SourceLine> ContentLines(const std::vector<Source>& sources);

}  // namespace Quondel::Bake
