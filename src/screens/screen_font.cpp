/*
 * Builds a GfxFont of the given size. If construction throws runtime_error, it reports the error
 * under the screen's name and returns null.
 */
#include "screens/screen_font.h"

#include "engine/diagnostic.h"

#include <stdexcept>

std::unique_ptr<GfxFont> MakeScreenFont(const char* screenName, int size) {
    try {
        return std::make_unique<GfxFont>(size);
    } catch (const std::runtime_error& error) {
        Diagnose(screenName, std::string("no text is drawn: ") + error.what());
        return nullptr;
    }
}
