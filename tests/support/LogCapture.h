#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Log.h"

namespace Quondel {

/// Collects the log while it lives. An error that the test did not take fails the test.
class LogCapture {
public:
    ~LogCapture() {
        for (const std::string& error : errors_) ADD_FAILURE() << "Logged error: " << error;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }
    /// Every message of every level so far.
    const std::string& All() const { return all_; }

private:
    void Receive(Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors_.emplace_back(message);
        if (level == Log::Level::Warning) warnings_.emplace_back(message);
        all_.append(message).append("\n");
    }

    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::string all_;
    Log::Sink sink_{[this](Log::Level level, std::string_view message) { Receive(level, message); },
                    Log::Sink::Console::Mute};
};

}  // namespace Quondel
