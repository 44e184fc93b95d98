#include <stdexcept>

#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace Quondel {
namespace {

TEST(Log, AFailureIsOneLineThatSaysWhatFailedWhereAndWhatItCameFrom) {
    LogCapture log;
    Log::Guard("reading the stage", [] { throw std::runtime_error("no such file"); });
    Log::Guard(
        "the sweep", [] { throw std::runtime_error("plain"); }, Log::Inner::Named);
    Log::Guard(
        "the sweep",
        [] {
            try {
                throw std::out_of_range("monster 7");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("the wave"));
            }
        },
        Log::Inner::Named);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("msg=[no such file], trace=[reading the stage]",
                                                       "msg=[plain], trace=[the sweep] inner= []",
                                                       "msg=[the wave], trace=[the sweep] inner= [monster 7]"));
}

}  // namespace
}  // namespace Quondel
