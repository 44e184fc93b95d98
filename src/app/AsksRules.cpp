/*
 * Passes requests for the rules on to the application root, dereferencing for callers that need
 * them.
 */
#include "app/AsksRules.h"

#include "app/AppContext.h"

namespace Quondel {

NetClientLogic& AsksRules::Logic() {
    return *AppContext::NetLogic();
}

Ref<NetClientLogic> AsksRules::LogicIfAny() {
    return AppContext::NetLogic();
}

}  // namespace Quondel
