#pragma once

#include <string>

#include "app/AsksRules.h"
#include "app/IngameCommandVal.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

/// Fires the lobby command that its template names. Without one it hides itself.
class CommandButtonControl : public ButtonControl, public AsksRules {
public:
    static void Describe(Fields<CommandButtonControl>& fields);

    bool IsAvailableExecCommand = false;

    const std::string& CommandParm() const { return commandParm_; }
    void OnClick() override;

protected:
    void WhenCreated() override;

private:
    IngameCommandVal command_ = IngameCommandVal::None;
    std::string commandParm_;
};

}  // namespace Quondel
