#pragma once

#include "main/Composition.h"
#include "support/TestEngine.h"

namespace Quondel {

/// A TestEngine that is composed as the game is. No scene is loaded yet.
class TestGame : public TestEngine {
public:
    TestGame() { ComposeGame(**this); }

    void Restart(DateTime now = Start) {
        TestEngine::Restart(now);
        ComposeGame(**this);
    }
};

}  // namespace Quondel
