#include "base/Log.h"

#include <cstdio>
#include <vector>

namespace Quondel::Log {
namespace {

Level consoleLevel = Level::Warning;

std::vector<Sink*>& Sinks() {
    static std::vector<Sink*> sinks;
    return sinks;
}

void Print(Level level, std::string_view message) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[ToNumber(level)], static_cast<int>(message.size()), message.data());
}

}  // namespace

void Write(Level level, std::string_view message) {
    bool print = level >= consoleLevel;
    for (std::size_t i = 0; i < Sinks().size(); ++i) {
        print = print && Sinks()[i]->console_ == Sink::Console::Keep;
        Sinks()[i]->receiver_(level, message);
    }
    if (print) Print(level, message);
}

void Exception(const std::exception& error, std::string_view where) {
    Error("msg=[{0}],\n trace=[{1}]", error.what(), where);
}

void SetConsoleLevel(Level level) {
    consoleLevel = level;
}

Sink::Sink(Receiver receiver, Console console) : receiver_(std::move(receiver)), console_(console) {
    Sinks().push_back(this);
}

Sink::~Sink() {
    std::erase(Sinks(), this);
}

}  // namespace Quondel::Log
