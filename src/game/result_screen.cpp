/*
 * Reads one result screen from the game_<prefix> script and pack, and runs it one frame at a time.
 * The load takes the back picture and its place, then the go-on button, then the two score spots
 * measured from the picture. UpdateResultScreen does nothing unless the screen is active. It feeds
 * the mouse to the button and focus, turns the left button and Space into press edges, and returns
 * true once when the player goes on. RenderResultScreen draws the picture, the button, and the
 * total and level scores with the big digits.
 */
#include "game/result_screen.h"

#include "engine/hge.h"
#include "game/digit_strip.h"
#include "ui/layout_script.h"

void LoadResultScreen(ResultScreen& screen, const std::string& prefix, Sounds* sounds) {
    // For prefix "pass", this gives res/game_pass.pak, script/game_pass.luac and the keys
    // pass_back, pass_back_posx and pass_next.
    const std::string name = "game_" + prefix;
    LayoutScript layout(prefix + " screen", "res/" + name + ".pak", "script/" + name + ".luac");
    const std::string back = prefix + "_back";
    screen.picture = layout.AnimationCopy(back.c_str());
    const double backX = layout.Number((back + "_posx").c_str());
    const double backY = layout.Number((back + "_posy").c_str());
    screen.x = static_cast<int>(backX);
    screen.y = static_cast<int>(backY);
    const std::string next = prefix + "_next";
    LoadButton(screen.button, layout, next.c_str(), next, sounds);
    // The numbers are placed relative to the picture.
    screen.scoreX = static_cast<int>(layout.Number("scorex") + backX);
    screen.scoreY = static_cast<int>(layout.Number("scorey") + backY);
    screen.getX = static_cast<int>(layout.Number("getx") + backX);
    screen.getY = static_cast<int>(layout.Number("gety") + backY);
    screen.resources = layout.TakeManager();
}

bool UpdateResultScreen(ResultScreen& screen, const HGE& hge, Navigation& navigation, float dt) {
    if (!screen.active) {
        return false;
    }
    const MousePoint mouse = ReadMouse(hge);
    screen.button.UpdateHover(mouse.x, mouse.y);
    const FocusTarget targets[] = {{&screen.button, 0}};
    UpdateFocus(screen.focus, targets, navigation, mouse);
    bool goOn = false;
    const bool mouseDown = hge.Input_GetKeyState(HGEK_LBUTTON);
    // Down comes only on the frame the button goes down and Up only on its release, so a held
    // button neither presses nor goes on again.
    const Edge left = screen.left.Take(mouseDown);
    if (left == Edge::Down) {
        screen.button.OnMouseDown(mouse.x, mouse.y);
    } else if (left == Edge::Up) {
        goOn = screen.button.OnMouseUp(mouse.x, mouse.y);
    }
    // A keyboard activation counts only while the mouse is up. PressButton supplies a point that
    // the button's release accepts.
    if (!goOn && !mouseDown && ActivatedButton(screen.focus, targets, navigation) != nullptr) {
        const MousePoint at = PressButton(screen.button);
        goOn = screen.button.OnMouseUp(at.x, at.y);
    }

    // A click and a Space press in one frame go on once.
    if (!goOn) {
        goOn = screen.space.Take(hge.Input_GetKeyState(HGEK_SPACE)) == Edge::Down;
    }
    if (screen.picture) {
        screen.picture->Update(dt);
    }
    // The focus is not shown on the frame the screen goes on.
    ShowFocus(screen.focus, targets, navigation, !goOn);
    return goOn;
}

void RenderResultScreen(ResultScreen& screen, DigitStrip& digits, int totalScore, int levelScore) {
    if (!screen.active) {
        return;
    }
    if (screen.picture) {
        screen.picture->Render(static_cast<float>(screen.x), static_cast<float>(screen.y));
    }
    screen.button.Render();
    DrawNumber(totalScore, digits, screen.scoreX, screen.scoreY);
    DrawNumber(levelScore, digits, screen.getX, screen.getY);
}
