/*
 * Loads the help picture and button, then reads F1, Esc, Enter and the left button each frame to
 * show or hide help. Opening saves the game state and stores Help directly. Closing restores that
 * state through SetGameState, which stays silent because the state being left is Help.
 */
#include "game/help.h"

#include "engine/hge.h"
#include "game/game.h"
#include "game/game_state.h"
#include "ui/layout_script.h"

void LoadHelp(HelpScreen& help, Sounds& sounds) {
    LayoutScript layout("help", "res/help.pak", "script/help.luac");
    help.picture = layout.AnimationCopy("back");
    help.pictureX = layout.Int("back_posx");
    help.pictureY = layout.Int("back_posy");
    LoadButton(help.button, layout, "help_name", "help", &sounds);
    help.resources = layout.TakeManager();
}

namespace {

void OpenHelp(Game& game) {
    game.help.shown = true;
    game.help.savedState = game.gameState;
    game.gameState = GameState::Help;  // stored directly: no banner starts
}

void CloseHelp(Game& game) {
    game.help.shown = false;
    SetGameState(game, game.help.savedState);
}

}  // namespace

void UpdateHelp(Game& game) {
    HelpScreen& help = game.help;
    HGE& hge = *game.hge;
    const MousePoint mouse = ReadMouse(hge);
    help.button.UpdateHover(mouse.x, mouse.y);
    // F1 (a pad's Back) opens and closes help; Esc and Enter close it too.
    // The key that closes it is taken, so it opens no menu and fires nothing.
    const bool toggleKey = hge.Input_KeyDown(HGEK_F1);
    const bool closeKey = hge.Input_KeyDown(HGEK_ESCAPE) || hge.Input_KeyDown(HGEK_ENTER);
    // The open check comes first, so F1 while help is hidden opens it and returns. Esc or Enter
    // while help is hidden falls through to the mouse handling.
    if (!help.shown && toggleKey) {
        OpenHelp(game);
        return;
    }
    if (help.shown && (toggleKey || closeKey)) {
        CloseHelp(game);
        // A held Esc or Space is marked as already down, so the press that closed help is not read
        // later as a fresh press by the menu or the shooter.
        game.gameMenu.esc.wasDown = game.gameMenu.esc.wasDown || hge.Input_GetKeyState(HGEK_ESCAPE);
        game.shooter.spaceHeld = game.shooter.spaceHeld || hge.Input_GetKeyState(HGEK_SPACE);
        return;
    }
    // Take reports only a change since help's last read. Down arms the button, and only a release
    // goes on to decide.
    const Edge left = help.left.Take(hge.Input_GetKeyState(HGEK_LBUTTON));
    if (left == Edge::Down) {
        help.button.OnMouseDown(mouse.x, mouse.y);
    }
    // Frames with no change, or with a press, end here.
    if (left != Edge::Up) {
        return;
    }
    if (help.button.OnMouseUp(mouse.x, mouse.y)) {
        if (help.shown) {
            CloseHelp(game);
        } else {
            OpenHelp(game);
        }
        return;
    }
    // Any other click closes help.
    if (help.shown) {
        CloseHelp(game);
    }
}

void RenderHelp(HelpScreen& help) {
    help.button.Render();
    // The button is drawn first, so the picture lies over it; a missing picture is skipped.
    if (help.shown && help.picture) {
        help.picture->Render(static_cast<float>(help.pictureX), static_cast<float>(help.pictureY));
    }
}
