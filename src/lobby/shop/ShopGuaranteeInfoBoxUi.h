#pragma once

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Text;

enum class GuaranteeType { None, Ghost, EquipItem };
void Describe(EnumTable<GuaranteeType>& table);

/// How many more draws of a group it takes until its guaranteed prize.
class ShopGuaranteeInfoBoxUi : public Component, public AsksRules {
public:
    static void Describe(Fields<ShopGuaranteeInfoBoxUi>& fields);

    void OnUpdateView();

private:
    void WhenEnabled() override;
    void WhenDestroyed() override;

    Ref<Text> countText_;
    GuaranteeType guaranteeInfo_ = GuaranteeType::None;
    int guaranteeGroupNumber_ = 0;
};

}  // namespace Quondel
