#include "game/flying_block.h"

#include "game/collision.h"
#include "game/game.h"

#include <algorithm>
#include <cmath>

namespace {

// Its animation and the speed-mode countdown: once a frame, in flight or not.
void UpdateFlyingTimers(Game& game, float dt) {
    FlyingBlock& flying = game.flying;
    if (flying.sprite) {
        flying.sprite->Update(dt);
    }
    // A slow or fast mode runs down in every playing frame, flight or not.
    PropState& props = game.props;
    if (props.speedMode != 0) {
        props.speedTimer -= dt;
        if (props.speedTimer <= 0.0f) {
            props.speedMode = 0;
        }
    }
}

}  // namespace

void UpdateFlyingBlock(Game& game, float dt) {
    UpdateFlyingTimers(game, dt);
    if (game.flying.inFlight) {
        MoveFlyingBlock(game, dt);
    }
}

void MoveFlyingBlock(Game& game, float dt) {
    FlyingBlock& flying = game.flying;
    flying.x += flying.vx * dt;
    flying.y += flying.vy * dt;
    // The walls stand where the outermost plain-grid and shifted centres are,
    // so a bouncing block stays inside the columns.
    const float left = static_cast<float>(game.board.wallLeft);
    const float right = static_cast<float>(game.board.wallRight);
    if (flying.x <= left) {
        flying.x = left;
        flying.vx = -flying.vx;
    }
    if (flying.x >= right) {
        flying.x = right;
        flying.vx = -flying.vx;
    }
}

int FlightSubSteps(const FlyingBlock& flying, int blockWidth, float dt) {
    const float step = std::hypot(flying.vx, flying.vy) * dt;
    // A step up to a block's width cannot pass one (a block is seen a whole
    // width away), so frames at normal rates, fast mode at 30 frames a second
    // included, keep their one step.
    const float most = static_cast<float>(blockWidth) / 2.0f;
    if (!(most > 0.0f) || !(step > static_cast<float>(blockWidth))) {
        return 1;
    }
    // A speed far beyond any real one is held to a bounded amount of work.
    return static_cast<int>(std::min(std::ceil(step / most), static_cast<float>(kMaxSubSteps)));
}

void AdvanceShot(Game& game, float dt) {
    UpdateFlyingTimers(game, dt);
    FlyingBlock& flying = game.flying;
    if (!flying.inFlight) {
        return;
    }
    // At normal frame rates this is one step of the whole frame; a long frame
    // goes in equal steps, each tested, so that none passes a block unseen.
    const int steps = FlightSubSteps(flying, game.board.blockWidth, dt);
    const float part = dt / static_cast<float>(steps);
    for (int i = 0; i < steps && flying.inFlight; ++i) {
        MoveFlyingBlock(game, part);
        CheckCollision(game);
    }
}

void RenderFlyingBlock(Game& game) {
    FlyingBlock& flying = game.flying;
    if (flying.sprite && flying.inFlight) {
        flying.sprite->Render(flying.x, flying.y);
    }
}
