#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quondel {

/// Marks the graphics at and below its node as lying over texts on purpose, such as a shine that sweeps across a
/// button, and says why. The scripted player's layout check passes over them, and fails on one without a reason.
class MayCoverText final : public Component {
public:
    static void Describe(Fields<MayCoverText>& fields) { fields.Add("Reason", &MayCoverText::Reason); }

    std::string Reason;
};

}  // namespace Quondel
