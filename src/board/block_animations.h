// The block animations: the 22 templates read once at start-up from
// script/block_anima.luac and res/block.pak, the holder a board cell's
// picture is kept in, and the fall speed of dropped blocks.
#pragma once

#include "board/cell.h"
#include "engine/animation.h"
#include "engine/resource_manager.h"

#include <array>
#include <memory>

struct BlockAnimations {
    std::unique_ptr<hgeResourceManager> resources;  // res/block.pak, kept for the run
    // Index colour - 1. Templates are copied, never drawn; after a load none
    // is null (a missing name gives a placeholder).
    std::array<std::unique_ptr<hgeAnimation>, kBlockColours> normal;
    std::array<std::unique_ptr<hgeAnimation>, kBlockColours> hit;
    std::array<std::unique_ptr<hgeAnimation>, kBlockColours> remove;
    std::unique_ptr<hgeAnimation> bomb;
    float fallSpeed = 0.0f;     // "fallspeed": starting speed of a dropped block, px/s
    float acceleration = 0.0f;  // "jiasu": its downward acceleration, px/s²
};

// The block a cell shows: an owned copy of a template, which of the
// templates it is, the colour it was made for, and the cell's animSerial
// when it was made.
struct AnimationHolder {
    std::unique_ptr<hgeAnimation> animation;
    int state = AnimState::None;
    int colour = 0;
    unsigned serial = 0;
};

// Reads script/block_anima.luac and res/block.pak into the templates.
void LoadBlockAnimations(BlockAnimations& blocks);

// The only way a holder's animation changes: state or colour 0 empties it;
// otherwise a fresh copy of the template for (state, colour) starts from its
// first frame.
void SetHolderAnimation(const BlockAnimations& blocks, AnimationHolder& holder, int state,
                        int colour);

// The template a falling block or the shooter's preview copies: colour 1..7
// is that colour's Normal template, 8 the bomb. Null outside 1..8 or before
// the load.
const hgeAnimation* FallAnimationFor(const BlockAnimations& blocks, int colour);
// The Remove template of colour 1..7; null outside it.
const hgeAnimation* RemovalAnimationFor(const BlockAnimations& blocks, int colour);
