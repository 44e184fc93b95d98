#pragma once

#include "lobby/pages/MainPageViewBase.h"

namespace Quondel {

/// The shop page: a frame inside which the shop's content stands while the page is open.
class MainPageShopView : public MainPageViewBase {
public:
    static void Describe(Fields<MainPageShopView>& fields);

    void OnFireOpenPage() override;
    void OnFireClosePage() override;

private:
    Ref<Node> shopViewRect_;
};

}  // namespace Quondel
