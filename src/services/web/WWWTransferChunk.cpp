/*
 * Turns a request's verb into the text that goes on the wire, and empties a request that is done
 * with.
 */
#include "services/web/WWWTransferChunk.h"

namespace Quondel::WWWNet {

std::string_view WWWTransferChunk::HttpMethod() const {
    if (Method == WWWRequestMethod::GET) return "GET";
    return Method == WWWRequestMethod::POST ? "POST" : "";
}

// The verb, the content type and the count of tries stay as they were; without an address IsValid
// turns false.
void WWWTransferChunk::Dispose() {
    Url.clear();
    Body.clear();
    Head.Clear();
    IsDispose = true;
}

}  // namespace Quondel::WWWNet
