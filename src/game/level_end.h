// How near the level is to its end, read from the rules of play: it is won
// only by a board emptied once no rows are left to come, and lost only by a
// block settling, or the field moving, below the bottom line.
#pragma once

struct Board;
struct Level;

// Whether the level can be won from here on: no rows are left to come.
bool CanPassNow(const Level& level);

// How many more board steps the level surely survives. A step is a block
// settling a row below the lowest one, a row pushed in from the top, or the
// field lowered under its ceiling: each moves the lowest block at most one
// row down. At 0 the next landing or advance may lose the level.
int StepsBeforeLoss(const Board& board);
