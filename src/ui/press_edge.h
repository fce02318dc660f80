// A key or the mouse button as one screen last read it, so the screen can
// tell the frame it goes down and the frame it comes up from the frames it
// stays as it was.
#pragma once

enum class Edge { None, Down, Up };

struct PressEdge {
    bool wasDown = false;  // as the screen's last update read it

    // Takes this update's state and says how it changed since the last one.
    Edge Take(bool down) {
        const Edge edge = down == wasDown ? Edge::None : (down ? Edge::Down : Edge::Up);
        wasDown = down;
        return edge;
    }
};
