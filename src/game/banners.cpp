/*
 * Loads the three banner animations and their positions from one layout. UpdateBanner, keyed on
 * game.bannerKind, advances the banner being shown and decides when it is over. At that point it
 * moves the game state on to play, the pass screen or the fail screen, and asks for a new set of
 * decoded sheets. KeepBannerSheets records each request in Banners::held. KeepPlaySheets compares
 * against that record, so textures are released or prepared only when the wanted set changes.
 */
#include "game/banners.h"

#include "engine/diagnostic.h"
#include "engine/hge.h"
#include "game/game.h"
#include "game/level_end.h"
#include "ui/layout_script.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* kBannerScript = "script/game_state.luac";
constexpr const char* kBannerPack = "res/game_state.pak";

bool Loops(const hgeAnimation& banner) {
    return (banner.GetMode() & HGEANIM_LOOP) != 0;
}

// One banner's animation. One that is missing, loops or cannot advance would
// hold the game for good: it is shown for a time instead, and a line says so.
std::unique_ptr<hgeAnimation> LoadBanner(LayoutScript& layout, const char* nameKey) {
    // The copy below is used even for an undefined name. Its speed is set so that it plays through
    // its frames once in kBannerFallbackSeconds, for example 6 frames at 4 frames a second.
    const bool defined = layout.HasAnimation(nameKey);
    std::unique_ptr<hgeAnimation> banner = layout.AnimationCopy(nameKey);
    if (!defined) {
        // The placeholder box makes one pass in the fallback time.
        banner->SetSpeed(static_cast<float>(banner->GetFrames()) / kBannerFallbackSeconds);
        Diagnose(kBannerScript, Format("`%s` gives no animation of %s; the banner shows for %g s",
                                       nameKey, kBannerPack, kBannerFallbackSeconds));
    } else if (Loops(*banner) || !(banner->GetSpeed() > 0.0f)) {
        Diagnose(kBannerPack,
                 Format("the banner `%s` %s; it shows for %g s", nameKey,
                        Loops(*banner) ? "loops" : "has no speed", BannerSeconds(banner.get())));
    }
    return banner;
}

}  // namespace

bool IsBannerKind(int kind) {
    return kind == GameState::Ready || kind == GameState::PassBanner ||
           kind == GameState::FailBanner;
}

float BannerSeconds(const hgeAnimation* banner) {
    if (!banner || !(banner->GetSpeed() > 0.0f)) {
        return kBannerFallbackSeconds;
    }
    if (!Loops(*banner)) {
        // A banner that does not loop and has a positive speed gets no time limit, so UpdateBanner
        // waits for IsPlaying to turn false.
        return std::numeric_limits<float>::infinity();  // it stops on its own
    }
    const float seconds = static_cast<float>(banner->GetFrames()) / banner->GetSpeed();
    // A looping banner of 12 frames at 8 frames a second ends after 1.5 s. A quotient that
    // overflows falls back to kBannerFallbackSeconds.
    return std::isfinite(seconds) ? seconds : kBannerFallbackSeconds;
}

void LoadBanners(Banners& banners) {
    LayoutScript layout("banners", kBannerPack, kBannerScript);
    banners.ready = LoadBanner(layout, "start_name");
    banners.pass = LoadBanner(layout, "pass_name");
    banners.fail = LoadBanner(layout, "fail_name");
    banners.readyX = layout.Int("start_posx");
    banners.readyY = layout.Int("start_posy");
    banners.passX = layout.Int("pass_posx");
    banners.passY = layout.Int("pass_posy");
    banners.failX = layout.Int("fail_posx");
    banners.failY = layout.Int("fail_posy");
    banners.resources = layout.TakeManager();
    // No sheet yet: the screens a game starts from ask for the ready one.
}

void KeepBannerSheets(Banners& banners, BannerSheets which) {
    banners.held = which;
    // Indices 0, 1 and 2 stand for ready, pass and fail, in the same order as sheets below.
    const bool keep[3] = {which == BannerSheets::Ready,
                          which == BannerSheets::PassAndFail || which == BannerSheets::Pass,
                          which == BannerSheets::PassAndFail || which == BannerSheets::Fail};
    const hgeAnimation* sheets[3] = {banners.ready.get(), banners.pass.get(), banners.fail.get()};
    auto texture = [&sheets](int i) { return sheets[i] ? sheets[i]->GetTexture() : 0; };
    // The test is by texture, so a sheet shared with a kept banner is not released even when
    // another banner using it is dropped.
    auto kept = [&](HTEXTURE tex) {
        for (int i = 0; i < 3; ++i) {
            if (keep[i] && texture(i) == tex) {
                return true;
            }
        }
        return false;
    };
    // A banner shows all at once, so a sheet that can show next is decoded
    // ahead and its first frame is not late; the others go first, so that
    // no more sheets than needed are held at any moment.
    HGE* hge = hgeCreate(HGE_VERSION);
    for (int i = 0; i < 3; ++i) {
        if (texture(i) != 0 && !kept(texture(i))) {
            hge->Texture_Release(texture(i));
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (keep[i] && texture(i) != 0) {
            hge->Texture_Prepare(texture(i));
        }
    }
    hge->Release();
}

void KeepPlaySheets(Game& game) {
    Banners& banners = game.banners;
    const bool failHeld =
        banners.held == BannerSheets::Fail || banners.held == BannerSheets::PassAndFail;
    // The two thresholds keep the fail sheet from flickering in and out. The sheet is asked for at
    // 2 steps or fewer and let go only above 4. At 3 steps it stays however it was.
    const bool fail =
        StepsBeforeLoss(game.board) <= (failHeld ? kFailSheetReleaseSteps : kFailSheetSteps);
    const bool pass = CanPassNow(game.level);
    const BannerSheets wanted = pass && fail ? BannerSheets::PassAndFail
                                : pass       ? BannerSheets::Pass
                                : fail       ? BannerSheets::Fail
                                             : BannerSheets::None;
    // Asking only on a change avoids releasing and re-preparing the same sheets every frame.
    if (wanted != banners.held) {
        KeepBannerSheets(banners, wanted);
    }
}

hgeAnimation* BannerOf(Banners& banners, int kind) {
    switch (kind) {
        case GameState::Ready:
            return banners.ready.get();
        case GameState::PassBanner:
            return banners.pass.get();
        case GameState::FailBanner:
            return banners.fail.get();
        default:
            return nullptr;
    }
}

void RestartBanner(Banners& banners, int kind) {
    // Elapsed time is reset with the animation, so a timed banner counts its full time from the
    // restart.
    banners.elapsed = 0.0f;
    if (hgeAnimation* banner = BannerOf(banners, kind)) {
        banner->Play();
    }
}

void UpdateBanner(Game& game, float dt) {
    Banners& banners = game.banners;
    if (!IsBannerKind(game.bannerKind)) {
        return;
    }
    banners.elapsed += dt;
    hgeAnimation* banner = BannerOf(banners, game.bannerKind);
    if (banner) {
        banner->Update(dt);
    }
    // A banner that plays out stops on its own; the time ends one that would
    // not.
    const bool stopped = banner && !banner->IsPlaying();
    // A looping banner of 1.5 s ends in the first frame where elapsed reaches 1.5.
    if (!stopped && banners.elapsed < BannerSeconds(banner)) {
        return;
    }
    switch (game.bannerKind) {
        case GameState::Ready:
            game.gameState = GameState::Playing;
            // The play sheets are chosen at once, so a level that starts near loss already holds
            // the fail sheet.
            KeepPlaySheets(game);
            break;
        case GameState::PassBanner:
            game.gameState = GameState::PassScreen;
            game.passScreen.active = true;
            // The next level starts from the ready banner, so only its sheet stays decoded.
            KeepBannerSheets(banners, BannerSheets::Ready);
            break;
        case GameState::FailBanner:
            game.gameState = GameState::FailScreen;
            game.failScreen.active = true;
            KeepBannerSheets(banners, BannerSheets::Ready);
            break;
    }
}

// Each banner is drawn at the position read for its kind. Any state that is not a banner draws
// nothing.
void RenderBanner(Game& game) {
    Banners& banners = game.banners;
    hgeAnimation* banner = BannerOf(banners, game.bannerKind);
    if (!banner) {
        return;
    }
    switch (game.bannerKind) {
        case GameState::Ready:
            banner->Render(static_cast<float>(banners.readyX), static_cast<float>(banners.readyY));
            break;
        case GameState::PassBanner:
            banner->Render(static_cast<float>(banners.passX), static_cast<float>(banners.passY));
            break;
        case GameState::FailBanner:
            banner->Render(static_cast<float>(banners.failX), static_cast<float>(banners.failY));
            break;
    }
}
