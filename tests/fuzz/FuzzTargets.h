#pragma once

#include <span>
#include <string_view>

/// The readers of what comes from outside, each as a function of one input that must neither crash nor raise. The
/// corpus runner plays fixed inputs through them in every test run, and a fuzzing engine plays new ones.
namespace Quondel::Fuzz {

struct Target {
    std::string_view Name;
    void (*Read)(std::string_view input);
};

std::span<const Target> Targets();
/// Null for an unknown name.
const Target* FindTarget(std::string_view name);

/// Starts a headless engine on an empty data folder and silences the log. Call once, before the first read.
void Prepare();

}  // namespace Quondel::Fuzz
