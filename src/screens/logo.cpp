/*
 * Reads the logo sprite and its position from the logo layout script, then draws it there. Nothing
 * is drawn while no sprite was loaded.
 */
#include "screens/logo.h"

#include "ui/layout_script.h"

void LoadLogo(LogoScreen& logo) {
    LayoutScript layout("logo", "res/logo.pak", "script/logo.luac");
    logo.sprite = layout.SpriteCopy("logo_name");
    logo.x = layout.Int("logo_x");
    logo.y = layout.Int("logo_y");
    logo.resources = layout.TakeManager();
}
void RenderLogo(LogoScreen& logo) {
    if (logo.sprite) {
        logo.sprite->Render(static_cast<float>(logo.x), static_cast<float>(logo.y));
    }
}
