// The game's points.
#pragma once

// Points for every block that leaves by matching, dropping or a star's sweep.
inline constexpr int kPointsPerBlock = 10;

struct Score {
    int total = 0;  // TotalScore
    int level = 0;  // LevelScore: the points earned in the level in play
};
