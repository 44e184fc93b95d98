#pragma once

#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace Quondel::WWWNet {

/// Only GET and POST can be sent.
enum class WWWRequestMethod { GET, HEAD, POST, PUT, DELETE, CONNECT, OPTIONS, TRACE, PATCH };

using WWWHeaders = OrderedMap<std::string, std::string>;

/// One HTTP request. An empty body or content type is not sent.
struct WWWTransferChunk {
    WWWRequestMethod Method = WWWRequestMethod::GET;
    std::string Url;
    std::string Body;
    bool IsNeedResponseHeader = false;
    std::string ContentType;
    WWWHeaders Head;
    /// How often a job has started to send it.
    int TryCount = 0;
    bool IsDispose = false;

    bool IsValid() const { return !Url.empty(); }
    /// Empty for a verb that cannot be sent.
    std::string_view HttpMethod() const;
    void Dispose();
};

}  // namespace Quondel::WWWNet
