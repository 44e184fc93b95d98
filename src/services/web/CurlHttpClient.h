#pragma once

#include <cstddef>
#include <string>

#include "services/web/IHttpClient.h"

namespace Quondel::WWWNet {

/// The largest body that a reply may have: far more than the version document and the web time, which are a few
/// hundred bytes, and far less than would hurt. A larger one ends the transfer as a failure.
constexpr std::size_t MaxReplyBytes = std::size_t{1} << 20;

/// The client of the real network: libcurl, started on first use and polled once a frame. It verifies certificates and
/// speaks only http and https, also when it is redirected, and a redirect never leads from https back to http.
IHttpClient& CurlHttpClient();

/// Makes the requests sent from now on trust only these certificates (PEM), as a test's own server needs; empty
/// goes back to the system's.
void TrustOnlyCertificates(std::string pem);

}  // namespace Quondel::WWWNet
