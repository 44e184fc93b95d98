/*
 * Registers a body with the contact finder while it is enabled.
 */
#include "engine/physics/Body.h"

#include "engine/physics/ContactFinder.h"

namespace Quondel {

void Body::WhenEnabled() {
    // Empties the last move, so no old path is left to draw.
    from_ = to_;
    ContactFinder::Get().Add(*this);
}

void Body::WhenDisabled() {
    destination_.reset();
    ContactFinder::Get().Remove(*this);
}

}  // namespace Quondel
