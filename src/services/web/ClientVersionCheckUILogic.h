#pragma once

#include <memory>

#include "config/VersionChecksum.h"
#include "engine/scene/Component.h"

namespace Quondel {

class CanvasGroup;

/// Asks the web whether this build is still current. Its node shows for as long as that takes.
class ClientVersionCheckUILogic : public Component {
public:
    using Callback = Delegate<void(bool isCurrent, std::shared_ptr<const VersionChecksum> document)>;

    static void Describe(Fields<ClientVersionCheckUILogic>& fields);

    Ref<CanvasGroup> MainCanvs;

    /// Null unless the text is a valid document; a text that is not JSON is logged.
    static std::shared_ptr<const VersionChecksum> ReadDocument(std::string_view text);

    /// Answers once, within ten seconds. Any failure is (false, null); without a network that comes inside the call.
    void FireCheckVersion(Callback callback);
    /// Fades the view in.
    void OnStartMainCanvasView();

private:
    void DownloadVersionChecksum();
    void CheckTimeOver();
    void Answer(std::shared_ptr<const VersionChecksum> document);
    void DisableViewLogic();

    Callback callback_;
    /// Moves on with every check and every answer, which is how a reply knows that it comes too late.
    int ticket_ = 0;
};

}  // namespace Quondel
