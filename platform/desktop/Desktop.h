#pragma once
// The desktop frame loop. SDL's events become touches (the mouse is the
// single finger, mapped through the frame's place in the window), the back
// key (Escape, Backspace, Android's back), the keys the host's dialogs
// answer (digits, Return, Tab and the arrows), fullscreen (F11, Alt+Enter),
// quitting and going to the background.
//
// In the foreground the game runs on real time and draws at most one frame
// per frame interval (1/60 s): vsync where the driver has it, otherwise it
// sleeps until the next frame is due. Minimised or unfocused, the game is in
// the background: it waits for events without drawing, except to show its
// frozen picture again when the window is uncovered or resized.
namespace platform {

class Runtime;
class Window;

struct DesktopLoop {
  // Logs the frames drawn every ten seconds (a diagnostic line).
  bool reportFrameRate = false;
};

// Plays the runtime in its window (the one the desktop backend opened).
int runDesktop(Runtime& runtime, Window& window, const DesktopLoop& loop = {});

}  // namespace platform
