// The textures of the game screen, one drawing function per file. Each
// writes its PNG files into dir; data/res/*.pak names their frames.
#pragma once

#include "artgen/paint.h"

#include <string>

namespace artgen::game {

// block_normal, block_hit, block_remove, block_bomb (board_blocks.cpp).
void DrawBlocks(const ArtDir& dir);
// props_icons: the six prop badges and the armed bomb (game_props.cpp).
void DrawProps(const ArtDir& dir);
// shoot_launcher and aim_line (game_shooter.cpp).
void DrawShooter(const ArtDir& dir);
// gameback_back, the game background (game_background.cpp).
void DrawGameBackground(const ArtDir& dir);
// gameback_ceiling, the wax ceiling above the board (game_ceiling.cpp).
void DrawCeiling(const ArtDir& dir);
// gameback_digits and gameback_pause (game_hud.cpp).
void DrawHud(const ArtDir& dir);
// gameback_animals: two bees, a butterfly and a ladybug (game_animals.cpp).
void DrawAnimals(const ArtDir& dir);
// banner_ready, banner_pass, banner_fail (game_banners.cpp).
void DrawBanners(const ArtDir& dir);

}  // namespace artgen::game
