// Saving the running game: the save files from App's save data, its save
// folder and the level as it stands.
#pragma once

#include "save/save_all.h"

struct App;

// SaveAll for the running game: its save data, its save folder, and its game
// state as the level stands under the in-game menu or help.
SaveResult SaveAll(App& app);
