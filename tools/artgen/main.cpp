// The art and sound generator: draws every texture into PNG files and
// synthesises every sound. Deterministic: the same build gives the same files.
//
//   artgen --textures DIR [--scale N] [--sounds DIR] [--icons DIR]
//
// --scale 2 draws every texture at twice the pixels each way, as NAME@2x.png
// beside NAME.png; the build runs one generator per scale side by side.
// --icons writes the desktop icons, bubblehive-SIZE.png for the sizes the
// install puts into the hicolor theme.
#include "artgen/artgen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string textures, sounds, icons;
    int scale = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--textures") == 0) {
            textures = argv[i + 1];
        } else if (std::strcmp(argv[i], "--scale") == 0) {
            scale = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--sounds") == 0) {
            sounds = argv[i + 1];
        } else if (std::strcmp(argv[i], "--icons") == 0) {
            icons = argv[i + 1];
        } else {
            std::fprintf(stderr, "artgen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (textures.empty() || scale < 1 || scale > 4) {
        std::fprintf(stderr,
                     "usage: artgen --textures DIR [--scale 1..4] [--sounds DIR] [--icons DIR]\n");
        return 2;
    }
    const artgen::ArtDir textureDir{textures, scale};
    std::filesystem::create_directories(textures);
    artgen::DrawBoardArt(textureDir);
    artgen::DrawMenuArt(textureDir);
    if (!sounds.empty()) {
        std::filesystem::create_directories(sounds);
        artgen::SynthesiseSounds(sounds);
    }
    if (!icons.empty()) {
        std::filesystem::create_directories(icons);
        for (int size : {48, 64, 128, 256}) {
            artgen::DrawAppIcon({icons, 1}, "bubblehive-" + std::to_string(size), size);
        }
    }
    return 0;
}
