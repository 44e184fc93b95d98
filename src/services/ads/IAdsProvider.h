#pragma once

#include <string_view>

#include "base/Delegate.h"

namespace Quondel {

enum class AdsProvider { None, NetworkAds, MobileAds, Dummy };
enum class AdsPlayResult { Failed, Skipped, Finished };
enum class AdsBannerResult { Failed, Closed, Open };

using AdsPlayCallback = Delegate<void(AdsPlayResult)>;
using AdsBannerCallback = Delegate<void(AdsBannerResult)>;

/// One ad network as the advertising service sees it. A full-screen show is answered once; a refusal is Failed, inside
/// the call. "None reward" is the interstitial.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual AdsProvider Provider() const = 0;
    virtual bool IsShowing() const = 0;
    /// A show was asked for, and its ad has yet to load or start.
    virtual bool IsWaitShowing() const = 0;
    /// Enabled, and not busy with a show.
    virtual bool IsAvailable() const = 0;
    virtual void SetUsing(bool use) = 0;

    /// Asking may start a load.
    virtual bool IsReadyPlacement(std::string_view placement) = 0;
    virtual bool IsReadyNoneRewardPlacement(std::string_view placement) = 0;
    virtual void ShowAdvertisement(std::string_view placement, AdsPlayCallback callback) = 0;
    virtual void ShowAdvertisementNoneReward(std::string_view placement, AdsPlayCallback callback) = 0;

    // A network without banners leaves these as they are, and so never answers.

    virtual void ShowBanner(std::string_view /*placement*/, AdsBannerCallback /*callback*/) {}
    virtual void CloseBanner(std::string_view /*placement*/) {}
};

}  // namespace Quondel
