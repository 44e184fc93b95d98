#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class ClipPlayer;
class LotteryGhostCell;
class LotteryItemCell;

/// Reveals the weapons of the last draw, which the rules keep in their draw list until this closes. The player taps to
/// open the draw; the reveal's clip shows the prizes and the way out.
class LotteryGetRandomEquipItemPopup : public GameDialog {
public:
    enum class ViewType { SingleLow, SingleHigh, Multiple };

    static void Describe(Fields<LotteryGetRandomEquipItemPopup>& fields);
    /// `id` is the first reward's group for a product, or the ticket's group. Null without a template.
    static Ref<LotteryGetRandomEquipItemPopup> OpenPopup(int id, bool isTicket);

    void TryInit(ViewType view);
    void ShowItemView();
    ViewType CurrentViewType() const { return viewType_; }
    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillClose() override;

    Ref<ClipPlayer> viewAnimation_;
    std::vector<Ref<LotteryItemCell>> rewardIconView_;
    std::vector<Ref<Node>> rewardWhiteEffView_;
    std::vector<Ref<Node>> decoEffView_;
    ViewType viewType_ = ViewType::SingleLow;
};

/// Reveals the ghosts of the last draw: covered faces first, then the ghosts themselves.
class LotteryGetRandomGhostPopup : public GameDialog {
public:
    enum class ViewType { Single, Multiple };

    static void Describe(Fields<LotteryGetRandomGhostPopup>& fields);
    static Ref<LotteryGetRandomGhostPopup> OpenPopup(int id, bool isTicket);

    void TryInit(ViewType view);
    void ShowGhostView();
    ViewType CurrentViewType() const { return viewType_; }
    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillClose() override;

    Ref<ClipPlayer> viewAnimation_;
    Ref<ClipPlayer> getViewAnimation_;
    std::vector<Ref<LotteryGhostCell>> rewardIconView_;
    std::vector<Ref<LotteryGhostCell>> hiddenIconView_;
    std::vector<Ref<Node>> decoEffView_;
    ViewType viewType_ = ViewType::Single;
};

void Describe(EnumTable<LotteryGetRandomEquipItemPopup::ViewType>& table);
void Describe(EnumTable<LotteryGetRandomGhostPopup::ViewType>& table);

}  // namespace Quondel
