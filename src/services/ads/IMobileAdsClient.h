#pragma once

#include <memory>
#include <string_view>

#include "base/Delegate.h"

namespace Quondel {

/// A banner spans the bottom of the screen, and shows as soon as it has loaded.
enum class MobileAdFormat { Rewarded, Interstitial, Banner };

/// What an ad reports, always in a later frame than the call that caused it.
struct MobileAdEvents {
    Action Loaded;
    Delegate<void(std::string_view error)> FailedToLoad;
    Action Opening;
    Action RewardEarned;
    Action Closed;
};

/// One ad; a full-screen one can be shown once. Letting go of it cancels its load, but not a show that has begun.
class IMobileAd {
public:
    virtual ~IMobileAd() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    /// Only a banner can be hidden.
    virtual void Hide() = 0;
};

/// The ad network that hands out an object for each ad.
class IMobileAdsClient {
public:
    virtual ~IMobileAdsClient() = default;

    virtual void Initialize(std::string_view appId, Action completed) = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    virtual std::shared_ptr<IMobileAd> Load(MobileAdFormat format, std::string_view unitId, MobileAdEvents events) = 0;
};

}  // namespace Quondel
