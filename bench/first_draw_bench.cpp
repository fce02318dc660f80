// BM_FirstBannerDraw: the draw that first shows a banner sheet, which makes
// the renderer's texture of its 1680×900 picture (3360×1800 at a pixel
// density of 2, in a 1600×1200 window) and draws one 420×150 frame of it on
// the offscreen backend. It is the hitch of the frame in which a banner first
// appears. Cold, the draw decodes the PNG itself; prepared, as the game
// prepares its banner sheets at the load, a worker thread has decoded it
// during the frames before: here the logo's two seconds, 60 frames paced at
// 30 a second. The counter draw_cpu_ms is the engine thread's CPU time in the
// draw, which a loaded machine does not stretch as it does the wall time.
#include "game_session.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>
#include <utility>

namespace {

// The frames of the logo, at the game's 30 frames a second, the least that
// passes between the load and the first banner.
constexpr int kFramesBeforeABanner = 60;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
    double drawCpu = 0;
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
            auto deadline = std::chrono::steady_clock::now();
            for (int i = 0; i < kFramesBeforeABanner; ++i) {
                session.RunOneLoopFrame();
                deadline += std::chrono::microseconds(1000000 / 30);
                std::this_thread::sleep_until(deadline);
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
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        hge.Gfx_RenderQuad(&quad);
        const auto end = std::chrono::steady_clock::now();
        drawCpu += ThreadCpuSeconds() - cpuStart;
        hge.Gfx_EndScene();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        hge.Texture_Free(tex);
    }
    state.counters["draw_cpu_ms"] =
        benchmark::Counter(drawCpu * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstBannerDraw)
    ->ArgNames({"density", "prepared"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
