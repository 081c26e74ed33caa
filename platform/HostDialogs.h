#pragma once
// The host's dialogs and messages, drawn by the game's renderer in the
// game's own pictures over whatever screen runs, the same on the desktop and
// in the browser:
// - the parental gate before anything leaves the game (ParentalGate.h): the
//   number in words, a number pad, a close button;
// Their words are pictures of text in the grown-up's language (Language.h).
// - "Leave Bloom?" with Yes and No;
// - the photo's camera flash and a message of about two seconds saying
//   where the photo went (or that it could not be saved).
// A dialog holds the game beneath it: no game time, no touches, its music
// paused. Back (Escape) closes the gate unanswered and answers No to
// leaving. On a keyboard the gate takes its digits (the top row or the
// keypad), and Return gives the answer in the ring ("Leave Bloom?": Yes at
// first; Tab and the arrows move it). A message lies over the running game
// and takes no touches.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Overlay.h"
#include "platform/ParentalGate.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace platform {

class HostDialogs : public engine::Overlay {
 public:
  enum class Dialog { None, Gate, Leave };
  enum class Message { None, SavedToPictures, Downloaded, NotSaved, PhotoOpened, GateShut, PageNotOpened };

  explicit HostDialogs(uint32_t seed);
  ~HostDialogs() override;

  // Shows the parental gate; `passed` runs once if a grown-up types the
  // number. While the gate is shut after three wrong numbers, says so instead.
  void askGrownUp(std::function<void()> passed);
  // Asks "Leave Bloom?"; `yes` runs on Yes.
  void askToLeave(std::function<void()> yes);
  // The camera's flash over the screen.
  void flash();
  // A message over the running game for about two seconds.
  void tell(Message message);
  // The same from any thread, shown at the next frame; safe to call after
  // the dialogs are gone (it then does nothing).
  std::function<void(Message)> tellLater() const;

  Dialog dialog() const { return dialog_; }
  Message message() const { return message_; }
  // The words of a message, as it shows them ("" for none).
  static const char* text(Message message);
  const ParentalGate& gate() const { return gate_; }
  // The centre of the gate's key for a digit, in the units of the visible
  // area (for the driver, which taps it like a finger).
  engine::Vec2 keyCentre(int digit) const;
  engine::Vec2 closeCentre() const;
  // The pictures on show (the dialog's, else the message's), first its
  // panel, with their boxes in the units of the visible area.
  struct Shown {
    std::string picture;
    engine::Rect box;
  };
  std::vector<Shown> onShow() const;
  // The answer Return gives ("Leave Bloom?": kYes or kNo), -1 for none.
  static constexpr int kYes = 11, kNo = 12;
  int highlighted() const { return highlighted_; }
  // Seconds of the host's clock (every frame the director runs).
  double now() const { return now_; }

  void step(double dt) override;
  void draw(engine::Renderer& renderer) override;
  bool holdsGame() const override { return dialog_ != Dialog::None; }
  void touchBegan(engine::Vec2 point) override;
  void touchEnded(engine::Vec2 point) override;
  void keyReleased(int code) override;

 private:
  struct Button {
    int id;
    engine::Sprite* node;
  };
  void show(Dialog dialog);
  void close();
  void buildGate();
  void buildLeave();
  engine::Sprite* add(const std::string& picture, float x, float y, int button = -1);
  int buttonAt(engine::Vec2 point) const;
  void press(int button);
  void typeDigit(int digit);
  void highlight(int button);
  void holdSound();
  void releaseSound();

  ParentalGate gate_;
  Dialog dialog_ = Dialog::None;
  std::function<void()> onPassed_, onYes_;
  std::unique_ptr<engine::Scene> panel_;  // the dialog on show
  std::vector<Button> buttons_;
  std::vector<engine::Sprite*> slots_;
  int pressed_ = -1;
  float scale_ = 1;
  engine::Sprite* focus_ = nullptr;  // the ring around the highlighted answer
  int highlighted_ = -1;
  double typedLeft_ = 0;  // a key typed on the keyboard still shows pressed

  std::unique_ptr<engine::Scene> note_;  // the message on show
  Message message_ = Message::None;
  double messageLeft_ = 0, flashLeft_ = 0;
  double now_ = 0;
  bool musicHeld_ = false;
  std::shared_ptr<std::atomic<int>> mailbox_ = std::make_shared<std::atomic<int>>(-1);  // a message from tellLater
};

}  // namespace platform
