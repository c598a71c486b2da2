// What a full-screen run plays, one after the other: the logo intro, then
// the turning desktop. An effect is a start, frames, and its end with the
// object that holds its state.
#pragma once

class Effect {
public:
    virtual ~Effect() = default;
    // Makes what the effect draws with; draws nothing.
    virtual void Start() = 0;
    // Draws and swaps one frame; false once the effect has ended, in which
    // case nothing was drawn.
    virtual bool Frame() = 0;
};
