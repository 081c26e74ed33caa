#include "Paint_Scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "GameState.h"
#include "GirlLayers.h"
#include "PictureNames.h"
#include "catalogue/MakeUp.h"
#include "catalogue/Paint.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Shader.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

using enum Paint_Scene::Layer;

// ---------------------------------------------------------------- the girl

// The girl as the makeup level left her, in the order the layers are added
// (Paint_Scene::Layer): picture, design point, z, what it is, how it starts,
// its number, and whether it recolours and with which hue. The background,
// the girl and the blush lie at z 0 under the paint; the mask goes to z 2 at
// the first stroke, the canvas it is read through lies at z 3; everything
// from z 4 up stays in front of the paint. The hair is a hue picture left as
// drawn.
using F = Feature;
using S = LayerStart;
using N = LayerNumber;
constexpr Vec2 kFace{catalogue::makeup::kFace.x, catalogue::makeup::kFace.y};  // the visible area's centre too
constexpr Vec2 kEyeLine{catalogue::makeup::kEyeLine.x, catalogue::makeup::kEyeLine.y};
// clang-format off
constexpr GirlLayer kGirlLayers[kLayerCount] = {
    /* kBackground   */ {"makeup_bg.png", kFace, 0, F::Backdrop},
    /* kEyeWhites    */ {"eye_white.png", kFace, 5, F::EyeWhites},
    /* kGirl         */ {"spa_char_%d.png", kFace, 0, F::Body},
    /* kBlush        */ {"makeup_blush_%d.png", kFace, 0, F::Blush, S::Shown, N::Handed, &BRIDGE_BLUZER,
                         true, &DrawmaskGlagColor},
    /* kEyes         */ {"makeup_eyes_%d.png", kEyeLine, 8, F::Eyes, S::Shown, N::Handed, &BRIDGE_EYES,
                         true, &hatFlagColor},
    /* kClosedLids   */ {"spa_close_%d.png", kFace, 4, F::ClosedEyes, S::Hidden},
    /* kLips         */ {"makeup_lips_%d.png", kFace, 8, F::Lips, S::Shown, N::Handed, &BRIDGE_LIPS,
                         true, &bracelateColorFlag},
    /* kEyeOutline   */ {"spa_eyes.png", kFace, 5, F::EyeOutline},
    /* kClosedLashes */ {"makeup_close_eyelash_%d.png", kEyeLine, 5, F::ClosedLashes, S::Hidden, N::Handed,
                         &BRIDGE_EYELASH},
    /* kLashes       */ {"makeup_eyelash_%d.png", kEyeLine, 5, F::Lashes, S::Shown, N::Handed, &BRIDGE_EYELASH},
    /* kEyebrows     */ {"makeup_eyebrow_%d.png", kFace, 8, F::Brows, S::Shown, N::Handed, &BRIDGE_EYEBROW},
    /* kEyeShadow    */ {"makeup_eye_shadow_%d.png", kEyeLine, 4, F::EyeShadow, S::Shown, N::Handed, &BRIDGE_EYESHADOW,
                         true, &TiaraFlagColor},
    /* kNecklace     */ {"makeup_necklace_%d.png", kFace, 9, F::Jewellery, S::Shown, N::Handed, &BRIDGE_NECKLACE},
    /* kHair         */ {"makeup_hair_%d.png", kFace, 9, F::Hair, S::Shown, N::Handed, &BRIDGE_HAIR, true},
    /* kEarrings     */ {"makeup_erring_%d.png", kFace, 9, F::Jewellery, S::Shown, N::Handed, &BRIDGE_EARINGS},
};
// clang-format on

// ---------------------------------------------------------------- paint

constexpr const char* kMaskPattern = catalogue::paint::kMask.pattern;
constexpr Placed kMask{"Paint_mask_1.png", {catalogue::paint::kMask.centre.x, catalogue::paint::kMask.centre.y}, 100};
constexpr int kMaskUnderCanvasZ = 2;
constexpr int kCanvasZ = 3;

// The mask shows where the canvas's cover has been worn away: its colour
// times one minus the canvas's alpha at the same point of the world, read
// from the canvas over the mask's box ("u_box": its bottom-left corner and
// size in world units).
constexpr const char* kRevealVertex =
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 u_projection;\n"
    "uniform vec4 u_box;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_canvas;\n"
    "void main() {\n"
    "  gl_Position = u_projection * a_position;\n"
    "  v_texCoord = a_texCoord;\n"
    "  v_color = a_color;\n"
    "  v_canvas = vec2((a_position.x - u_box.x) / u_box.z, 1.0 - (a_position.y - u_box.y) / u_box.w);\n"
    "}\n";
constexpr const char* kRevealFragment =
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_canvas;\n"
    "uniform sampler2D u_texture;\n"
    "uniform sampler2D u_canvas;\n"
    "void main() {\n"
    "  float cover = texture2D(u_canvas, v_canvas).a;\n"
    "  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * (1.0 - cover);\n"
    "}\n";
constexpr const char* kRevealProgram = "paint_reveal_program";

std::shared_ptr<ShaderProgram> revealProgram() {
  ProgramCache& cache = ProgramCache::shared();
  auto program = cache.get(kRevealProgram);
  if (!program) {
    program = ShaderProgram::create(kRevealVertex, kRevealFragment);
    cache.add(kRevealProgram, program);
  }
  return program;
}

// The mask picture, drawn through the canvas. `ready` makes the canvas
// (again, after a lost graphics context) and lays its cover before the mask
// reads it.
class RevealedMask : public Sprite {
 public:
  std::function<bool()> ready;
  void draw(Renderer& renderer, const Transform& toWorld) override {
    if (!ready || !ready()) return;
    Sprite::draw(renderer, toWorld);
  }
};

// The brush tip: it only lowers the canvas's alpha, by its own alpha.
constexpr const char* kStampPicture = "dott_sprite.png";
constexpr Vec2 kStampParked{100000, 100000};  // layer points
constexpr int kStampZ = -1;
constexpr BlendFunc kStampBlend = kBlendErase;
constexpr ColorMask kAlphaOnly{false, false, false, true};
// Where the tip lands from the finger (design units), and how closely a
// fast stroke is filled in: a quarter of the tip's width.
constexpr Vec2 kTipFromFinger{-40, 80};
constexpr float kStampSpacing = 0.25f;

constexpr Placed kToolPanel{"spasection_toolpanel.png", {384, 95}, 10};
constexpr Placed kTray{"paint_tool.png", {350, 70}, 10};
constexpr Placed kPanelBrush{"paint_brush.png", {400, 100}, 10};
constexpr Placed kMovingBrush{"paint_brush.png", {50000, 50000}, 10};
constexpr int kHeldBrushZ = 500;
constexpr const char* kPickUpSound = "button.mp3";
constexpr const char* kBrushSound = "Mask.mp3";

// ---------------------------------------------------------------- desks and popup

// One desk a theme of paints.
constexpr int kDesks = catalogue::paint::kThemes;
constexpr int kMasksPerDesk = catalogue::paint::kPerTheme;
constexpr int kMasks = catalogue::paint::kMasks;
// clang-format off
const Placed kDesksLayout[kDesks] = {
    {"butter_fly_mask_desk.png", {700, 750}, 10},
    {"animal_mask_desk.png", {700, 600}, 10},
    {"flower_mask_desk.png", {700, 450}, 10},
    {"eye_mask_desk.png", {700, 300}, 10},
};
// clang-format on

constexpr Vec2 kPopupParked{50000, 50000};
constexpr Placed kPopupBoard{"Paint_Popup.png", {384, 512}, 40};
constexpr Placed kCloseButton{"Disable_BTN.png", {192, 712}, 40};
constexpr const char* kThumbPattern = catalogue::paint::kThumb.pattern;
constexpr int kThumbZ = 50;
// The popup's three-by-three grid: the close button takes the top-left cell,
// the six thumbnails follow, the last two cells stay empty.
constexpr Vec2 kThumbSlots[kMasksPerDesk] = {{384, 712}, {576, 712}, {192, 512}, {384, 512}, {576, 512}, {192, 312}};
constexpr const char* kPopupOpenSound = "Tiara_Sound.mp3";
constexpr const char* kPopupCloseSound = "Velly_Sound.mp3";

}  // namespace

std::unique_ptr<Paint_Scene> Paint_Scene::create() { return make<Paint_Scene>(); }

std::unique_ptr<Scene> Paint_Scene::createScene() { return sceneOf<Paint_Scene>("Paint_Scene"); }

Paint_Scene::~Paint_Scene() {
  if (services().audio) stopBrushSound();
}

// ---------------------------------------------------------------- building

bool Paint_Scene::buildLevel() {
  buildGirl();
  auto mask = std::make_unique<RevealedMask>();
  mask->initWithFile(kMask.picture);
  mask->setPosition(at(kMask.at));
  mask->setScale(sx_, sy_);
  mask->setVisible(false);
  mask_ = addChild(std::move(mask), kMask.z);
  auto stamp = Sprite::create(kStampPicture);
  stamp->setPosition(kStampParked);
  stamp->setScale(sx_, sy_);
  stamp->setBlendFunc(kStampBlend);
  // The tip shows only in the canvas: on screen it would lie under the
  // background, drawn for nothing.
  stamp->setVisible(false);
  stamp_ = addChild(std::move(stamp), kStampZ);
  buildPaintTools();

  fitCanvas();
  clearTexture();

  after(blink_.style().firstClose, [this](float dt) { Close_Char(dt); });
  return true;
}

// Each layer shows the item the makeup level handed over ("none" is the
// transparent picture 0). A number that no picture exists for leaves an
// empty layer, and the picture cache says so once.
void Paint_Scene::buildGirl() {
  addGirlLayers(*this, kGirlLayers, visible_, layers_);
  blink_ = Blink(BlinkingGirl::Paint, layers_, kGirlLayers);
}

// The tool panel, the desks, the popup (parked), the tray and the brushes.
void Paint_Scene::buildPaintTools() {
  addPicture(kToolPanel);
  for (int d = 0; d < kDesks; ++d) desks_[d] = addPicture(kDesksLayout[d]);
  buildPopup();
  addPicture(kTray);
  panelBrush_ = addPicture(kPanelBrush);
  movingBrush_ = addPicture(kMovingBrush);
}

void Paint_Scene::buildPopup() {
  popup_ = addPicture(kPopupBoard);
  closeButton_ = addPicture(kCloseButton);
  for (int n = 1; n <= kMasks; ++n)
    thumbs_[n - 1] = addPicture({numbered(kThumbPattern, n).c_str(), kPopupParked, kThumbZ});
  parkPopup();
}

// ---------------------------------------------------------------- canvas

// The cover is laid when the canvas is next needed (a stamp, or the mask
// drawn through it): a level left before any stroke never makes the canvas.
void Paint_Scene::clearTexture() {
  TextureCache::shared().removeUnused();
  stamps_.clear();
  coverPending_ = true;
}

bool Paint_Scene::coverCanvas() {
  if (!canvas_->valid()) return false;
  if (coverPending_) {
    coverPending_ = false;
    refill(*canvas_);
  }
  return true;
}

// The canvas covers the mask's box, in whole units of the world, and no
// more: outside it a worn cover shows the same background, girl and blush as
// the cover itself. A mask of another size gets a canvas of its own.
void Paint_Scene::fitCanvas() {
  const Rect box = mask_->boundingBox();
  const Vec2 from{std::floor(box.minX()), std::floor(box.minY())};
  const int width = std::max(1, int(std::ceil(box.maxX()) - from.x));
  const int height = std::max(1, int(std::ceil(box.maxY()) - from.y));
  if (canvas_ && canvas_->origin().x == from.x && canvas_->origin().y == from.y &&
      int(canvas_->contentSize().width) == width && int(canvas_->contentSize().height) == height)
    return;
  const bool replacing = canvas_ != nullptr;
  if (replacing) removeChild(canvas_);
  auto canvas = RenderTarget::create(width, height, Director::current()->view().scale());
  canvas->setOrigin(from);
  canvas->setPosition(from + Vec2{width / 2.0f, height / 2.0f});
  // The canvas is never drawn itself: the mask reads it.
  canvas->setVisible(false);
  canvas->setRefill([this](RenderTarget& c) { refill(c); });
  canvas_ = addChild(std::move(canvas), kCanvasZ);
  auto reveal = ProgramState::create(revealProgram());
  reveal->setUniformVec4("u_box", from.x, from.y, float(width), float(height));
  reveal->setUniformTexture("u_canvas", canvas_->sharedTexture(), 1);
  mask_->setProgramState(std::move(reveal));
  static_cast<RevealedMask*>(mask_)->ready = [this] { return coverCanvas(); };
  if (replacing) coverPending_ = true;
}

// The canvas starts as a whole cover (alpha 1) and every stamp since wears it.
void Paint_Scene::refill(RenderTarget& canvas) {
  canvas.clear(0, 0, 0, 1);
  canvas.begin();
  if (!stamps_.empty()) {
    const Vec2 tip = stamp_->position();
    stamp_->setColorMask(kAlphaOnly);
    stamp_->setVisible(true);
    for (Vec2 p : stamps_) {
      stamp_->setPosition(p);
      canvas.drawNode(*stamp_);
    }
    stamp_->setVisible(false);
    stamp_->setColorMask({});
    stamp_->setPosition(tip);
  }
  canvas.end();
}

void Paint_Scene::drawTexture() { stampAll({stamp_->position()}); }

// One canvas update: the texture cache drops what no node uses, the mask
// goes under the canvas, and every tip is stamped with colour writes held to
// the alpha channel.
void Paint_Scene::stampAll(const std::vector<Vec2>& tips) {
  TextureCache::shared().removeUnused();
  mask_->setZOrder(kMaskUnderCanvasZ);
  coverCanvas();
  canvas_->begin();
  stamp_->setColorMask(kAlphaOnly);
  stamp_->setVisible(true);
  for (Vec2 tip : tips) {
    stamp_->setPosition(tip);
    canvas_->drawNode(*stamp_);
    stamps_.push_back(tip);
  }
  stamp_->setVisible(false);
  stamp_->setColorMask({});
  canvas_->end();
}

// One stamp where the tip is now; in a stroke that stamped on its last move
// as well, the way between is filled at a quarter of the tip's width, so
// that however fast the finger goes the paint is one unbroken line.
void Paint_Scene::stampAt(Vec2 tip) {
  std::vector<Vec2> tips;
  if (strokeStamped_) {
    const float step = std::max(1.0f, stamp_->boundingBox().size.width * kStampSpacing);
    const Vec2 way = tip - lastTip_;
    const int between = int(std::ceil(std::sqrt(way.x * way.x + way.y * way.y) / step)) - 1;
    for (int i = 1; i <= between; ++i) tips.push_back(lastTip_ + way * (float(i) / float(between + 1)));
  }
  if (tips.empty()) {
    stamp_->setPosition(tip);
    drawTexture();
  } else {
    tips.push_back(tip);
    stampAll(tips);
  }
  strokeStamped_ = true;
  lastTip_ = tip;
}

// ---------------------------------------------------------------- touches

void Paint_Scene::levelTouchBegan(Vec2 point) {
  if (!popupClosed_ && screenState_ == kPopupOpen) {
    if (hit(closeButton_, point)) Out_Popup();
    for (int n = 1; n <= kMasks; ++n)
      if (hit(thumbs_[n - 1], point)) chooseMask(n);
    return;
  }
  if (screenState_ != kPainting) return;
  if (maskChosen_ == 1 && hit(panelBrush_, point)) {
    playSound(kPickUpSound);
    movingBrush_->setZOrder(kHeldBrushZ);
    brushHeld_ = 1;
    strokeStamped_ = false;
  }
  for (int d = 0; d < kDesks; ++d) {
    if (!hit(desks_[d], point)) continue;
    deskNumber_ = d + 1;
    Show_Popup();
  }
}

void Paint_Scene::levelTouchMoved(Vec2 point) {
  if (brushHeld_ != 1) return;
  panelBrush_->setVisible(false);
  movingBrush_->setPosition(point);
  stroke(point);
}

// A move with the finger over the mask's box paints; elsewhere the brush
// only follows the finger.
void Paint_Scene::stroke(Vec2 point) {
  if (!hit(mask_, point)) {
    strokeStamped_ = false;
    return;
  }
  COMPLETE_METHOD();
  mask_->setVisible(true);
  BRIDGE_TATOO = maskNumber_;
  stampAt(point + at(kTipFromFinger));
  startBrushSound();
}

void Paint_Scene::levelTouchEnded(Vec2 point) {
  logLine("X==>%f,Y==%f", point.x, point.y);
  strokeStamped_ = false;
  if (brushHeld_ != 1) return;
  movingBrush_->setPosition(at(kMovingBrush.at));
  panelBrush_->setVisible(true);
  brushHeld_ = 0;
  stopBrushSound();
}

void Paint_Scene::startBrushSound() {
  if (MUSIC != 1 || brushSoundPlaying_ == 1) return;
  brushSoundPlaying_ = 1;
  brushSoundId_ = audio().playEffect(kBrushSound, true);
}

void Paint_Scene::stopBrushSound() {
  if (brushSoundPlaying_ != 1) return;
  brushSoundPlaying_ = 0;
  audio().stopEffect(brushSoundId_);
}

// ---------------------------------------------------------------- popup

void Paint_Scene::Show_Popup() {
  playSound(kPopupOpenSound);
  for (MenuButton* b : {homeButton_, soundButton_, restartButton_, settingsButton_}) b->setEnabled(false);
  popupClosed_ = false;
  screenState_ = kPopupOpen;
  popup_->setPosition(at(kPopupBoard.at));
  closeButton_->setPosition(at(kCloseButton.at));
  const int first = (deskNumber_ - 1) * kMasksPerDesk;
  for (int slot = 0; slot < kMasksPerDesk; ++slot) thumbs_[first + slot]->setPosition(at(kThumbSlots[slot]));
}

// The settings button comes alive again. Home, sound and restart stay dead
// while they sit folded behind it (a desk tap has always folded the panel
// before the popup opened); opening the panel wakes them as usual.
void Paint_Scene::Out_Popup() {
  playSound(kPopupCloseSound);
  settingsButton_->setEnabled(true);
  if (!panelClosed())
    for (MenuButton* b : {homeButton_, soundButton_, restartButton_}) b->setEnabled(true);
  popupClosed_ = true;
  screenState_ = kPainting;
  parkPopup();
}

void Paint_Scene::parkPopup() {
  popup_->setPosition(at(kPopupParked));
  closeButton_->setPosition(at(kPopupParked));
  for (Sprite* thumb : thumbs_) thumb->setPosition(at(kPopupParked));
}

// A new mask starts fully covered: the canvas is refilled and nothing of it
// counts as painted until the first stroke reaches it.
void Paint_Scene::chooseMask(int n) {
  BRIDGE_TATOO = 0;
  maskNumber_ = n;
  maskChosen_ = 1;
  clearTexture();
  mask_->setPicture(numbered(kMaskPattern, n));
  fitCanvas();
  Out_Popup();
}

// ---------------------------------------------------------------- blink

void Paint_Scene::Close_Char(float dt) {
  blink_.shut();
  after(blink_.style().shut, [this](float t) { Open_Char(t); });
}

void Paint_Scene::Open_Char(float dt) {
  blink_.open();
  after(blink_.style().open, [this](float t) { Close_Char(t); });
}
