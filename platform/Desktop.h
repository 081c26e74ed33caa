#pragma once
// The desktop frame loop: SDL's events become touches (the mouse is the
// single finger), the back key (Escape, Backspace, Android's back), quitting
// and going to the background; the game runs on real time and draws every frame.
namespace platform {

class Harness;

int runDesktop(Harness& harness);
// Headless without a script: real time, no drawing, until killed.
int runHeadless(Harness& harness);

}  // namespace platform
