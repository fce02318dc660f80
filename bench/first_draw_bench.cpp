// BM_FirstBannerDraw: the draw that first shows a banner sheet, which makes
// the renderer's texture of its 1680×900 picture (3360×1800 at a pixel
// density of 2, in a 1600×1200 window) and draws one 420×150 frame of it on
// the offscreen backend. It is the hitch of the frame in which a banner first
// appears. Cold, the draw decodes the PNG itself; prepared, as the game
// prepares its banner sheets at the load, a worker thread has decoded it
// during the frames before (here the logo's two seconds of frames).
#include "game_session.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <utility>

namespace {

// The frames of the logo, at the game's 30 frames a second, the least that
// passes between the load and the first banner.
constexpr int kFramesBeforeABanner = 60;

void BM_FirstBannerDraw(benchmark::State& state) {
    const int density = static_cast<int>(state.range(0));
    const bool prepared = state.range(1) != 0;
    GameSession session(BUBBLEHIVE_GAME_DIR,
                        density == 2 ? std::optional(std::pair{1600, 1200}) : std::nullopt);
    if (!session.Ok()) {
        state.SkipWithError(session.Error().c_str());
        return;
    }
    HGE& hge = session.hge();
    if (hge.Gfx_GetDensity() != density) {
        state.SkipWithError("the window did not give the density asked for");
        return;
    }
    for (auto _ : state) {
        const HTEXTURE tex = hge.Texture_Load("tex/banner_pass.png");
        if (tex == 0 || hge.Texture_GetWidth(tex) != 1680) {
            state.SkipWithError("tex/banner_pass.png did not load as a 1680-wide sheet");
            return;
        }
        if (prepared) {
            hge.Texture_Prepare(tex);
            for (int i = 0; i < kFramesBeforeABanner; ++i) {
                session.RunOneLoopFrame();
            }
        }
        hgeQuad quad;
        quad.tex = tex;
        const float corners[4][2] = {{0, 0}, {420, 0}, {420, 150}, {0, 150}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = corners[i][0];
            quad.v[i].y = corners[i][1];
            quad.v[i].tx = corners[i][0] / 1680.0f;
            quad.v[i].ty = corners[i][1] / 900.0f;
        }
        hge.Gfx_BeginScene();
        const auto start = std::chrono::steady_clock::now();
        hge.Gfx_RenderQuad(&quad);
        const auto end = std::chrono::steady_clock::now();
        hge.Gfx_EndScene();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        hge.Texture_Free(tex);
    }
}
BENCHMARK(BM_FirstBannerDraw)
    ->ArgNames({"density", "prepared"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
