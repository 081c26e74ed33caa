#include "platform/HostDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "platform/Language.h"

namespace platform {

namespace {

// Layout of the dialogs: offsets from the centre of the screen in design
// units (y up), scaled down with the screen where it is narrower than 768.
constexpr float kGatePanel[2] = {0, 0};
// The close button sits on the card's top right corner, clear of the title.
constexpr float kGateClose[2] = {296, 452};
constexpr float kGateTitleY = 394, kGateAskY = 298;
// The digits' words on one line: their pictures share a baseline and are
// laid side by side (the comma's picture holds the gap after it), the line
// centred.
constexpr float kWordsY = 226;
constexpr float kSlotsY = 140, kSlotGap = 90;
constexpr float kKeysTop = 30, kKeyGap = 132;
constexpr float kLeaveTitleY = 124, kLeaveTextY = 28;
constexpr float kLeaveYes[2] = {-128, -62}, kLeaveNo[2] = {128, -62};
// The message sits low on the screen, clear above the photo's buttons
// (the background button's top is at 225 on every shape of screen).
constexpr float kMessageY = 320;

// Pictures of the dialogs; those of text come in the grown-up's language
// (Language.h) by their stems.
constexpr const char* kGatePanelPicture = "host_gate_panel.png";
constexpr const char* kLeavePanelPicture = "host_leave_panel.png";
constexpr const char* kClosePicture = "host_close.png";
constexpr const char* kFocusPicture = "host_focus.png";  // the ring around the answer Return gives
constexpr const char* kSlotPicture = "host_slot.png";
constexpr const char* kSlotFullPicture = "host_slot_full.png";
constexpr const char* kKeyPattern = "host_key_%d.png";
constexpr const char* kGateTitleText = "host_gate_title";
constexpr const char* kGateAskText = "host_gate_ask";
constexpr const char* kLeaveTitleText = "host_leave_title";
constexpr const char* kLeaveText = "host_leave_text";
constexpr const char* kYesText = "host_yes";
constexpr const char* kNoText = "host_no";
constexpr const char* kWordPattern = "host_word_%d";
constexpr const char* kWordCommaPattern = "host_word_%d_comma";

// Buttons besides the digits 0..9.
constexpr int kCloseButton = 10, kYesButton = HostDialogs::kYes, kNoButton = HostDialogs::kNo;

constexpr float kDim = 0.45f;            // the veil over the held game
constexpr float kPressedScale = 0.9f;    // a key while the finger is on it
constexpr double kTypedSeconds = 0.15;   // a key shown pressed when typed on the keyboard
constexpr double kMessageSeconds = 2.0;  // how long a message shows
constexpr double kMessageFade = 0.3;     // its last part, fading out
constexpr double kFlashSeconds = 0.35;   // the camera's flash, fading from white
constexpr float kFlashStrength = 0.85f;

struct MessageLook {
  HostDialogs::Message message;
  const char* text;     // in English, as scripts name it
  const char* picture;  // the stem of its picture of text
};
// clang-format off
constexpr MessageLook kMessages[] = {
    {HostDialogs::Message::SavedToPictures, "Saved to Pictures", "host_msg_saved"},
    {HostDialogs::Message::Downloaded, "Downloaded", "host_msg_downloaded"},
    {HostDialogs::Message::NotSaved, "The photo could not be saved", "host_msg_failed"},
    {HostDialogs::Message::PhotoOpened, "Opened in your picture viewer", "host_msg_opened"},
    {HostDialogs::Message::GateShut, "Ask again in a minute", "host_msg_later"},
    {HostDialogs::Message::PageNotOpened, "The page could not be opened", "host_msg_no_page"},
};
// clang-format on

const MessageLook* lookOf(HostDialogs::Message message) {
  for (const MessageLook& look : kMessages)
    if (look.message == message) return &look;
  // Message::None has no row and ends here; tell() takes the null as the order to clear the
  // message.
  return nullptr;
}

// The pattern must hold exactly one %d. A name longer than 63 characters would be cut off.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// Where the number pad puts a digit: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle.
void keyPlace(int digit, float& x, float& y) {
  // Digit 0 takes index 10, the middle of the fourth row, leaving 9 and 11 empty. Digit 6 has
  // index 5: column 5 % 3 - 1 = 1 and row 5 / 3 = 1, so x is 132 and y is 30 - 132 = -102.
  const int index = digit == 0 ? 10 : digit - 1;
  x = float(index % 3 - 1) * kKeyGap;
  y = kKeysTop - float(index / 3) * kKeyGap;
}

engine::Size visibleSize() {
  engine::Director* director = engine::Director::current();
  // Without a director the design size stands in, which makes the dialog scale 1.
  return director ? director->view().visibleSize() : engine::Size{768, 1024};
}

// The dialogs' scale: their design size where the screen is 768 wide or
// more, smaller on narrower screens.
float dialogScale() {
  const engine::Size v = visibleSize();
  // The tighter axis decides, so the design area fits both ways. A 576x1024 screen gives 0.75;
  // 1536x2048 stays at 1.
  return std::min(1.0f, std::min(v.width / 768.0f, v.height / 1024.0f));
}

// A point of a dialog (an offset from the screen's centre in design units) on the screen.
engine::Vec2 onScreen(float x, float y) {
  const engine::Size v = visibleSize();
  // On a 576x1024 screen the close key's offset (268, 382) is scaled by 0.75 and lands at (489,
  // 798.5).
  return {v.width / 2 + x * dialogScale(), v.height / 2 + y * dialogScale()};
}

// A white quad over the visible area, alpha 0..1.
void drawWhite(engine::Renderer& renderer, float alpha) {
  if (alpha <= 0) return;
  const engine::Size v = visibleSize();
  // Clamped before the cast, since a value above 255 would not fit the byte. The same number fills
  // all four colour bytes, which is white already multiplied by its alpha.
  const uint8_t a = uint8_t(std::lround(std::min(alpha, 1.0f) * 255));
  const engine::QuadVertex quad[4] = {{0, 0, 0, 0, a, a, a, a},
                                      {v.width, 0, 1, 0, a, a, a, a},
                                      {0, v.height, 0, 1, a, a, a, a},
                                      {v.width, v.height, 1, 1, a, a, a, a}};
  renderer.drawQuad(nullptr, quad, engine::BlendFunc{}, engine::ColorMask{}, nullptr);
}

}  // namespace

HostDialogs::HostDialogs(uint32_t seed) : gate_(seed) {}

HostDialogs::~HostDialogs() = default;

const char* HostDialogs::text(Message message) {
  const MessageLook* look = lookOf(message);
  return look ? look->text : "";
}

void HostDialogs::askGrownUp(std::function<void()> passed) {
  // A request made while a dialog is up is dropped along with its callback, so it cannot replace
  // the one the open dialog holds.
  if (dialog_ != Dialog::None) return;
  if (!gate_.mayOpen(now_)) {
    tell(Message::GateShut);
    return;
  }
  // Must come before show, because buildGate reads the gate's digits to choose the word pictures.
  gate_.open();
  onPassed_ = std::move(passed);
  show(Dialog::Gate);
}

void HostDialogs::askToLeave(std::function<void()> yes) {
  if (dialog_ != Dialog::None) return;
  onYes_ = std::move(yes);
  show(Dialog::Leave);
}

void HostDialogs::flash() { flashLeft_ = kFlashSeconds; }

void HostDialogs::tell(Message message) {
  const MessageLook* look = lookOf(message);
  note_.reset();
  message_ = look ? message : Message::None;
  messageLeft_ = look ? kMessageSeconds : 0;
  if (!look) return;
  const engine::Size v = visibleSize();
  note_ = engine::Scene::create();
  auto sprite = engine::Sprite::create(textPicture(look->picture));
  sprite->setPosition(v.width / 2, kMessageY);
  sprite->setScale(std::min(1.0f, v.width / 768.0f));
  note_->addChild(std::move(sprite));
}

std::function<void(HostDialogs::Message)> HostDialogs::tellLater() const {
  std::weak_ptr<std::atomic<int>> box = mailbox_;
  return [box](Message message) {
    if (auto mailbox = box.lock()) mailbox->store(int(message));
  };
}

void HostDialogs::show(Dialog dialog) {
  dialog_ = dialog;
  // Fixed for as long as the dialog is up: add() and the touch handlers all size the keys from it.
  scale_ = dialogScale();
  panel_ = engine::Scene::create();
  buttons_.clear();
  slots_.clear();
  // A finger already down when the dialog appears therefore presses nothing when it lifts.
  pressed_ = -1;
  if (dialog == Dialog::Gate)
    buildGate();
  else
    buildLeave();
  holdSound();
}

void HostDialogs::close() {
  dialog_ = Dialog::None;
  focus_ = nullptr;
  highlighted_ = -1;
  typedLeft_ = 0;
  panel_.reset();
  buttons_.clear();
  slots_.clear();
  pressed_ = -1;
  onPassed_ = nullptr;
  onYes_ = nullptr;
  releaseSound();
}

// Hands the sprite to panel_ and returns a plain pointer that is good only while that panel lives.
// With the default button of -1 the sprite is mere decoration and no touch finds it.
engine::Sprite* HostDialogs::add(const std::string& picture, float x, float y, int button) {
  auto sprite = engine::Sprite::create(picture);
  sprite->setPosition(onScreen(x, y));
  sprite->setScale(scale_);
  engine::Sprite* node = panel_->addChild(std::move(sprite));
  if (button >= 0) buttons_.push_back({button, node});
  return node;
}

void HostDialogs::buildGate() {
  add(kGatePanelPicture, kGatePanel[0], kGatePanel[1]);
  add(textPicture(kGateTitleText), 0, kGateTitleY);
  add(textPicture(kGateAskText), 0, kGateAskY);
  const auto& digits = gate_.digits();
  std::vector<engine::Sprite*> words;
  float line = 0;
  for (int i = 0; i < ParentalGate::kDigits; ++i) {
    const bool last = i + 1 == ParentalGate::kDigits;
    words.push_back(add(textPicture(numbered(last ? kWordPattern : kWordCommaPattern, digits[size_t(i)])), 0, kWordsY));
    line += words.back()->contentSize().width;
    slots_.push_back(add(kSlotPicture, float(i - 1) * kSlotGap, kSlotsY));
  }
  float left = -line / 2;
  for (engine::Sprite* word : words) {
    const float w = word->contentSize().width;
    word->setPosition(onScreen(left + w / 2, kWordsY));
    left += w;
  }
  for (int digit = 0; digit <= 9; ++digit) {
    float x = 0, y = 0;
    keyPlace(digit, x, y);
    add(numbered(kKeyPattern, digit), x, y, digit);
  }
  add(kClosePicture, kGateClose[0], kGateClose[1], kCloseButton);
}

void HostDialogs::buildLeave() {
  add(kLeavePanelPicture, 0, 0);
  add(textPicture(kLeaveTitleText), 0, kLeaveTitleY);
  add(textPicture(kLeaveText), 0, kLeaveTextY);
  // Return answers Yes, as a grown-up who pressed Escape on the title means;
  // Tab and the arrows move the ring to No.
  focus_ = add(kFocusPicture, kLeaveYes[0], kLeaveYes[1]);
  highlighted_ = kYesButton;
  add(textPicture(kYesText), kLeaveYes[0], kLeaveYes[1], kYesButton);
  add(textPicture(kNoText), kLeaveNo[0], kLeaveNo[1], kNoButton);
}

void HostDialogs::highlight(int button) {
  highlighted_ = button;
  for (const Button& b : buttons_)
    if (b.id == button && focus_) focus_->setPosition(b.node->position());
}

// Goes through the same keyPlace and onScreen as buildGate, so for an unchanged visible size it is
// the point where the key was put.
engine::Vec2 HostDialogs::keyCentre(int digit) const {
  float x = 0, y = 0;
  keyPlace(digit, x, y);
  return onScreen(x, y);
}

std::vector<HostDialogs::Shown> HostDialogs::onShow() const {
  std::vector<Shown> out;
  engine::Scene* shown = panel_ ? panel_.get() : note_.get();
  if (!shown) return out;
  for (engine::Node* child : shown->children())
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(child))
      out.push_back({sprite->pictureName(), sprite->boundingBox()});
  return out;
}

engine::Vec2 HostDialogs::closeCentre() const { return onScreen(kGateClose[0], kGateClose[1]); }

int HostDialogs::buttonAt(engine::Vec2 point) const {
  for (const Button& b : buttons_)
    if (b.node->boundingBox().contains(point)) return b.id;
  return -1;
}

void HostDialogs::touchBegan(engine::Vec2 point) {
  // Only marks and shrinks the key; the action waits for the release. A miss gives -1, which
  // matches no button.
  pressed_ = buttonAt(point);
  for (const Button& b : buttons_)
    if (b.id == pressed_) b.node->setScale(scale_ * kPressedScale);
}

void HostDialogs::touchEnded(engine::Vec2 point) {
  // Every key returns to full size before buttonAt runs, so the release is tested against the
  // resting keys and not the shrunken one.
  for (const Button& b : buttons_) b.node->setScale(scale_);
  const int button = pressed_;
  pressed_ = -1;
  // Only a press that begins and ends on the same key counts.
  if (button >= 0 && buttonAt(point) == button) press(button);
}

void HostDialogs::keyReleased(int code) {
  if (code == engine::kBackKey) {
    close();  // the gate unanswered, or No to leaving
    return;
  }
  if (dialog_ == Dialog::Gate && code >= engine::kDigitKey && code <= engine::kDigitKey + 9) {
    const int digit = code - engine::kDigitKey;
    for (const Button& b : buttons_)
      if (b.id == digit) b.node->setScale(scale_ * kPressedScale);
    typedLeft_ = kTypedSeconds;
    typeDigit(digit);
    return;
  }
  if (dialog_ != Dialog::Leave) return;
  // Yes stands first, No after it.
  if (code == engine::kNextKey)
    highlight(kNoButton);
  else if (code == engine::kPreviousKey)
    highlight(kYesButton);
  else if (code == engine::kEnterKey && highlighted_ >= 0)
    press(highlighted_);
}

void HostDialogs::press(int button) {
  if (button <= 9) {
    typeDigit(button);
    return;
  }
  // Copied because close() empties onYes_, and run only after closing, so that the callback may
  // open another dialog: the ask methods refuse while one is up. No and the close button just
  // close.
  std::function<void()> yes = onYes_;
  close();
  if (button == kYesButton && yes) yes();
}

void HostDialogs::typeDigit(int digit) {
  const ParentalGate::Answer answer = gate_.press(digit, now_);
  // typed() counts from 1, so the first digit fills slot 0. The test also skips a count of 0,
  // which would index before the first slot.
  if (size_t(gate_.typed()) <= slots_.size() && gate_.typed() > 0)
    slots_[size_t(gate_.typed() - 1)]->setPicture(kSlotFullPicture);
  if (answer == ParentalGate::Answer::Waiting) return;
  std::function<void()> passed = onPassed_;
  close();
  // A wrong number closes the gate too. The message appears only if the gate now refuses to open;
  // otherwise the player may ask again straight away.
  if (answer == ParentalGate::Answer::Right) {
    if (passed) passed();
  } else if (!gate_.mayOpen(now_)) {
    tell(Message::GateShut);
  }
}

void HostDialogs::holdSound() {
  engine::Audio* audio = engine::services().audio;
  if (!audio) return;
  if (audio->musicState() == engine::Audio::MusicState::Playing) {
    audio->pauseBackgroundMusic();
    // Remembers that the pause was made here. Music that was not playing when the dialog opened is
    // not started when it closes.
    musicHeld_ = true;
  }
  audio->pauseAllEffects();
}

void HostDialogs::releaseSound() {
  engine::Audio* audio = engine::services().audio;
  if (!audio) return;
  if (musicHeld_) audio->resumeBackgroundMusic();
  musicHeld_ = false;
  audio->resumeAllEffects();
}

void HostDialogs::step(double dt) {
  now_ += dt;
  if (const int mail = mailbox_->exchange(-1); mail >= 0) tell(Message(mail));
  if (typedLeft_ > 0 && (typedLeft_ -= dt) <= 0 && pressed_ < 0)
    for (const Button& b : buttons_) b.node->setScale(scale_);
  // Coming back from the background resumes the music; under a dialog it waits.
  engine::Audio* audio = engine::services().audio;
  if (holdsGame() && audio && audio->musicState() == engine::Audio::MusicState::Playing) {
    audio->pauseBackgroundMusic();
    musicHeld_ = true;
  }
  flashLeft_ = std::max(0.0, flashLeft_ - dt);
  if (messageLeft_ > 0) {
    messageLeft_ -= dt;
    if (messageLeft_ <= 0) tell(Message::None);
  }
  if (note_ && !note_->children().empty()) {
    const double fade = std::clamp(messageLeft_ / kMessageFade, 0.0, 1.0);
    note_->children().front()->setOpacity(uint8_t(std::lround(255 * fade)));
  }
}

void HostDialogs::draw(engine::Renderer& renderer) {
  // Painted from back to front: flash, message, veil, panel. An open dialog thus dims the flash
  // and the message together with the game. Halfway through its time the flash has alpha 0.425.
  drawWhite(renderer, kFlashStrength * float(flashLeft_ / kFlashSeconds));
  if (note_) {
    renderer.prepare(*note_, true);
    note_->visit(renderer, engine::Transform{});
  }
  if (!panel_) return;
  renderer.drawVeil(kDim);
  renderer.prepare(*panel_, true);
  panel_->visit(renderer, engine::Transform{});
}

}  // namespace platform
