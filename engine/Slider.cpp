/*
 * Turns finger positions into a number within a range and draws that number as a thumb and a
 * partly filled bar. The listener registered in create() feeds touchBegan, touchMoved and
 * touchEnded, with dragging_ linking the three. A touch passes through valueAt to setValue, which
 * stores and calls back; thumbCentre goes the other way, from value to position, for both hit
 * testing and drawing.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Renderer.h"

namespace engine {

std::unique_ptr<Slider> Slider::create(const std::string& track, const std::string& progress,
                                       const std::string& thumb) {
  auto slider = std::make_unique<Slider>();
  Slider* s = slider.get();
  TextureCache& cache = TextureCache::shared();
  s->track_ = cache.get(track);
  s->progress_ = cache.get(progress);
  s->thumb_ = cache.get(thumb);
  if (s->track_) s->setContentSize(s->track_->size());
  if (Director* d = Director::current()) {
    TouchListener listener;
    // The bare pointer outlives this function's unique_ptr variable: moving ownership to the
    // caller leaves the slider at the same address.
    listener.began = [s](const Touch& t) { return s->touchBegan(t); };
    listener.moved = [s](const Touch& t) { s->touchMoved(t); };
    listener.ended = [s](const Touch& t) { s->touchEnded(t); };
    listener.swallow = true;
    d->input().addTouchListener(s, std::move(listener));
  }
  return slider;
}

void Slider::setMinimumValue(float v) {
  minimum_ = allowedMinimum_ = v;
  // Pushing the other end along keeps the range in order, as std::clamp requires: with 0 to 1, a
  // new minimum of 5 gives 5 to 5 and a value of 5.
  if (maximum_ < v) maximum_ = allowedMaximum_ = v;
  value_ = std::clamp(value_, minimum_, maximum_);
}

void Slider::setMaximumValue(float v) {
  maximum_ = allowedMaximum_ = v;
  if (minimum_ > v) minimum_ = allowedMinimum_ = v;
  value_ = std::clamp(value_, minimum_, maximum_);
}

void Slider::setValue(float v) {
  value_ = std::clamp(v, minimum_, maximum_);
  if (onValueChanged_) onValueChanged_(*this);
}

Vec2 Slider::thumbCentre() const {
  const Size size = contentSize();
  const float span = maximum_ - minimum_;
  const float f = span > 0 ? (value_ - minimum_) / span : 0;
  return {size.width * f, size.height / 2};
}

Rect Slider::thumbRect() const {
  const Size t = thumb_ ? thumb_->size() : Size{};
  const Vec2 c = thumbCentre();
  return {{c.x - t.width / 2, c.y - t.height / 2}, t};
}

bool Slider::shownOnScreen() const {
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

// The value under a touch: the touch taken into the slider's own space and
// its x along the track, kept within the allowed range.
float Slider::valueAt(Vec2 world) const {
  const Vec2 local = toNodeSpace(world);
  const float width = contentSize().width;
  const float f = width > 0 ? std::clamp(local.x / width, 0.0f, 1.0f) : 0;
  const float v = minimum_ + f * (maximum_ - minimum_);
  // With a range of 0 to 100 and 20 to 60 allowed, a touch at nine tenths gives 90, then 60. The
  // outer clamp holds when the allowed range reaches past the range.
  return std::clamp(std::clamp(v, allowedMinimum_, allowedMaximum_), minimum_, maximum_);
}

bool Slider::touchBegan(const Touch& touch) {
  if (!enabled_ || !shownOnScreen()) return false;
  const Vec2 local = toNodeSpace(touch.location);
  const Rect track{{0, 0}, contentSize()};
  // At either end of the range half the thumb hangs outside the track, so its rectangle counts
  // too.
  if (!track.contains(local) && !thumbRect().contains(local)) return false;
  dragging_ = true;
  // A press jumps the value to the finger; dragging_ must already be set or touchMoved would
  // return early.
  touchMoved(touch);
  return true;
}

void Slider::touchMoved(const Touch& touch) {
  if (!dragging_) return;
  const float v = valueAt(touch.location);
  // setValue calls back even for an equal value, so a finger that changes nothing is filtered out
  // here.
  if (v != value_) setValue(v);
}

void Slider::touchEnded(const Touch& touch) {
  touchMoved(touch);
  dragging_ = false;
}

namespace {

// Draws the picture's left `uMax` part over a rectangle of the slider's space.
void drawPicture(Renderer& renderer, Texture* texture, const Transform& toWorld, const Rect& r, float uMax,
                 uint8_t opacity, Color3 tint) {
  if (!texture || r.size.width <= 0 || r.size.height <= 0) return;
  const Vec2 bl = toWorld.apply(r.origin), br = toWorld.apply(Vec2{r.maxX(), r.minY()}),
             tl = toWorld.apply(Vec2{r.minX(), r.maxY()}), tr = toWorld.apply(Vec2{r.maxX(), r.maxY()});
  // Scales the tint by opacity for the default blend, which adds source colours unscaled. Adding
  // 127 rounds to nearest: 200 at opacity 128 gives 100.
  const auto premultiplied = [opacity](uint8_t c) { return uint8_t((c * opacity + 127) / 255); };
  const uint8_t R = premultiplied(tint.r), G = premultiplied(tint.g), B = premultiplied(tint.b), A = opacity;
  // Bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top row.
  const QuadVertex quad[4] = {{bl.x, bl.y, 0, 1, R, G, B, A},
                              {br.x, br.y, uMax, 1, R, G, B, A},
                              {tl.x, tl.y, 0, 0, R, G, B, A},
                              {tr.x, tr.y, uMax, 0, R, G, B, A}};
  renderer.drawQuad(texture, quad, BlendFunc{}, ColorMask{}, nullptr);
}

}  // namespace

void Slider::draw(Renderer& renderer, const Transform& toWorld) {
  const uint8_t opacity = displayedOpacity();
  const Color3 tint = color();
  const Size size = contentSize();
  if (track_) drawPicture(renderer, track_.get(), toWorld, {{0, 0}, size}, 1, opacity, tint);
  if (progress_) {
    const Size p = progress_->size();
    // The bar is cropped, not squeezed: a thumb at 100 on a 180 wide picture draws its left 100
    // units with uMax 100/180. Past 180 the whole picture shows.
    const float filled = std::min(thumbCentre().x, p.width);
    if (p.width > 0)
      drawPicture(renderer, progress_.get(), toWorld, {{0, (size.height - p.height) / 2}, {filled, p.height}},
                  filled / p.width, opacity, tint);
  }
  if (thumb_) drawPicture(renderer, thumb_.get(), toWorld, thumbRect(), 1, opacity, tint);
}

}  // namespace engine
