// The launcher's pictures, kept apart from its values (game/shooter.h): the
// launcher turned to the aim, and the current and next blocks as copies of
// the block templates, made again by whatever changes those colours.
#pragma once

#include "engine/animation.h"
#include "engine/resource_manager.h"

#include <memory>

struct ShooterPictures {
    std::unique_ptr<hgeResourceManager> resources;  // res/block_shoot.pak, kept for the run
    std::unique_ptr<hgeAnimation> launcher;
    std::unique_ptr<hgeAnimation> currentBlock;  // shows Shooter::current
    std::unique_ptr<hgeAnimation> nextBlock;     // shows Shooter::next
};
