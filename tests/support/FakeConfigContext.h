#pragma once

#include "config/ConfigContext.h"

namespace Quondel {

/// The clock and the player as a test sets them, current for as long as this lives.
class FakeConfigContext : public ConfigContext {
public:
    DateTime Time{2027, 3, 2, 9};

    DateTime Now() const override { return Time; }

private:
    Use use_{*this};
};

}  // namespace Quondel
