#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/widgets/ButtonControl.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

inline namespace Datastructure {
struct FightInstantBuffConfig;
}

class Text;

/// One timed buff: how long it still runs, and what it does.
class FightInstantBuffPanel : public Component {
public:
    static void Describe(Fields<FightInstantBuffPanel>& fields);

    Ref<Text> Time;
    Ref<Text> Info;
};

/// The player's timed buffs: the one an ad starts, and the one a ticket starts, each with its effect and the time it
/// still runs. It counts down every second while open.
class FightInstantBuffPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/TalismanPopup";
    static constexpr float RefreshSeconds = 1;

    static void Describe(Fields<FightInstantBuffPopupDialog>& fields);
    static Ref<FightInstantBuffPopupDialog> OpenPopup();

    void OnUpdateView() override;

private:
    void WhenCreated() override;
    void OnWillClose() override;
    void TryUpdateBuffInfoView(FightInstantBuffPanel& panel, const FightInstantBuffConfig& config) const;
    void OnAdsBuff();

    Ref<FightInstantBuffPanel> adsBuffView_;
    Ref<FightInstantBuffPanel> paidBuffView_;
};

/// Opens the timed buffs.
class FightInstantBuffButtonControl : public ButtonControl {
public:
    static void Describe(Fields<FightInstantBuffButtonControl>& fields);

private:
    void WhenCreated() override;
};

}  // namespace Quondel
