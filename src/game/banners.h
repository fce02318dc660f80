// The ready, level-passed and level-failed banners: picture animations that
// play once over the game before a level and after it. The banner kind of
// the game (Ready, PassBanner or FailBanner) names the one shown. A banner is
// over when its animation stops, or after one pass through its frames when it
// loops or cannot advance, so bad game data never holds the game in a banner.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"

#include <memory>

struct Game;

// How long a banner shows when there is no picture to play through.
inline constexpr float kBannerFallbackSeconds = 1.5f;

// The banners whose sheets are held decoded.
enum class BannerSheets { None, Ready, Pass, Fail, PassAndFail };

struct Banners {
    std::unique_ptr<hgeResourceManager> resources;
    std::unique_ptr<hgeAnimation> ready;  // banner kind Ready
    std::unique_ptr<hgeAnimation> pass;   // banner kind PassBanner
    std::unique_ptr<hgeAnimation> fail;   // banner kind FailBanner
    int readyX = 0;
    int readyY = 0;
    int passX = 0;
    int passY = 0;
    int failX = 0;
    int failY = 0;
    float elapsed = 0.0f;                    // seconds the current banner has shown
    BannerSheets held = BannerSheets::None;  // the sheets last asked to be held
};

// The longest a banner shows: no limit for one that stops on its own, one
// pass through its frames (frame count over speed) for one that loops,
// kBannerFallbackSeconds for one without speed and for none at all.
float BannerSeconds(const hgeAnimation* banner);

// Whether a game state is one of the banner kinds.
bool IsBannerKind(int kind);
// Reads script/game_state.luac and res/game_state.pak; no sheet is held yet.
void LoadBanners(Banners& banners);
// The banner of a kind; null for any other value.
hgeAnimation* BannerOf(Banners& banners, int kind);
// Restarts the banner of a kind from its first frame, with its time at 0.
void RestartBanner(Banners& banners, int kind);
// The sheets are big: only those of the banners that can show next are
// decoded ahead, and the others let go of their pixels. Before a level (from
// the menu screens a game can start from, the pass and fail screens) the
// ready banner's sheet; while playing the pass and fail sheets, each from
// the moment the rules let its banner come soon (KeepPlaySheets); while one
// shows, its own.
void KeepBannerSheets(Banners& banners, BannerSheets which);
// While playing, called after each frame: the pass sheet once no rows are
// left to come, the fail sheet once kFailSheetSteps board steps could lose
// the level, let go again when the board is kFailSheetReleaseSteps clear. A
// banner that comes anyway is decoded then, at the cost of a late frame.
inline constexpr int kFailSheetSteps = 2;
inline constexpr int kFailSheetReleaseSteps = 4;
void KeepPlaySheets(Game& game);
// Advances the current banner; when it has stopped or had its time, play
// starts or the pass or fail screen takes over.
void UpdateBanner(Game& game, float dt);
void RenderBanner(Game& game);
