#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Component.h"
#include "services/ads/IAdsProvider.h"

namespace Quondel {

/// What the adapters of the real networks share: one full-screen show at a time, answered once.
class FullScreenAdsProvider : public Component, public IAdsProvider {
public:
    bool IsWaitShowing() const override { return waiting_; }
    bool IsAvailable() const override { return using_ && !IsShowing() && !callback_ && !waiting_; }
    void SetUsing(bool use) override { using_ = use; }

protected:
    bool IsAnswerPending() const { return callback_.has_value(); }
    void BeginShow(AdsPlayCallback callback) { callback_ = std::move(callback); }

    void MarkShowing() {
        showing_ = true;
        waiting_ = false;
    }

    void EndShow(AdsPlayResult result) {
        showing_ = waiting_ = false;
        if (const auto callback = std::exchange(callback_, std::nullopt)) (*callback)(result);
    }

    bool showing_ = false;
    bool waiting_ = false;

private:
    /// Set for as long as the show lasts, even when its caller is gone.
    std::optional<AdsPlayCallback> callback_;
    bool using_ = true;
};

}  // namespace Quondel
