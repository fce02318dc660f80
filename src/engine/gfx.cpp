// Drawing over the backend's SDL renderer: scenes, quads, lines, clipping.
// A scene's draws wait in the draw queue until it ends; a draw that a later
// opaque one paints over completely is then left out.
#include "engine/diagnostic.h"
#include "engine/draw_queue.h"
#include "engine/engine_impl.h"

namespace {

SDL_Color ToSdlColor(DWORD argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                     static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)};
}

// Texture coordinates past the texture's edge draw nothing in SDL's software
// renderer and repeat the edge elsewhere; keeping them on the texture gives
// the same picture in every backend.
float OnTexture(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

SDL_BlendMode ToSdlBlend(int blend) {
    return (blend & BLEND_ALPHAADD) ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// An alpha-blended quad of an opaque texture at full vertex alpha replaces
// what is under it: drawing it without blending gives the same pixels for
// less work (a software GL driver skips reading the screen back).
SDL_BlendMode QuadBlend(const hgeQuad& quad, const TextureEntry* texture) {
    const SDL_BlendMode blend = ToSdlBlend(quad.blend);
    if (blend != SDL_BLENDMODE_BLEND || texture == nullptr || !texture->opaque) {
        return blend;
    }
    for (const hgeVertex& v : quad.v) {
        if ((v.col >> 24) != 0xFF) {
            return blend;
        }
    }
    return SDL_BLENDMODE_NONE;
}

}  // namespace

bool HGE::Gfx_BeginScene(HTEXTURE target) {
    EngineImpl& e = *impl_;
    SDL_Renderer* renderer = e.Renderer();
    if (renderer == nullptr) {
        return false;
    }
    if (target != 0) {
        Diagnose("Gfx_BeginScene", "render targets are not supported");
        return false;
    }
    e.FlushDraws(*this);
    SDL_SetRenderTarget(renderer, nullptr);
    e.queue.open = true;
    e.queue.flushedEarly = false;
    return true;
}

void HGE::Gfx_EndScene() {
    EngineImpl& e = *impl_;
    DrawQueue& queue = e.queue;
    // The same draws of the same pictures as the frame the window still
    // shows: drawing and showing them again would change no pixel.
    if (queue.open && e.Renderer() != nullptr && e.backend->ShowsLastFrame() &&
        e.pictureSerial == e.lastShownSerial && SameAsLastShown(queue)) {
        queue.draws.clear();
        queue.open = false;
        return;
    }
    queue.lastShownValid = queue.open && !queue.flushedEarly;
    if (queue.lastShownValid) {
        queue.lastShown = queue.draws;
    }
    e.FlushDraws(*this);
    queue.open = false;
    if (e.Renderer() != nullptr) {
        e.backend->Present();
        e.lastShownSerial = e.pictureSerial;
    }
}

void HGE::Gfx_Clear(DWORD color) {
    EngineImpl& e = *impl_;
    if (e.Renderer() == nullptr) {
        return;
    }
    QueuedDraw draw;
    draw.kind = QueuedDraw::Kind::Clear;
    draw.color = ToSdlColor(color);
    e.Queue(*this, draw);
}

void HGE::Gfx_RenderLine(float x1, float y1, float x2, float y2, DWORD color, float z) {
    (void)z;
    EngineImpl& e = *impl_;
    if (e.Renderer() == nullptr) {
        return;
    }
    QueuedDraw draw;
    draw.kind = QueuedDraw::Kind::Line;
    draw.vertices[0].position = SDL_FPoint{x1, y1};
    draw.vertices[1].position = SDL_FPoint{x2, y2};
    draw.color = ToSdlColor(color);
    draw.blend = SDL_BLENDMODE_BLEND;
    draw.reach = ReachOf(draw.vertices, 2, e.queue.clipped, e.queue.clip);
    e.Queue(*this, draw);
}

void HGE::Gfx_RenderQuad(const hgeQuad* quad) {
    EngineImpl& e = *impl_;
    if (e.Renderer() == nullptr || quad == nullptr) {
        return;
    }
    QueuedDraw draw;
    for (int i = 0; i < 4; ++i) {
        const hgeVertex& v = quad->v[i];
        draw.vertices[i].position = SDL_FPoint{v.x, v.y};
        draw.vertices[i].color = ToSdlColor(v.col);
        draw.vertices[i].tex_coord = SDL_FPoint{OnTexture(v.tx), OnTexture(v.ty)};
    }
    // The texture is decoded now: its opaque texels decide the blending and
    // what the quad covers.
    const TextureEntry* texture =
        e.SdlTexture(*this, quad->tex) != nullptr ? e.textures.Find(quad->tex) : nullptr;
    draw.tex = texture != nullptr ? quad->tex : 0;
    draw.blend = QuadBlend(*quad, texture);
    draw.reach = ReachOf(draw.vertices, 4, e.queue.clipped, e.queue.clip);
    if (texture != nullptr) {
        draw.covers = CoveredArea(*quad, draw.blend, texture->opaqueArea, texture->width,
                                  texture->height, e.queue.clipped, e.queue.clip);
    }
    e.Queue(*this, draw);
}

void HGE::Gfx_SetClipping(int x, int y, int w, int h) {
    EngineImpl& e = *impl_;
    if (e.Renderer() == nullptr) {
        return;
    }
    e.queue.clipped = !(x == 0 && y == 0 && w == 0 && h == 0);
    e.queue.clip = e.queue.clipped ? SDL_Rect{x, y, w < 0 ? 0 : w, h < 0 ? 0 : h} : SDL_Rect{};
}

void EngineImpl::Queue(HGE& hge, const QueuedDraw& draw) {
    QueuedDraw& queued = queue.draws.emplace_back(draw);
    queued.clipped = queue.clipped;
    queued.clip = queue.clip;
    if (!queue.open) {
        FlushDraws(hge);  // outside a scene a draw is made at once
    }
}

void EngineImpl::FlushDraws(HGE& hge) {
    SDL_Renderer* renderer = Renderer();
    if (renderer == nullptr || queue.draws.empty()) {
        queue.draws.clear();
        return;
    }
    queue.flushedEarly = queue.flushedEarly || queue.open;
    MarkHiddenDraws(queue.draws);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    bool first = true;
    bool clipped = false;
    SDL_Rect clip{};
    for (const QueuedDraw& draw : queue.draws) {
        if (draw.hidden) {
            continue;
        }
        if (first || draw.clipped != clipped || draw.clip.x != clip.x || draw.clip.y != clip.y ||
            draw.clip.w != clip.w || draw.clip.h != clip.h) {
            SDL_RenderSetClipRect(renderer, draw.clipped ? &draw.clip : nullptr);
            first = false;
            clipped = draw.clipped;
            clip = draw.clip;
        }
        const SDL_Color c = draw.color;
        switch (draw.kind) {
            case QueuedDraw::Kind::Clear:
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderClear(renderer);
                break;
            case QueuedDraw::Kind::Line:
                SDL_SetRenderDrawBlendMode(renderer, draw.blend);
                SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
                SDL_RenderDrawLineF(renderer, draw.vertices[0].position.x,
                                    draw.vertices[0].position.y, draw.vertices[1].position.x,
                                    draw.vertices[1].position.y);
                break;
            case QueuedDraw::Kind::Quad: {
                SDL_Texture* texture = draw.tex != 0 ? SdlTexture(hge, draw.tex) : nullptr;
                if (texture != nullptr) {
                    SDL_SetTextureBlendMode(texture, draw.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, draw.blend);
                }
                SDL_RenderGeometry(renderer, texture, draw.vertices, 4, kIndices, 6);
                break;
            }
        }
    }
    queue.draws.clear();
    // The clipping the game set stays in force for whatever SDL draws next.
    SDL_RenderSetClipRect(renderer, queue.clipped ? &queue.clip : nullptr);
}
