// The start menu and its sub-screens as the shell runs them: each screen
// updates its own state and says what was clicked; here a click leads on,
// to another screen, to a game, or back to the menu.
#pragma once

struct App;

// Every frame while AppState is Menu: the menu's buttons, then the
// sub-screen MenuState names.
void StartMenuFrame(App& app);
void StartMenuRender(App& app);

// The sub-screens' frames, from StartMenuFrame while MenuState names them.
void NameInputFrame(App& app);
void SaveSlotsFrame(App& app);
void HighScoresFrame(App& app);
// The settings screen's frame for the start menu and the in-game menu: OK
// goes back to the in-game menu's buttons in a game, to the main menu
// otherwise.
void SettingsFrame(App& app);

void NameInputRender(App& app);
void SaveSlotsRender(App& app);
void HighScoresRender(App& app);

// Continues the game stored in CurrentSlot at the level after the last one
// it passed; an empty slot (or none) goes to the name input instead.
void ContinueSlot(App& app);
