// The hue slider control: its value and callback, dragging within the
// allowed range, standing upright (turned 90 degrees and scaled per axis),
// and its own touch listener beside the screen's.
#include <stb_image.h>
#include <stb_image_write.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Slider.h"
#include "platform/Harness.h"

namespace fs = std::filesystem;
using engine::Slider;
using engine::Vec2;

namespace {

// Slider pictures in a fresh directory: a 200 x 20 track, a progress bar
// of the same size and a 30 x 40 thumb, each of its own colour.
class SliderPictures {
 public:
  SliderPictures() {
    std::string pattern = (fs::temp_directory_path() / "bloom_slider_XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    write("track.png", 200, 20, {60, 60, 60});
    write("progress.png", 200, 20, {250, 0, 0});
    write("thumb.png", 30, 40, {0, 0, 250});
  }
  ~SliderPictures() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string file(const std::string& name) const { return dir_ + "/" + name; }

  // The hue slider's range: 0 to 6.8, dragging within 0.2 to 6.5, value 0.2.
  std::unique_ptr<Slider> hueSlider() const {
    auto s = Slider::create(file("track.png"), file("progress.png"), file("thumb.png"));
    s->setMinimumValue(0);
    s->setMaximumValue(6.8f);
    s->setMinimumAllowedValue(0.2f);
    s->setMaximumAllowedValue(6.5f);
    s->setValue(0.2f);
    return s;
  }

 private:
  void write(const std::string& name, int w, int h, std::vector<uint8_t> rgb) const {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {rgb[0], rgb[1], rgb[2], 255});
    stbi_write_png(file(name).c_str(), w, h, 4, px.data(), w * 4);
  }
  std::string dir_;
};

// A screen like the levels': a layer with its own swallowing listener
// that records the touches it gets, and the slider inside it.
struct SliderScreen {
  platform::Harness h;
  engine::Layer* layer = nullptr;
  Slider* slider = nullptr;
  std::vector<float> changes;
  int layerTouches = 0;

  explicit SliderScreen(const SliderPictures& pictures) {
    auto scene = engine::Scene::create();
    layer = scene->addChild(engine::Layer::create());
    engine::TouchListener listener;
    listener.began = [this](const engine::Touch&) { return ++layerTouches, true; };
    listener.swallow = true;
    h.director().input().addTouchListener(layer, listener);
    slider = layer->addChild(pictures.hueSlider(), 40);
    slider->setAnchor({0.5f, 1.0f});
    slider->setOnValueChanged([this](Slider& s) { changes.push_back(s.value()); });
    h.run(std::move(scene));
  }
  // Touches are given to the harness in design units; these take world points.
  Vec2 design(Vec2 world) const { return {world.x / h.sx(), world.y / h.sy()}; }
  void down(Vec2 w) { h.down(design(w).x, design(w).y); }
  void move(Vec2 w) { h.move(design(w).x, design(w).y); }
  void up(Vec2 w) { h.up(design(w).x, design(w).y); }
  void drag(Vec2 from, Vec2 to) {
    down(from);
    for (int i = 1; i <= 4; ++i) move(from + (to - from) * (float(i) / 4));
    up(to);
  }
};

}  // namespace

struct SetCase {
  float set;
  float expected;
};

TEST(Slider, SetValueClampsToTheRangeAndCallsBackAtOnce) {
  SliderPictures pictures;
  platform::Harness h;
  auto slider = pictures.hueSlider();
  std::vector<float> seen;
  slider->setOnValueChanged([&](Slider& s) { seen.push_back(s.value()); });
  // The allowed range limits drags only: 0.1 and 6.7 stand as set.
  const SetCase cases[] = {{3, 3}, {-1, 0}, {7.5f, 6.8f}, {0.1f, 0.1f}, {6.7f, 6.7f}, {6.7f, 6.7f}};
  for (const SetCase& c : cases) {
    const size_t before = seen.size();
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
    ASSERT_EQ(seen.size(), before + 1) << "set " << c.set;
    EXPECT_FLOAT_EQ(seen.back(), c.expected);
  }
}

TEST(Slider, DragStaysWithinTheAllowedRange) {
  SliderPictures pictures;
  SliderScreen screen(pictures);
  Slider* s = screen.slider;
  s->setPosition(300, 500);  // track from x 200 to 400, y 480 to 500
  screen.drag({200 + 200 * 0.2f / 6.8f, 490}, {100, 490});
  EXPECT_FLOAT_EQ(s->value(), 0.2f);
  screen.drag({210, 490}, {500, 490});
  EXPECT_FLOAT_EQ(s->value(), 6.5f);
  screen.drag({390, 490}, {300, 490});
  EXPECT_NEAR(s->value(), 3.4f, 1e-3f);
  EXPECT_FALSE(screen.changes.empty());
  EXPECT_FLOAT_EQ(screen.changes.back(), s->value());
  EXPECT_FALSE(s->isDragging());
  EXPECT_EQ(screen.layerTouches, 0);
}

TEST(Slider, UprightAndScaledItFollowsTheFingerUpAndDown) {
  SliderPictures pictures;
  SliderScreen screen(pictures);
  Slider* s = screen.slider;
  // Turned a quarter clockwise, 1.5 times longer and half as thick: the
  // track's left end is on top, 150 units above the anchor, its right end
  // 150 below, and its middle line runs 5 units left of the anchor.
  s->setRotation(90);
  s->setScale(1.5f, 0.5f);
  s->setPosition(300, 500);
  const float x = 295, top = 650;
  struct Step {
    float y, value;
  };
  const Step steps[] = {{500, 3.4f}, {425, 5.1f}, {575, 1.7f}, {300, 6.5f}, {700, 0.2f}};
  screen.down({x, top});
  for (const Step& step : steps) {
    screen.move({x, step.y});
    EXPECT_NEAR(s->value(), step.value, 1e-3f) << "finger at y " << step.y;
  }
  // Across the track changes nothing.
  screen.move({x + 3, 500});
  EXPECT_NEAR(s->value(), 3.4f, 1e-3f);
  screen.up({x + 3, 500});
  EXPECT_EQ(screen.layerTouches, 0);
}

TEST(Slider, KeepsItsListenerWhileTheScreensListenersArePaused) {
  SliderPictures pictures;
  SliderScreen screen(pictures);
  screen.slider->setPosition(300, 500);
  screen.h.director().input().pause(screen.layer);
  screen.drag({205, 490}, {300, 490});
  EXPECT_NEAR(screen.slider->value(), 3.4f, 1e-3f);
  screen.h.director().input().resume(screen.layer);
  screen.drag({300, 490}, {400, 490});
  EXPECT_FLOAT_EQ(screen.slider->value(), 6.5f);
  EXPECT_EQ(screen.layerTouches, 0);
}

struct MissCase {
  const char* name;
  std::function<void(Slider&)> setup;
  Vec2 touch;
};

TEST(Slider, TouchesOffTheSliderGoToTheScreen) {
  // clang-format off
  const MissCase cases[] = {
      {"beside the track", [](Slider&) {}, {300, 530}},
      {"past the track's end", [](Slider&) {}, {430, 490}},
      {"hidden slider", [](Slider& s) { s.setVisible(false); }, {300, 490}},
      {"parked slider", [](Slider& s) { s.setPosition(5000, 5000); }, {300, 490}},
      {"disabled slider", [](Slider& s) { s.setEnabled(false); }, {300, 490}},
  };
  // clang-format on
  SliderPictures pictures;
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    SliderScreen screen(pictures);
    screen.slider->setPosition(300, 500);
    c.setup(*screen.slider);
    screen.drag(c.touch, c.touch + Vec2{60, 0});
    EXPECT_EQ(screen.layerTouches, 1);
    EXPECT_FLOAT_EQ(screen.slider->value(), 0.2f);
    EXPECT_TRUE(screen.changes.empty());
  }
}

TEST(SliderPixels, ProgressFillsTheTrackUpToTheThumb) {
  SliderPictures pictures;
  platform::HarnessOptions options;
  options.graphics = true;
  options.shotsDir = fs::temp_directory_path().string();
  platform::Harness h(options);
  if (!h.renderer()) GTEST_SKIP() << "no drawing surface";
  auto scene = engine::Scene::create();
  Slider* s = scene->addChild(pictures.hueSlider());
  s->setAnchor({0, 0});
  s->setPosition(100, 500);
  s->setValue(3.4f);
  h.run(std::move(scene));
  h.frame();
  const std::string name = "bloom_slider_progress";
  ASSERT_TRUE(h.shot(name));
  const std::string path = (fs::temp_directory_path() / (name + ".png")).string();
  int w = 0, ht = 0, n = 0;
  unsigned char* px = stbi_load(path.c_str(), &w, &ht, &n, 3);
  ASSERT_TRUE(px);
  auto at = [&](int x, int y) { return px + (size_t(y) * size_t(w) + size_t(x)) * 3; };
  const int row = 1024 - 505;
  EXPECT_GT(at(130, row)[0], 200);  // filled: progress red
  EXPECT_LT(at(270, row)[0], 100);  // beyond the thumb: the grey track
  EXPECT_GT(at(200, row)[2], 200);  // the thumb in the middle
  stbi_image_free(px);
  fs::remove(path);
}
