#pragma once

#include "config/hero/HeroCostumeConfigs.h"

namespace Quondel {

/// What a costume cell asks of the hero page: to try a costume on the figure without wearing it.
class IMainPageHeroViewContext {
public:
    virtual void OnPreviewEquipHeroCostume(const HeroCostumeItemConfig& costume) = 0;
    /// Puts the worn costume back.
    virtual void OnPreviewOffEquipHeroCostume() = 0;

protected:
    ~IMainPageHeroViewContext() = default;
};

}  // namespace Quondel
