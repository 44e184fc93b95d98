/*
 * Takes a command and its parameter from the template and passes them to the command manager on a
 * click. Creation decides whether there is a command to fire, and OnClick relies on that flag as
 * well as on a running app context and net logic.
 */
#include "widgets/buttons/CommandButtonControl.h"

#include "app/AppContext.h"
#include "base/Log.h"
#include "playerdata/NetClientLogic.h"

namespace Quondel {

void CommandButtonControl::Describe(Fields<CommandButtonControl>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Add("Command", &CommandButtonControl::command_);
    fields.Add("CommandParm", &CommandButtonControl::commandParm_);
}

void CommandButtonControl::WhenCreated() {
    ButtonControl::WhenCreated();
    IsAvailableExecCommand = command_ != IngameCommandVal::None;
    if (IsAvailableExecCommand) return;
    commandParm_.clear();
    SetActive(false);
}

void CommandButtonControl::OnClick() {
    // The base click runs before the checks, so it takes place even when no command can be fired.
    ButtonControl::OnClick();
    if (!AppContext::IsAvailable() || !Logic().IsActiveLogic()) {
        return Log::Info("CommandButtonControl AppContext or NetClientLogic Failed");
    }
    if (IsAvailableExecCommand) AppContext::CommandManager()->OnFireCommand(command_, commandParm_);
}

}  // namespace Quondel
