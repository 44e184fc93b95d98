/*
 * Passes each message to the registered sinks and then, if its level is high enough and no sink
 * mutes it, to standard error. A Hold that is active on the thread takes the message instead and
 * sends it through Write again when it is destroyed. Exceptions are logged by the same path,
 * optionally with their nested cause.
 */
#include "base/Log.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace Quondel::Log {
namespace {

Level consoleLevel = Level::Warning;
thread_local std::source_location writing;
thread_local Hold* holding = nullptr;

std::vector<Sink*>& Sinks() {
    // Created on first use, so a sink that is itself a static object can register whatever the
    // order of initialization between files.
    static std::vector<Sink*> sinks;
    return sinks;
}

void Print(Level level, std::string_view message) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[ToNumber(level)], static_cast<int>(message.size()), message.data());
}

}  // namespace

void Write(Level level, std::string_view message, const std::source_location& where) {
    if (holding) return holding->kept_.push_back({level, std::string(message), where});
    // A receiver may log in turn; saving the outer place lets Where answer correctly again once
    // the inner call returns.
    const std::source_location outer = std::exchange(writing, where);
    bool print = level >= consoleLevel;
    // Indexing afresh each time keeps the loop valid when a receiver adds a sink and the vector
    // reallocates.
    for (std::size_t i = 0; i < Sinks().size(); ++i) {
        print = print && Sinks()[i]->console_ == Sink::Console::Keep;
        Sinks()[i]->receiver_(level, message);
    }
    writing = outer;
    if (print) Print(level, message);
}

const std::source_location& Where() {
    return writing;
}

std::string WhereText(const std::source_location& where) {
    std::string_view file = where.file_name();
    // The build names sources by their full path, which says nothing to a reader of the log.
    constexpr std::string_view Folder = "/src/";
    if (const std::size_t folder = file.rfind(Folder); folder != std::string_view::npos) {
        file.remove_prefix(folder + Folder.size());
    } else if (const std::size_t slash = file.rfind('/'); slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    return std::string(file) + ":" + std::to_string(where.line());
}

void Exception(const std::exception& error, std::string_view where, Inner inner, std::source_location location) {
    if (inner == Inner::Left) return Error({"msg=[{0}], trace=[{1}]", location}, error.what(), where);
    Error({"msg=[{0}], trace=[{1}] inner= [{2}]", location}, error.what(), where, InnerText(error));
}

std::string InnerText(const std::exception& error) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    // The null check matters because rethrow_nested ends the program when no exception was
    // captured.
    if (!nested || !nested->nested_ptr()) return "";
    try {
        nested->rethrow_nested();
    } catch (const std::exception& cause) {
        return cause.what();
    } catch (...) {
        return "a failure that is no exception";
    }
    return "";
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

Hold::~Hold() {
    // If an outer Hold is active by now, the messages go into that one, with their original
    // places.
    for (const Message& message : kept_) Write(message.Severity, message.Text, message.Where);
}

void Hold::Keep(FunctionRef<void()> work) {
    // A destructor puts the outer Hold back even when the work raises, and so lets calls of Keep
    // nest.
    struct Restore {
        Hold* Outer;
        ~Restore() { holding = Outer; }
    } restore{std::exchange(holding, this)};
    work();
}

}  // namespace Quondel::Log
