#include "playerdata/SaveFailureNotice.h"

#include <cerrno>
#include <system_error>

#include "base/Log.h"
#include "config/ConfigContext.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/SceneCanvases.h"

namespace Quondel {

namespace {

/// What the player is told: the two reasons that the player can mend by name, any other as the system words it.
std::string Explain(const FileError& error) {
    switch (error.Reason()) {
        case ENOSPC:
        case EDQUOT: return Translate("error/savefailed/full"_key);
        case EROFS:
        case EACCES:
        case EPERM: return Translate("error/savefailed/denied"_key);
        default:
            return TranslateFormat("error/savefailed"_key, error.Reason()
                                                               ? std::generic_category().message(error.Reason())
                                                               : std::string(error.what()));
    }
}

}  // namespace

void SaveFailureNotice::OnSaveFailed(const FileError& error) {
    if (!isFailing_) Log::Exception(error, "SaveUserIngameData");
    isFailing_ = true;
    if (isTold_ || toldIn_) return;
    toldIn_ = PX::SceneCanvases::Current();
    if (toldIn_) MessageBox::ShowOKMessage(Explain(error), {this, [this] { isTold_ = true; }});
}

void SaveFailureNotice::OnSaved() {
    if (isFailing_) Log::Info("The game is saved again");
    isFailing_ = isTold_ = false;
    toldIn_ = nullptr;
}

}  // namespace Quondel
