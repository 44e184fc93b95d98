#pragma once

#include <array>

#include "framework/localization/InGameLanguage.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ButtonControl;

/// Lets the player pick a language. Confirming another one restarts the game in it.
class LanguageSettingPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/LanguageSettingPopupDialog";

    static void Describe(Fields<LanguageSettingPopupDialog>& fields);

    static Ref<LanguageSettingPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    /// A language's button, and the mark that shows on the chosen one.
    struct Choice {
        InGameLanguage Language;
        Ref<ButtonControl> Button;
        Ref<Node> Check;
    };

    std::array<Choice, 3> Choices() const;
    void OnExecuteChooseLanguage(InGameLanguage language);
    void OnFireChangeLanguage();

    Color selectColor_;
    Color baseColor_;
    Ref<ButtonControl> buttonKorean_;
    Ref<ButtonControl> buttonEnglish_;
    Ref<ButtonControl> buttonJapanese_;
    Ref<Node> checkKorean_;
    Ref<Node> checkEnglish_;
    Ref<Node> checkJapanese_;
    /// Kept from one opening to the next, confirmed or not.
    InGameLanguage selected_ = InGameLanguage::None;
};

}  // namespace Quondel
