/*
 * Loads the block templates once and hands out fresh copies of them to cell holders, falling
 * blocks and removal effects. LoadBlockAnimations must run first: before it every template pointer
 * is null, so every lookup returns null. All lookups go through TemplateFor, which maps a state
 * and a colour 1..7 to one of the three arrays at index colour − 1.
 */
#include "board/block_animations.h"

#include "ui/layout_script.h"

#include <string>

void LoadBlockAnimations(BlockAnimations& blocks) {
    LayoutScript layout("block", "res/block.pak", "script/block_anima.luac");
    // Read in the script's order: Normal, Hit, Remove, each colour 1 to 7,
    // then the bomb and the two numbers. A missing name becomes a placeholder
    // (the layout script reports it), so a template is never null.
    const struct {
        const char* prefix;
        // A pointer to the array member lets one loop fill all three arrays alike.
        std::array<std::unique_ptr<hgeAnimation>, kBlockColours>* templates;
    } groups[] = {{"block_normal", &blocks.normal},
                  {"block_hit", &blocks.hit},
                  {"block_remove", &blocks.remove}};
    for (const auto& group : groups) {
        for (int colour = 1; colour <= kBlockColours; ++colour) {
            // For example, prefix "block_hit" and colour 3 give the key "block_hit3", stored at
            // hit[2].
            const std::string key = group.prefix + std::to_string(colour);
            (*group.templates)[colour - 1] = layout.AnimationCopy(key.c_str());
        }
    }
    blocks.bomb = layout.AnimationCopy("bombanima");
    blocks.fallSpeed = static_cast<float>(layout.Number("fallspeed"));
    blocks.acceleration = static_cast<float>(layout.Number("jiasu"));
    blocks.resources = layout.TakeManager();
}

namespace {

const hgeAnimation* TemplateFor(const BlockAnimations& blocks, int state, int colour) {
    if (colour < 1 || colour > kBlockColours) {
        return nullptr;
    }
    switch (state) {
        case AnimState::Normal:
            return blocks.normal[colour - 1].get();
        case AnimState::Hit:
            return blocks.hit[colour - 1].get();
        case AnimState::Remove:
            return blocks.remove[colour - 1].get();
        default:
            return nullptr;
    }
}

}  // namespace

void SetHolderAnimation(const BlockAnimations& blocks, AnimationHolder& holder, int state,
                        int colour) {
    holder.animation.reset();
    const hgeAnimation* source = TemplateFor(blocks, state, colour);
    // Any failed lookup empties the holder: for example Hit with colour 9 gets no template, so the
    // holder ends at None and 0. The reset above runs first, so no earlier picture is left behind.
    if (state == AnimState::None || colour == 0 || source == nullptr) {
        holder.state = AnimState::None;
        holder.colour = 0;
        return;
    }
    holder.state = state;
    holder.colour = colour;
    holder.animation = std::make_unique<hgeAnimation>(*source);
    // The copy plays on its own, apart from the template and from other holders.
    holder.animation->Play();
}

const hgeAnimation* FallAnimationFor(const BlockAnimations& blocks, int colour) {
    // The bomb colour lies outside 1..7, where TemplateFor returns null, so it is checked first.
    if (colour == kBombColour) {
        return blocks.bomb.get();
    }
    return TemplateFor(blocks, AnimState::Normal, colour);
}

const hgeAnimation* RemovalAnimationFor(const BlockAnimations& blocks, int colour) {
    return TemplateFor(blocks, AnimState::Remove, colour);
}
