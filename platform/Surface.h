#pragma once
// What the game draws on: a window or a page's canvas whose OpenGL ES 2
// (WebGL 1) context is current on the game's thread. A backend opens it
// (Backend.h) and the runtime draws every frame into it.
namespace platform {

class Surface {
 public:
  virtual ~Surface() = default;
  // The drawable's size in pixels (more than the window's size on dense screens).
  virtual void pixelSize(int& width, int& height) const = 0;
  // Shows the frame just drawn (a page's canvas shows it by itself).
  virtual void present() = 0;
  // Whether the graphics system promises that the drawable still holds the
  // frame last drawn into it after it is shown (asked afresh each frame).
  // False when it cannot say: then nothing is taken to be left there.
  virtual bool keepsLastFrame() const { return false; }
};

}  // namespace platform
