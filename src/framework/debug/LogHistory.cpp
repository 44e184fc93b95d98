/*
 * Keeps recent log messages in memory by holding a log sink whose calls end in Record. Record
 * drops the oldest entry when full, notes where the message was logged, and sorts errors into
 * plain ones and caught exceptions by their text.
 */
#include "framework/debug/LogHistory.h"

#include "engine/EngineLocal.h"

namespace Quondel::PX {
namespace {

EngineLocal<LogHistory> history;

/// Log::Exception writes an error of two parts on one line, which the console shows apart.
LogHistory::Entry ErrorEntry(std::string_view message, std::string trace) {
    constexpr std::string_view TraceMark = ", trace=";
    const std::size_t mark = message.find(TraceMark);
    // The first mark splits the text: "Failed, trace=at A" becomes the condition "Failed", with
    // "at A" appended to the logging place. Without a mark the whole message is the condition.
    if (mark == std::string_view::npos) return {std::string(message), std::move(trace), LogType::Error};
    return {std::string(message.substr(0, mark)), trace + std::string(message.substr(mark + TraceMark.size())),
            LogType::Exception};
}

}  // namespace

LogHistory& LogHistory::Instance() {
    return *history;
}

LogHistory::Entry LogHistory::operator[](int index) const {
    return index >= 0 && index < Count() ? entries_[index] : Entry();
}

void LogHistory::ForeachEntries(FunctionRef<void(const Entry&)> action) const {
    // Walks a copy, since an action that logs makes Record change the deque during the loop.
    for (const Entry& entry : std::deque(entries_)) action(entry);
}

void LogHistory::Record(Log::Level level, std::string_view message) {
    if (Count() == Capacity) entries_.pop_front();
    std::string trace = Log::WhereText(Log::Where()) + "\n";
    if (level == Log::Level::Error) {
        entries_.push_back(ErrorEntry(message, std::move(trace)));
    } else {
        const LogType type = level == Log::Level::Info ? LogType::Log : LogType::Warning;
        entries_.push_back({std::string(message), std::move(trace), type});
    }
}

}  // namespace Quondel::PX
