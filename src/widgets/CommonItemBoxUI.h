#pragma once

#include "app/AsksRules.h"
#include "engine/scene/Component.h"

namespace Quondel {

class Image;
class Text;

/// Shows how many of one common item the player owns, and keeps the number current.
class CommonItemBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<CommonItemBoxUI>& fields);

    int ItemNum = 0;

    void OnValueChanged();

private:
    void WhenEnabled() override { OnValueChanged(); }
    void WhenStarted() override;

    Ref<Image> iconImage_;
    Ref<Text> valueText_;
};

}  // namespace Quondel
