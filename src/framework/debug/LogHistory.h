#pragma once

#include <deque>
#include <string>

#include "base/FunctionRef.h"
#include "base/Log.h"

namespace Quondel::PX {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The latest messages of the log, from its first use on, for the developer console to show. An entry's trace is the
/// place in the source that logged it, then a line break; a caught exception's also says where it was caught.
class LogHistory {
public:
    struct Entry {
        std::string Condition;
        std::string StackTrace;
        LogType Type = LogType::Error;
    };

    /// Beyond this many, the oldest is dropped.
    static constexpr int Capacity = 1000;

    static LogHistory& Instance();

    int Count() const { return static_cast<int>(entries_.size()); }
    /// An empty entry outside the range.
    Entry operator[](int index) const;
    /// Oldest first. What the action itself logs is not visited.
    void ForeachEntries(FunctionRef<void(const Entry&)> action) const;
    void Clear() { entries_.clear(); }

private:
    void Record(Log::Level level, std::string_view message);

    std::deque<Entry> entries_;
    Log::Sink sink_{[this](Log::Level level, std::string_view message) { Record(level, message); }};
};

}  // namespace Quondel::PX
