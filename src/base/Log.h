#pragma once

#include <concepts>
#include <exception>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Format.h"
#include "base/FunctionRef.h"

namespace Quondel::Log {

enum class Level { Info, Warning, Error };

/// A message's text, and the place in the source that logs it.
struct Located {
    template <class T>
    requires std::convertible_to<const T&, std::string_view> Located(
        const T& text, std::source_location where = std::source_location::current())  // NOLINT: implicit
        : Text(text), Where(where) {}

    std::string_view Text;
    std::source_location Where;
};

void Write(Level level, std::string_view message, const std::source_location& where);

/// With arguments the text is a composite format; without, it is logged as it stands.
template <class... Args>
void Write(Level level, Located text, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        Write(level, text.Text, text.Where);
    } else {
        Write(level, std::string_view(Format(text.Text, args...)), text.Where);
    }
}

template <class... Args>
void Info(Located text, const Args&... args) {
    Write(Level::Info, text, args...);
}

template <class... Args>
void Warning(Located text, const Args&... args) {
    Write(Level::Warning, text, args...);
}

template <class... Args>
void Error(Located text, const Args&... args) {
    Write(Level::Error, text, args...);
}

/// While a sink receives a message: where in the source it was logged. A sink that keeps it shows it as
/// "folder/File.cpp:12", from the source folder down.
const std::source_location& Where();
std::string WhereText(const std::source_location& where);

/// Whether a logged exception also names the failure that it was raised from (std::throw_with_nested), or nothing
/// when there is none.
enum class Inner { Left, Named };

/// Logs a caught exception on one line, with where it was caught standing in for a stack trace.
void Exception(const std::exception& error, std::string_view where, Inner inner = Inner::Left,
               std::source_location location = std::source_location::current());
/// The message of the failure that this one was raised from; empty when there is none.
std::string InnerText(const std::exception& error);

/// Runs a function at a boundary that failures must not cross. Answers false, having logged it, when it raised.
template <class Function>
bool Guard(std::string_view where, Function&& function, Inner inner = Inner::Left) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (const std::exception& error) {
        Exception(error, where, inner);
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
    friend void Write(Level, std::string_view, const std::source_location&);

    Receiver receiver_;
    Console console_;
};

/// Keeps back what the work given to it logs, and logs it when it ends; unless it was dropped first, as when the work
/// is done again and only the last time is to be heard.
class Hold {
public:
    Hold() = default;
    Hold(const Hold&) = delete;
    ~Hold();

    /// Runs the work, keeping back what it logs.
    void Keep(FunctionRef<void()> work);
    /// Forgets what it has kept.
    void Drop() { kept_.clear(); }

private:
    friend void Write(Level, std::string_view, const std::source_location&);

    struct Message {
        Level Severity;
        std::string Text;
        std::source_location Where;
    };
    std::vector<Message> kept_;
};

}  // namespace Quondel::Log
