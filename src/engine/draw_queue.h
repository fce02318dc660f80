// The draws of one scene, held until the scene ends so that a draw that a
// later opaque draw paints over completely is never made. What is drawn, and
// in what order, is otherwise exactly what was asked for.
#pragma once

#include "engine/hge.h"
#include "engine/opaque_area.h"

#include <SDL.h>

#include <vector>

// A screen area in logical pixels, [left, right) by [top, bottom).
struct ScreenArea {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(const ScreenArea& other) const {
        return !Empty() && other.left >= left && other.right <= right && other.top >= top &&
               other.bottom <= bottom;
    }
};

struct QueuedDraw {
    enum class Kind { Clear, Quad, Line };
    Kind kind = Kind::Quad;
    SDL_Vertex vertices[4] = {};  // a line's ends are the first two
    HTEXTURE tex = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color color = {};  // of a clear or a line
    bool clipped = false;
    SDL_Rect clip = {};
    ScreenArea reach;   // every pixel the draw may touch
    ScreenArea covers;  // pixels it surely paints opaquely; empty when none
    bool hidden = false;
};

// Whether two draws make the same pixels: everything asked for alike (what
// the queue works out from it, reach, cover and hidden, follows from that).
bool SameDraw(const QueuedDraw& a, const QueuedDraw& b);

struct DrawQueue {
    std::vector<QueuedDraw> draws;
    bool open = false;  // a scene is being drawn: draws wait for its end
    bool clipped = false;
    SDL_Rect clip = {};
    // The draws of the last scene made whole and shown, to tell a scene that
    // would show the same picture again; lastShownValid is false when there
    // is none (or some of its draws were made before its end).
    std::vector<QueuedDraw> lastShown;
    bool lastShownValid = false;
    bool flushedEarly = false;  // some of this scene's draws were made before its end
};

// Whether the scene held in the queue draws exactly what its last shown
// scene drew.
bool SameAsLastShown(const DrawQueue& queue);

// The screen area a draw reaches: its vertices' bounds, a pixel wider on
// every side, within its clip rectangle.
ScreenArea ReachOf(const SDL_Vertex* vertices, int count, bool clipped, const SDL_Rect& clip);

// The screen area an axis-aligned, unflipped quad at full vertex alpha,
// blended normally, surely paints with the opaque texels `opaque` of its
// texW x texH texture (a texel in and a pixel in from every edge, so
// filtering and edge rules cannot reach past it); empty for anything else.
ScreenArea CoveredArea(const hgeQuad& quad, SDL_BlendMode blend, const PixelRect& opaque, int texW,
                       int texH, bool clipped, const SDL_Rect& clip);

// Marks each quad or line whose reach lies inside the area covered by a
// later draw. Clears are never hidden.
void MarkHiddenDraws(std::vector<QueuedDraw>& draws);
