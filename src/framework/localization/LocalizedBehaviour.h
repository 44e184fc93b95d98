#pragma once

#include "engine/scene/Component.h"

namespace Quondel::PX {

/// Base of the components that follow the language: they show it when they start, and again whenever it changes.
class LocalizedBehaviour : public Component {
public:
    /// Reaches hidden ones too, so that a closed dialog does not come back in the old language.
    static void RefreshAll();

    virtual void OnChangeLanguage() {}

protected:
    void WhenStarted() override;

private:
    bool hasStarted_ = false;
};

}  // namespace Quondel::PX
