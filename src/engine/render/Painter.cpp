/*
 * Draws a frame in two steps. Record collects the order and lets each visible renderer fill the
 * draw list, pass by pass; Submit then sends the finished batches to SDL. Present shows the result
 * in the window, while Capture sends it to a texture and reads part of it back. Only Record runs
 * with smoothed bodies, as Submit needs nothing but the list.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "engine/physics/ContactFinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

namespace Quondel {
namespace {

/// From screen points to SDL's pixels, which run down from the window's top left.
Affine ScreenToPixels() {
    // If the window's bounds in screen points start at -30 and reach up to 980, screen point (0,
    // 0) becomes pixel (30, 980).
    const Rect window = Screen::WindowBounds();
    return {{1, 0}, {0, -1}, {-window.Min.x, window.Max.y}};
}

SDL_Rect ToSdl(const Rect& rect) {
    const Int2 corner = Int2::FromVector(rect.Min);
    const Int2 size = Int2::FromVector(rect.Size());
    return {corner.X, corner.Y, size.X, size.Y};
}

}  // namespace

// The atlas is built from the renderer and declared after it, so it is destroyed before the
// renderer is.
Painter::Painter(SDL_Renderer& renderer) : renderer_(&renderer, SDL_DestroyRenderer) {}

void Painter::Present() {
    ContactFinder::Get().WithSmoothedBodies([this] { Record(); });
    Submit();
    SDL_RenderPresent(renderer_.get());
}

Texture Painter::Capture(const Rect& area) {
    ContactFinder::Get().WithSmoothedBodies([this] { Record(); });

    SDL_Renderer* renderer = renderer_.get();
    const auto [width, height] = Screen::WindowSize();
    // As large as the window, so that the recorded pixel positions and clips hold here too.
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) ThrowSdlError("Cannot draw off screen");
    // Puts the window back as the target on every way out, including the throw below. The pixels
    // must be read before that happens.
    const ScopeExit release([&] {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(target);
    });
    SDL_SetRenderTarget(renderer, target);
    Submit();

    const SDL_Rect box = ToSdl(ScreenToPixels().Bounds(area));
    Texture picture({box.w, box.h});
    if (SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_RGBA32, picture.EditPixels().data(), box.w * 4) != 0) {
        ThrowSdlError("Cannot read the screen");
    }
    return picture;
}

DrawStats Painter::Stats() const {
    // Counts what was last recorded, with three indices to a triangle.
    return {.DrawCalls = static_cast<int>(list_.Batches().size()),
            .Triangles = static_cast<int>(list_.Indices().size() / 3),
            .Rasterised = atlas_.RasterCount(),
            .AtlasBytes = atlas_.Bytes()};
}

void Painter::Record() {
    list_.Clear();
    atlas_.BeginFrame();
    order_.Collect();

    const Affine toPixels = ScreenToPixels();
    for (const DrawOrder::Pass& pass : order_.Passes()) {
        if (pass.Through) {
            // The background is in screen points, so it takes toPixels alone, untouched by group
            // alpha or grey. It goes first, beneath the items of its pass.
            list_.SetState(toPixels, toPixels.Bounds(pass.Viewport), 1, false);
            list_.Draw(Sprite::White(), {}, pass.Viewport, {pass.Through->Background});
        }
        const Affine worldToPixels = toPixels * pass.ToScreen;
        for (const DrawOrder::Item& item : order_.Items()) {
            if (item.Context.Alpha <= 0 || !pass.Draws(item)) continue;
            const Rect clip = pass.ClipOf(item);
            if (clip.IsEmpty()) continue;
            list_.SetState(worldToPixels, toPixels.Bounds(clip), item.Context.Alpha, item.Context.Grey);
            Log::Guard("drawing", [&] { item.What->Draw(list_); });
        }
    }
}

void Painter::Submit() {
    SDL_Renderer* renderer = renderer_.get();
    // Black fills whatever no camera covers, such as the bars beside the screen.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    constexpr int Stride = sizeof(DrawList::Vertex);
    for (const DrawList::Batch& batch : list_.Batches()) {
        const SDL_Rect clip = ToSdl(batch.Clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* page = batch.Page->Surface.get();
        // Set for each batch, because one page can serve both additive and ordinary ones.
        SDL_SetTextureBlendMode(page, batch.Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

        // The arrays start at the batch's first vertex, because its indices count from there.
        const DrawList::Vertex& first = list_.Vertices()[batch.FirstVertex];
        SDL_RenderGeometryRaw(renderer, page, &first.Position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.Tint), Stride, &first.TexturePoint.x, Stride,
                              batch.VertexCount, &list_.Indices()[batch.FirstIndex], batch.IndexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace Quondel
