// Plays every file of a corpus through one reader:
//   quondel-fuzz-corpus TARGET FOLDER...
//   quondel-fuzz-corpus --mutate SECONDS TARGET FOLDER...
// The second form goes on with random changes of the files (bytes flipped, cut, repeated, or spliced from another
// file) for that long. Before each read the input is written to fuzz-input-TARGET in the working folder, so that a
// fault, which ends the process with the sanitizers' report, leaves the input that caused it.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"
#include "fuzz/FuzzTargets.h"

namespace {

using namespace Quondel;

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--mutate SECONDS] TARGET FOLDER...\ntargets:", program);
    for (const Fuzz::Target& each : Fuzz::Targets()) {
        std::fprintf(stderr, " %.*s", static_cast<int>(each.Name.size()), each.Name.data());
    }
    std::fprintf(stderr, "\n");
    return 2;
}

std::string Mutated(const std::vector<std::string>& corpus, std::mt19937& random) {
    const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count)(random); };
    std::string input = corpus[pick(corpus.size() - 1)];
    for (std::size_t changes = 1 + pick(7); changes > 0; --changes) {
        const std::size_t at = pick(input.size());
        switch (pick(4)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(random());
                break;
            case 1: input.erase(at, pick(16)); break;
            case 2: input.insert(at, input.substr(at, pick(64))); break;
            case 3: {
                const std::string& other = corpus[pick(corpus.size() - 1)];
                const std::size_t from = pick(other.size());
                input.insert(at, other.substr(from, pick(256)));
                break;
            }
            default: input.insert(at, 1, "{}[]\",:\\0 \xED\xF4\x80"[pick(13)]); break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    double seconds = 0;
    if (argc > 2 && std::string_view(argv[1]) == "--mutate") {
        seconds = std::atof(argv[2]);
        first = 3;
    }
    const Fuzz::Target* target = argc > first + 1 ? Fuzz::FindTarget(argv[first]) : nullptr;
    if (!target) return Usage(argv[0]);

    std::vector<std::string> corpus;
    for (int i = first + 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            std::optional<std::string> bytes = ReadFile(entry.path());
            if (!bytes) {
                std::fprintf(stderr, "Cannot read %s\n", entry.path().c_str());
                return 1;
            }
            corpus.push_back(std::move(*bytes));
        }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "The corpus is empty\n");
        return 1;
    }

    Fuzz::Prepare();
    for (const std::string& input : corpus) target->Read(input);
    std::printf("%zu inputs read by %s\n", corpus.size(), argv[first]);
    if (seconds <= 0) return 0;

    const std::filesystem::path kept = std::filesystem::current_path() / ("fuzz-input-" + std::string(argv[first]));
    std::mt19937 random(std::random_device{}());
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        const std::string input = Mutated(corpus, random);
        ReplaceFile(kept, input);
        target->Read(input);
    }
    std::filesystem::remove(kept);
    std::printf("%ld changed inputs read by %s, and none broke it\n", runs, argv[first]);
    return 0;
}
