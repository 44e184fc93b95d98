/*
 * Checks how references, delegates and events behave when their objects die or their handlers
 * change during a call. Counter is the usual target: being Tracked, it lets a Ref or Delegate
 * notice its end, and its total shows which calls arrived.
 */
#include <gmock/gmock.h>

#include "base/Delegate.h"
#include "base/Event.h"

namespace Quondel {
namespace {

using testing::ElementsAre;

struct ICounter {
    virtual ~ICounter() = default;
    virtual void Add(int amount) = 0;
};

struct Counter : ICounter, Tracked {
    int Total = 0;
    void Add(int amount) override { Total += amount; }
    void Subtract(int amount) { Total -= amount; }
};

TEST(Ref, ReadsAsNullOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    // The interface is not Tracked itself; the Ref gets its tracking from the Ref<Counter> it is
    // made from.
    const Ref<ICounter> asInterface = Ref<Counter>(*counter);
    EXPECT_EQ(asInterface.As<Counter>(), counter.get());

    counter.reset();
    // Created straight after the release so that it may take over the freed slot, which must not
    // bring the old Ref back to life.
    const Counter successor;
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(asInterface, nullptr);
    EXPECT_THROW(asInterface->Add(1), NullReference);
}

TEST(Delegate, IsComparedByOwnerAndMethod) {
    Counter a, b;
    using Handler = Delegate<void(int)>;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Subtract));
}

TEST(Delegate, FallsSilentWithItsOwner) {
    auto owner = std::make_unique<Counter>();
    const Delegate<int()> answer(owner.get(), [] { return 7; });
    EXPECT_EQ(answer(), 7);
    owner.reset();
    EXPECT_FALSE(answer);
    // With the owner gone the call gives the default value of its return type instead of failing.
    EXPECT_EQ(answer(), 0);
}

TEST(Delegate, MayReplaceItselfWhileRunning) {
    Action action;
    std::string seen;
    action = [&, text = std::string(100, 'x')] {
        // Drops the handler that is running. Its captured text is read afterwards, so the closure
        // must live until the call returns.
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, IgnoresRepeatsAndFiresOverASnapshot) {
    Event<int> event;
    Counter removed;
    std::vector<int> late;
    event.Add([&](int) {
        event.Remove({&removed, &Counter::Add});
        event.Add([&late](int value) { late.push_back(value); });
    });
    event.Add({&removed, &Counter::Add});
    event.Add({&removed, &Counter::Add});

    // The first handler removes the counter and adds a new one, but this round works on the list
    // as it began: the counter still gets 1, once despite being added twice, and the new handler
    // gets nothing until the 10.
    event.Fire(1);
    event.Fire(10);
    EXPECT_EQ(removed.Total, 1);
    EXPECT_THAT(late, ElementsAre(10));
}

}  // namespace
}  // namespace Quondel
