#pragma once

#include <string>

#include "services/web/WWWTransferChunk.h"

namespace Quondel::WWWNet {

/// An HTTP status, which may be a number without a name here, or UnknownError for a failure that brought none.
enum class WWWStatusCode {
    UnknownError = 16,
    Continue = 100,
    SwitchingProtocols = 101,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    Ambiguous = 300,
    MultipleChoices = 300,
    Moved = 301,
    MovedPermanently = 301,
    Found = 302,
    Redirect = 302,
    RedirectMethod = 303,
    SeeOther = 303,
    NotModified = 304,
    UseProxy = 305,
    Unused = 306,
    RedirectKeepVerb = 307,
    TemporaryRedirect = 307,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUriTooLong = 414,
    UnsupportedMediaType = 415,
    RequestedRangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    UpgradeRequired = 426,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
};

/// How a request ended. Only status 200 brings a response and headers. A new one has the status 0, which no end of a
/// request leaves.
struct WWWTransferResult {
    std::string Response;
    WWWHeaders Head;
    WWWStatusCode HttpStatusCode{};
    bool IsHttpError = false;
    bool IsNetworkError = false;
    bool IsTimeOver = false;
};

}  // namespace Quondel::WWWNet
