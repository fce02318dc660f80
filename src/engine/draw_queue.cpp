/*
 * Works out which draws of one scene a later opaque quad paints over entirely. ReachOf gives the
 * pixels a draw may touch, and CoveredArea gives the pixels an opaque textured quad surely paints.
 * MarkHiddenDraws tests each draw's reach against the covers of later draws, so reach and covers
 * must be filled in before it runs. SameDraw and SameAsLastShown compare a scene with the last
 * shown one, field by field.
 */
#include "engine/draw_queue.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws covering less than this many pixels are not worth checking others against.
constexpr float kMinCoverArea = 32 * 32;

// When the draw is clipped, the area is intersected with the clip. The result may come out empty
// (right <= left), which callers treat as nothing.
ScreenArea WithinClip(ScreenArea area, bool clipped, const SDL_Rect& clip) {
    if (clipped) {
        area.left = std::max(area.left, static_cast<float>(clip.x));
        area.top = std::max(area.top, static_cast<float>(clip.y));
        area.right = std::min(area.right, static_cast<float>(clip.x + clip.w));
        area.bottom = std::min(area.bottom, static_cast<float>(clip.y + clip.h));
    }
    return area;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

}  // namespace

bool SameDraw(const QueuedDraw& a, const QueuedDraw& b) {
    if (a.kind != b.kind || a.tex != b.tex || a.blend != b.blend || a.color.r != b.color.r ||
        a.color.g != b.color.g || a.color.b != b.color.b || a.color.a != b.color.a ||
        a.clipped != b.clipped) {
        return false;
    }
    // The clip rectangle is compared only when both draws are clipped; an unclipped draw's clip
    // does not change its pixels.
    if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w ||
                      a.clip.h != b.clip.h)) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (!SameVertex(a.vertices[i], b.vertices[i])) {
            return false;
        }
    }
    return true;
}

bool SameAsLastShown(const DrawQueue& queue) {
    // A scene with any draw flushed early never counts as the same. Passing both ranges to
    // std::equal also requires the two scenes to have equal draw counts.
    return queue.lastShownValid && !queue.flushedEarly &&
           std::equal(queue.draws.begin(), queue.draws.end(), queue.lastShown.begin(),
                      queue.lastShown.end(), SameDraw);
}

ScreenArea ReachOf(const SDL_Vertex* vertices, int count, bool clipped, const SDL_Rect& clip) {
    ScreenArea area{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
                    vertices[0].position.y};
    for (int i = 1; i < count; ++i) {
        area.left = std::min(area.left, vertices[i].position.x);
        area.top = std::min(area.top, vertices[i].position.y);
        area.right = std::max(area.right, vertices[i].position.x);
        area.bottom = std::max(area.bottom, vertices[i].position.y);
    }
    // The bounds are rounded outward and then widened one pixel on each side. For example, a
    // vertex at x 10.5 gives a left edge of 9.
    area.left = std::floor(area.left) - 1;
    area.top = std::floor(area.top) - 1;
    area.right = std::ceil(area.right) + 1;
    area.bottom = std::ceil(area.bottom) + 1;
    return WithinClip(area, clipped, clip);
}

ScreenArea CoveredArea(const hgeQuad& quad, SDL_BlendMode blend, const PixelRect& opaque, int texW,
                       int texH, bool clipped, const SDL_Rect& clip) {
    if (opaque.Empty() || texW <= 0 || texH <= 0 ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)) {
        return {};
    }
    for (const hgeVertex& v : quad.v) {
        // Any vertex alpha below 0xFF lets what lies beneath show through, so the quad then covers
        // nothing.
        if ((v.col >> 24) != 0xFF) {
            return {};
        }
    }
    // Corners: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    const hgeVertex* v = quad.v;
    const bool aligned = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x &&
                         v[1].x == v[2].x && v[0].ty == v[1].ty && v[2].ty == v[3].ty &&
                         v[0].tx == v[3].tx && v[1].tx == v[2].tx;
    const float x0 = v[0].x, x1 = v[2].x, y0 = v[0].y, y1 = v[2].y;
    const float u0 = v[0].tx * texW, u1 = v[2].tx * texW;
    const float t0 = v[0].ty * texH, t1 = v[2].ty * texH;
    // Rotated, sheared or flipped quads, and texture coordinates outside [0, 1], give an empty
    // cover here.
    if (!aligned || x1 <= x0 || y1 <= y0 || u1 <= u0 || t1 <= t0 || v[0].tx < 0 || v[0].ty < 0 ||
        v[2].tx > 1 || v[2].ty > 1) {
        return {};
    }
    // The opaque texels a texel in from their edge, within the quad's part
    // of the texture, then on the screen a pixel in.
    const float ul = std::max(u0, static_cast<float>(opaque.left + 1));
    const float ur = std::min(u1, static_cast<float>(opaque.right - 1));
    const float tt = std::max(t0, static_cast<float>(opaque.top + 1));
    const float tb = std::min(t1, static_cast<float>(opaque.bottom - 1));
    if (ur <= ul || tb <= tt) {
        return {};
    }
    // This is screen pixels per texel. A 64-texel span drawn 128 pixels wide gives sx = 2, so
    // texel u0 + 4 maps to x0 + 8, which is rounded inward and then moved one more pixel in.
    const float sx = (x1 - x0) / (u1 - u0);
    const float sy = (y1 - y0) / (t1 - t0);
    ScreenArea area{std::ceil(x0 + (ul - u0) * sx) + 1, std::ceil(y0 + (tt - t0) * sy) + 1,
                    std::floor(x0 + (ur - u0) * sx) - 1, std::floor(y0 + (tb - t0) * sy) - 1};
    area = WithinClip(area, clipped, clip);
    return area.Empty() ? ScreenArea{} : area;
}

void MarkHiddenDraws(std::vector<QueuedDraw>& draws) {
    std::vector<size_t> covering;
    for (size_t i = 0; i < draws.size(); ++i) {
        const ScreenArea& c = draws[i].covers;
        draws[i].hidden = false;
        // Covers under 32 × 32 pixels are dropped. The rest are pushed in increasing index order,
        // which the upper_bound search below relies on.
        if (!c.Empty() && (c.right - c.left) * (c.bottom - c.top) >= kMinCoverArea) {
            covering.push_back(i);
        }
    }
    if (covering.empty()) {
        return;
    }
    for (size_t i = 0; i < draws.size(); ++i) {
        QueuedDraw& draw = draws[i];
        if (draw.kind == QueuedDraw::Kind::Clear) {
            continue;
        }
        // Only a later draw can paint over this one.
        for (auto j = std::upper_bound(covering.begin(), covering.end(), i); j != covering.end();
             ++j) {
            // Covers are never merged, so a draw that only two covers together would hide is still
            // drawn.
            if (draws[*j].covers.Contains(draw.reach)) {
                draw.hidden = true;
                break;
            }
        }
    }
}
