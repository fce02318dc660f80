#include "app/game_frame.h"

#include "app/app.h"
#include "app/app_state.h"
#include "app/menu_frame.h"
#include "app/save_game.h"
#include "board/board.h"
#include "board/effects.h"
#include "engine/hge.h"
#include "game/advance.h"
#include "game/aim_line.h"
#include "game/banners.h"
#include "game/fail_screen.h"
#include "game/flying_block.h"
#include "game/game.h"
#include "game/game_menu.h"
#include "game/game_state.h"
#include "game/help.h"
#include "game/hud.h"
#include "game/pass_screen.h"
#include "game/props.h"
#include "game/shooter.h"
#include "screens/settings.h"
#include "ui/sound.h"

namespace {

// The release of a press in the menu. Each step stops once the panel's
// buttons are no longer live.
void ClickStep(App& app, int px, int py) {
    Game& game = app.game;
    GameMenu& menu = game.gameMenu;
    if (menu.menu.OnMouseUp(px, py)) {
        ToggleGameMenu(game);
    }
    if (!menu.buttonsLive) {
        return;
    }
    if (menu.resume.OnMouseUp(px, py)) {
        CloseGameMenu(menu);
        SetGameState(game, menu.savedState);
        return;
    }
    if (menu.save.OnMouseUp(px, py)) {
        // Saves the level as it stands under the menu (a level passed counts
        // as passed). A save that fails leaves the old files; the game goes on.
        SaveAll(app);
    }
    if (menu.start.OnMouseUp(px, py)) {
        // Set directly: GameState stays GameMenu, so the next game's ready
        // banner starts without its sound.
        app.appState = AppState::Menu;
        PlaySound(app.sounds, MenuMusic, true);
        CloseGameMenu(menu);
        ReleaseGamePictures(app);
        return;
    }
    if (menu.settings.OnMouseUp(px, py)) {
        menu.buttonsLive = false;  // the settings screen takes over the panel
    }
}

// Space or the left button going down resumes a paused game; the press goes
// no further (true: the frame ends here).
bool ResumeFromPause(Game& game) {
    HGE& hge = *game.hge;
    ResumeKeys& keys = game.resumeKeys;
    if (!hge.Input_GetKeyState(HGEK_SPACE)) {
        keys.space = false;
    } else if (!keys.space) {
        keys.space = true;
        if (game.gameState == GameState::Paused) {
            game.gameState = GameState::Playing;
            // The press that resumed must not also fire.
            game.shooter.spaceHeld = true;
            return true;
        }
    }
    if (!hge.Input_GetKeyState(HGEK_LBUTTON)) {
        keys.mouse = false;
    } else if (!keys.mouse) {
        keys.mouse = true;
        if (game.gameState == GameState::Paused) {
            game.gameState = GameState::Playing;
            // The menu and help take this press as begun already, so its
            // release clicks neither of their buttons.
            game.gameMenu.left.wasDown = true;
            game.help.left.wasDown = true;
            game.shooter.clickPending = false;  // nor does it fire
            return true;
        }
    }
    return false;
}

void PlayFrame(Game& game, float dt) {
    UpdateShooter(game, dt);
    AdvanceShot(game, dt);
    UpdateAimLine(game, dt);
    UpdateBoard(game.board, game.boardPictures, game.blocks, game.effects, dt);
    UpdateBoardTimer(game, dt);
    UpdateProps(game, dt);
    UpdateRemovals(game.effects, dt);
    UpdateFallingBlocks(game.effects, dt, game.screenHeight, game.board.blockHeight);
    if (game.gameState == GameState::Playing) {
        KeepPlaySheets(game);  // the board may have brought the level's end nearer
    }
}

// The bursts, removals and falling blocks of the last shot play to their end
// under a banner or a result screen too; they are pictures only.
void FinishEffects(Game& game, float dt) {
    UpdateBombBursts(game.effects, dt);
    UpdateRemovals(game.effects, dt);
    UpdateFallingBlocks(game.effects, dt, game.screenHeight, game.board.blockHeight);
}

}  // namespace

void UpdateGameMenu(App& app) {
    GameMenu& menu = app.game.gameMenu;
    HGE& hge = *app.hge;
    const MousePoint mouse = ReadMouse(hge);
    Button* const panelButtons[] = {&menu.resume, &menu.start, &menu.save, &menu.settings};

    menu.menu.UpdateHover(mouse.x, mouse.y);
    if (menu.buttonsLive) {
        for (Button* button : panelButtons) {
            button->UpdateHover(mouse.x, mouse.y);
        }
    }
    const FocusTarget targets[] = {
        {&menu.resume, 0}, {&menu.save, 1}, {&menu.settings, 2}, {&menu.start, 3}};
    if (menu.buttonsLive) {
        UpdateFocus(menu.focus, targets, app.navigation, mouse);
    }
    const bool down = hge.Input_GetKeyState(HGEK_LBUTTON);
    const Edge left = menu.left.Take(down);
    if (left == Edge::Down) {
        menu.menu.OnMouseDown(mouse.x, mouse.y);
        if (menu.buttonsLive) {
            for (Button* button : panelButtons) {
                button->OnMouseDown(mouse.x, mouse.y);
            }
        }
    }
    if (!down) {
        if (left == Edge::Up) {
            ClickStep(app, mouse.x, mouse.y);
        }
        if (menu.buttonsLive) {
            if (Button* button = ActivatedButton(menu.focus, targets, app.navigation)) {
                const MousePoint at = PressButton(*button);
                ClickStep(app, at.x, at.y);
                // A pad's A is Space too: the press that resumed must not also fire.
                if (!menu.open && hge.Input_GetKeyState(HGEK_SPACE)) {
                    app.game.shooter.spaceHeld = true;
                }
            }
        }
    }

    if (menu.esc.Take(hge.Input_GetKeyState(HGEK_ESCAPE)) == Edge::Down) {
        TakeBack(app.navigation);
        ToggleGameMenu(app.game);
    }

    if (menu.open && !menu.buttonsLive) {
        SettingsFrame(app);
    }
    ShowFocus(menu.focus, targets, app.navigation,
              menu.buttonsLive && app.appState == AppState::Game);
}

void RenderGameMenu(App& app) {
    GameMenu& menu = app.game.gameMenu;
    if (menu.open) {
        if (menu.panel) {
            menu.panel->Render(static_cast<float>(menu.panelX), static_cast<float>(menu.panelY));
        }
        menu.resume.Render();
        menu.start.Render();
        menu.settings.Render();
        menu.save.Render();
        if (!menu.buttonsLive) {
            RenderSettings(app.settings);
        }
    }
    menu.menu.Render();
}

void GameFrame(App& app, float dt) {
    Game& game = app.game;
    // The animals move in every state.
    UpdateAnimals(game.hud, dt);
    TrackPointer(game);
    if (ResumeFromPause(game)) {
        return;
    }
    switch (game.gameState) {
        case GameState::Ready:
        case GameState::PassBanner:
        case GameState::FailBanner:
            FinishEffects(game, dt);
            UpdateBanner(game, dt);
            break;
        case GameState::Playing:
            PlayFrame(game, dt);
            break;
        case GameState::PassScreen:
            FinishEffects(game, dt);
            UpdatePassScreen(game, app.navigation, dt);
            break;
        case GameState::FailScreen:
            FinishEffects(game, dt);
            UpdateFailScreen(game, app.navigation, dt);
            break;
        default:  // Paused, GameMenu, Help: the level stands still
            break;
    }
    if (game.gameState != GameState::Help) {
        UpdateGameMenu(app);
    }
    if (game.gameState != GameState::GameMenu) {
        UpdateHelp(game);
    }
}

void GameRender(App& app) {
    Game& game = app.game;
    HGE& hge = *game.hge;
    Board& board = game.board;
    RenderHudBackground(game.hud);
    RenderAnimals(game.hud);

    // The field, clipped to its fixed rectangle.
    hge.Gfx_SetClipping(board.clipX, board.clipY, board.clipWidth, board.clipHeight);
    if (game.level.needRemove <= 0) {
        RenderCeiling(game);  // no more rows come: the ceiling sits on row 0
    }
    RenderRemovals(game.effects);
    RenderFallingBlocks(game.effects);
    RenderBoard(board, game.boardPictures, game.blocks, game.effects,
                BoardPropIcons(game.propAnimations));
    hge.Gfx_SetClipping(0, 0, 0, 0);

    RenderAimLine(game);
    RenderHudNumbers(game);
    RenderShooter(game);
    RenderFlyingBlock(game);
    RenderGameMenu(app);
    RenderHelp(game.help);

    switch (game.gameState) {
        case GameState::Ready:
        case GameState::PassBanner:
        case GameState::FailBanner:
            RenderBanner(game);
            break;
        case GameState::PassScreen:
            RenderPassScreen(game);
            break;
        case GameState::FailScreen:
            RenderFailScreen(game);
            break;
        case GameState::Paused:
            RenderPausePicture(game.hud);
            break;
        default:  // Playing, GameMenu, Help add nothing
            break;
    }
}

void PauseOnFocusLoss(Game& game) {
    if (game.gameState == GameState::Playing) {
        game.gameState = GameState::Paused;
    }
}
