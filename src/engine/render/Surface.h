#pragma once

#include <string_view>

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace Quondel {

/// Raises SDL's last error.
[[noreturn]] void ThrowSdlError(std::string_view what);

/// Copies and frees a surface that SDL has just made. Null raises SDL's error.
Texture TakeSurface(SDL_Surface* surface);

}  // namespace Quondel
