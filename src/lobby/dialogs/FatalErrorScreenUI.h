#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Quondel {

class Text;

/// Covers the scene with an error that the game cannot go on from. Its one button quits.
class FatalErrorScreenUI : public Component {
public:
    static constexpr std::string_view Template = "Prefab/CommonUI/FatalErrorScreenUI";

    static void Describe(Fields<FatalErrorScreenUI>& fields);

    /// Makes a new screen, on top of any earlier one.
    static void FireFatalError(const std::string& error, Node& parent);

private:
    void FireOpenUI(const std::string& error);
    void Exit();

    Ref<Node> mainView_;
    Ref<Text> message_;
};

}  // namespace Quondel
