// One frame of the game in play and its picture, in a fixed order, and the
// pause that follows a loss of window focus.
#pragma once

struct App;
struct Game;

// One frame while AppState is Game: the HUD animals, the resume from a pause,
// then by GameState the banner, the play (shooter, flying block, collision,
// aim line, board, board advance, props, effects) or a result screen; then
// the in-game menu and help.
void GameFrame(App& app, float dt);
// The game's picture: background, animals, the clipped field, aim line,
// numbers, shooter, flying block, menu, help and what the GameState adds.
void GameRender(App& app);
// The in-game menu's frame, from the game frame unless help is shown: the
// mouse on its buttons, Esc, and the settings screen when it has the panel.
void UpdateGameMenu(App& app);
// The panel and its buttons when open, the settings screen over them when it
// has the panel, and always the menu button.
void RenderGameMenu(App& app);
// Window focus lost: a game in play pauses; any other state stays.
void PauseOnFocusLoss(Game& game);
