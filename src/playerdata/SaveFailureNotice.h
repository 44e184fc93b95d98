#pragma once

#include "base/Files.h"
#include "base/Ref.h"

namespace Quondel {

namespace PX {
class SceneCanvases;
}

/// Tells the player once that the game can no longer be saved, and logs when saving stops and starts working again
/// rather than at every attempt. A save that works ends the failure; the next one that fails tells again.
class SaveFailureNotice : public Tracked {
public:
    void OnSaveFailed(const FileError& error);
    void OnSaved();

private:
    bool isFailing_ = false;
    /// The player has closed the box.
    bool isTold_ = false;
    /// Where the box is shown. A box goes with its scene, so one that the player has not closed is shown again at the
    /// next failure in another scene; between scenes none can be shown.
    Ref<PX::SceneCanvases> toldIn_;
};

}  // namespace Quondel
