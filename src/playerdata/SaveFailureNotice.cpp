#include "playerdata/SaveFailureNotice.h"

#include <cerrno>

#include "base/Log.h"
#include "config/ConfigContext.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/SceneCanvases.h"

namespace Quondel {

namespace {

/// What the player is told, whole in every language and the same whatever step of the write failed: what stands in the
/// way, by name, the two reasons that the player can mend, and any other as the disk's fault.
std::string Explain(const FileError& error) {
    if (!error.InTheWay().empty()) return TranslateFormat("error/savefailed/inway"_key, error.InTheWay().native());
    switch (error.Reason()) {
        case ENOSPC:
        case EDQUOT: return Translate("error/savefailed/full"_key);
        case EROFS:
        case EACCES:
        case EPERM: return Translate("error/savefailed/denied"_key);
        default: return Translate("error/savefailed"_key);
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
