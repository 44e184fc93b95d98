#pragma once

#include "services/web/IHttpClient.h"

namespace Quondel::WWWNet {

/// The client of the real network: libcurl, started on first use and polled once a frame. It verifies certificates and
/// speaks only http and https, also when it is redirected.
IHttpClient& CurlHttpClient();

}  // namespace Quondel::WWWNet
