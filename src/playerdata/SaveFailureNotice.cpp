#include "playerdata/SaveFailureNotice.h"

#include "base/Log.h"
#include "config/ConfigContext.h"
#include "framework/dialogs/MessageBox.h"
#include "framework/ui/SceneCanvases.h"

namespace Quondel {

void SaveFailureNotice::OnSaveFailed(const FileError& error) {
    if (!isFailing_) Log::Exception(error, "SaveUserIngameData");
    isFailing_ = true;
    if (isTold_ || toldIn_) return;
    toldIn_ = PX::SceneCanvases::Current();
    if (toldIn_) MessageBox::ShowOKMessage(Translate("error/savefailed"_key), {this, [this] { isTold_ = true; }});
}

void SaveFailureNotice::OnSaved() {
    if (isFailing_) Log::Info("The game is saved again");
    isFailing_ = isTold_ = false;
    toldIn_ = nullptr;
}

}  // namespace Quondel
