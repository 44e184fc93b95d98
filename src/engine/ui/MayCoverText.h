#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quondel {

/// Marks the graphics at and below its node as meeting the texts beside them on purpose, such as a shine that sweeps
/// across a button or the picture under a cell's count, and says why. The scripted player's layout check passes over
/// them for the texts within the node's parent, and fails on one without a reason.
class MayCoverText final : public Component {
public:
    static void Describe(Fields<MayCoverText>& fields) { fields.Add("Reason", &MayCoverText::Reason); }

    std::string Reason;
};

}  // namespace Quondel
