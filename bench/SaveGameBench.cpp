#include <benchmark/benchmark.h>

#include "base/BuildSettings.h"
#include "base/Text.h"
#include "framework/io/Security.h"
#include "support/LateGame.h"
#include "support/TestPlayer.h"

namespace Quondel {
namespace {

/// Saves happen inside a frame, so all but the disk's share must take at most 2 ms.
void SaveGame(benchmark::State& state) {
    TestPlayer game;
    PlayToTheEnd(game.Db());
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string json = game.Db().ConvertUserDataToJsonOrNull().value();
        size = PX::Security::EncryptionHelper(BuildSettings::PassPhrase).Encrypt(WellFormedUtf8(json)).size();
    }
    state.counters["bytes"] = static_cast<double>(size);
}

BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quondel
