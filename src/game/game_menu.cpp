/*
 * Loads the in-game menu's panel and buttons from its layout script, and switches the menu open or
 * shut over the current game state. Opening remembers the state and stores GameMenu directly.
 * Closing clears both flags and hands the remembered state back through SetGameState, which stays
 * silent because the state being left is GameMenu.
 */
#include "game/game_menu.h"

#include "game/game.h"
#include "game/game_state.h"
#include "ui/layout_script.h"

void LoadGameMenu(GameMenu& menu, Sounds& sounds) {
    LayoutScript layout("game menu", "res/gamemenu.pak", "script/gamemenu.luac");
    menu.panel = layout.AnimationCopy("back");
    menu.panelX = layout.Int("back_posx");
    menu.panelY = layout.Int("back_posy");
    LoadButton(menu.start, layout, "btn_start_name", "btn_start", &sounds);
    LoadButton(menu.resume, layout, "btn_game_name", "btn_game", &sounds);
    LoadButton(menu.save, layout, "btn_save_name", "btn_save", &sounds);
    LoadButton(menu.settings, layout, "btn_set_name", "btn_set", &sounds);
    LoadButton(menu.menu, layout, "btn_back_name", "btn_back", &sounds);
    menu.resources = layout.TakeManager();
}

void CloseGameMenu(GameMenu& menu) {
    menu.open = false;
    menu.buttonsLive = false;
}

void ToggleGameMenu(Game& game) {
    GameMenu& menu = game.gameMenu;
    if (menu.open) {
        CloseGameMenu(menu);
        // gameState is still GameMenu at this call, so a restored banner restarts without sound.
        SetGameState(game, menu.savedState);
        return;
    }
    menu.open = true;
    menu.buttonsLive = true;
    // This must be read before the next line overwrites gameState; otherwise closing would bring
    // back GameMenu itself.
    menu.savedState = game.gameState;
    game.gameState = GameState::GameMenu;  // stored directly: no banner starts
}
