#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "base/Delegate.h"
#include "base/Format.h"

namespace Quondel::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// With arguments the text is a composite format; without, it is logged as it stands.
template <class... Args>
void Write(Level level, std::string_view format, const Args&... args) requires(sizeof...(Args) > 0) {
    Write(level, Format(format, args...));
}

template <class... Args>
void Info(std::string_view text, const Args&... args) {
    Write(Level::Info, text, args...);
}

template <class... Args>
void Warning(std::string_view text, const Args&... args) {
    Write(Level::Warning, text, args...);
}

template <class... Args>
void Error(std::string_view text, const Args&... args) {
    Write(Level::Error, text, args...);
}

/// Logs a caught exception, with where it was caught standing in for a stack trace.
void Exception(const std::exception& error, std::string_view where);

/// Runs a function at a boundary that failures must not cross. Answers false, having logged it, when it raised.
template <class Function>
bool Guard(std::string_view where, Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (const std::exception& error) {
        Exception(error, where);
        return false;
    }
}

/// The lowest level that is also printed to standard error. Warning at first.
void SetConsoleLevel(Level level);

/// Receives every message for as long as it lives.
class Sink {
public:
    using Receiver = Delegate<void(Level, std::string_view)>;
    enum class Console { Keep, Mute };

    explicit Sink(Receiver receiver, Console console = Console::Keep);
    Sink(const Sink&) = delete;
    ~Sink();

private:
    friend void Write(Level, std::string_view);

    Receiver receiver_;
    Console console_;
};

}  // namespace Quondel::Log
