#pragma once

#include "app/QuickContent.h"
#include "framework/widgets/ButtonControl.h"

namespace Quondel {

/// Runs the registered method that its template names.
class QuickContentsButtonControl : public ButtonControl, public IContentRunnerSender {
public:
    static void Describe(Fields<QuickContentsButtonControl>& fields);

    void OnClick() override;

    QuickContentType ContentType() const override { return contentGuideType_; }
    const std::vector<std::string>& StringParam() const override { return stringParam_; }
    bool IsValid() const override { return true; }

private:
    QuickContentType contentGuideType_ = QuickContentType::None;
    std::vector<std::string> stringParam_;
    /// Closes the top dialog first.
    bool isCloseLastDialog_ = false;
};

}  // namespace Quondel
