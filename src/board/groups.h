// The two flood fills over the grid alone: a group of one colour, and the
// blocks held through their neighbours. Both work from a list, not by
// recursion: a group can be as large as the grid.
#pragma once

#include "board/mark_array.h"

struct Board;

// Marks and counts the connected group of `colour` through (col, row):
// every block reachable through blocks of exactly that colour value.
void CountSameColour(const Board& board, MarkArray& marks, int col, int row, int colour,
                     int& counter);
// Marks every block joined to (col, row) through occupied neighbours,
// whatever their colours.
void MarkAttached(const Board& board, MarkArray& marks, int col, int row);
