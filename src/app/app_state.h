// Switching the top-level state with its side effects.
#pragma once

#include "app/app.h"

// Menu starts the menu music; Game readies the level's opening banner and
// stops the menu music.
void SetAppState(App& app, AppState state);
// A game left for the menu: the game screen's pictures and the banner
// sheets go until a game shows again.
void ReleaseGamePictures(App& app);
// The logo has shown long enough: on to the menu and its music.
void EndLogo(App& app);
