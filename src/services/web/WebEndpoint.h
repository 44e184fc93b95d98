#pragma once

#include <string>

#include "base/Delegate.h"

namespace Quondel {

enum class WebPage { CurrentVersion, CurrentTime };

/// The maker's web site. In a build without a web host, its pages are answered in process.
namespace WebEndpoint {

/// Answers once, in a later frame, with the text of the page, which is empty after any failure.
void Fetch(WebPage page, Delegate<void(std::string)> callback);

/// Replaces the build's host until the engine ends, with a scheme and a host such as "http://127.0.0.1:8080".
void SetOrigin(std::string origin);

}  // namespace WebEndpoint
}  // namespace Quondel
