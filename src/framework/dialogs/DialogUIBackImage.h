#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Quondel::PX::UI {

/// Shows a half-size picture of the screen on its node's image, as the ground behind a dialog.
class DialogUIBackImage : public Component {
public:
    enum class ImageFilterMode { Nearest, Biliner, Average };

    /// Takes the picture at the end of this frame.
    void OnStartCaptureBackImage(Action afterJob = nullptr);
    void OnClear();

    static Texture ScaleTexture(const Texture& source, Int2 size);
    static Texture ResizeTexture(const Texture& source, ImageFilterMode mode, float scale);

private:
    Routine CaptureBgScreenImage(Action afterJob);
};

}  // namespace Quondel::PX::UI
