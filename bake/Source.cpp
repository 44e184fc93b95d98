/*
 * Loads a folder's sources into memory and cuts them into numbered lines. The lines point into the
 * sources through both File and Text, so the sources must outlive them and stay unchanged.
 */
#include "bake/Source.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"

namespace Quondel::Bake {

std::string SourceLine::Place() const {
    return Format("{0}:{1}", File->Path.string(), Number);
}

std::vector<Source> ReadSources(const std::filesystem::path& folder, std::string_view extension) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    std::vector<Source> sources;
    if (!std::filesystem::exists(folder)) return sources;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        std::string text = ReadFile(entry.path()).value_or("");
        if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
        std::erase(text, '\r');
        sources.push_back({entry.path(), std::move(text)});
    }
    // Directory iteration has no specified order; sorting lets the same folder give the same
    // result each time.
    std::ranges::sort(sources, {}, &Source::Path);
    return sources;
}

std::vector<SourceLine> ContentLines(const std::vector<Source>& sources) {
    std::vector<SourceLine> lines;
    for (const Source& source : sources) {
        int number = 0;
        for (const std::string_view text : Split(source.Text, '\n')) {
            // Counted before the filter, so skipped lines still count and Place gives the line's
            // true number in the file.
            ++number;
            const std::string_view trimmed = Trim(text);
            if (!trimmed.empty() && !trimmed.starts_with('#')) lines.push_back({&source, number, text});
        }
    }
    return lines;
}

}  // namespace Quondel::Bake
