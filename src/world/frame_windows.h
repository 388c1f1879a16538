// Short frame windows of an action that a drawn effect waits for, kept from one draw to the next.
#pragma once

#include <unordered_map>

#include "data/object_records.h"

// The window (from, to] of one action's frames, as a draw asks for it. The logic ticks run between two
// draws (several on a slow frame) can step over a window shorter than their steps; the window then
// counts as met at the first draw past it, once.
class FrameWindow {
public:
    FrameWindow(int action, float from, float to) : m_Action(action), m_From(from), m_To(to) {}
    // Whether this draw of the object meets the window: its frame lies in it, or the object's last draw
    // (at most a second of ticks ago) saw it before the window (another action, or a frame of at most
    // `from`) and its frame is past it now. Each call notes the object's action and frame for the next.
    bool Met(const OBJECT& o);
    void Clear() { m_Seen.clear(); }

private:
    struct Seen {
        int action;
        float frame;
        int tick;
    };
    int m_Action;
    float m_From, m_To;
    std::unordered_map<const OBJECT*, Seen> m_Seen;
};
