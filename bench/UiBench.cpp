/*
 * Times two costs of one generated list: making its nodes from markup, and stepping frames with
 * the list in place. Both get the markup from the same function, one as a named resource and the
 * other built directly.
 */
#include <string>

#include "Allocations.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

/// A list of 60 rows of five nodes each.
std::string ListMarkup() {
    std::string markup = R"(<Node size="1000,0"><ColumnLayout Gap="10"/>)";
    for (int row = 0; row < 60; ++row) {
        markup += R"(<Node name="Row" anchor="fill-x"><Has.Image/><RowLayout Padding="20" Gap="20"/>
            <Node name="Icon" size="120"><Has.Image/></Node>
            <Node name="Title"><Has.Text Value="Defeat one hundred ghosts"/><LayoutElement Flexible="1"/></Node>
            <Node name="Claim" size="220,110"><Has.Image/><Has.Button/>
                <Node name="Label" anchor="fill"><Has.Text Value="Claim"/></Node>
            </Node>
        </Node>)";
    }
    return markup + "</Node>";
}

void InstantiateThreeHundredNodes(benchmark::State& state) {
    TestEngine engine;
    engine.AddContent("List.xml", ListMarkup());
    // Made once ahead of the loop, so that the first pass has a list to destroy.
    Ref<Node> list = Instantiate("List");
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The old list goes, and a frame passes, while the clock is stopped, so only the making is
        // timed.
        list->DestroyImmediately();
        engine.Step();
        state.ResumeTiming();
        list = Instantiate("List");
    }
}
BENCHMARK(InstantiateThreeHundredNodes)->Unit(benchmark::kMicrosecond);

void LayOutThreeHundredNodes(benchmark::State& state) {
    TestEngine engine;
    engine.Build(ListMarkup());
    engine.Step(2);
    MeasureFrames(state, [&] { engine.Step(); });
}
BENCHMARK(LayOutThreeHundredNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quondel
