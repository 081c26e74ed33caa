// The grown-ups' language: chosen from the system as gettext chooses a
// catalogue, and every text a parent reads (the gate, "Leave Bloom?", the
// photo's messages) drawn inside its panel in every language of the
// catalogue, at both shapes of screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/HostDialogs.h"
#include "platform/Language.h"

namespace {

namespace fs = std::filesystem;
using Message = platform::HostDialogs::Message;

// ---------------------------------------------------------------- the choice

TEST(Language, TheSystemsLanguageIsChosenAsGettextChoosesIt) {
  const std::vector<std::string> have = {"en", "de", "es", "fr", "it", "pt_BR"};
  const struct {
    std::map<std::string, std::string> env;
    const char* chosen;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "en"},  // gettext tries pt_PT, then pt: neither is there
      {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
      {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it"},
      {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LC_ALL", "de_AT.UTF-8"}}, "de"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:fr:de"}}, "fr"},  // the first of the list the game has
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}, "en"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "es"}}, "en"},  // under the C locale LANGUAGE counts for nothing
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "en"},
      {{{"LANG", "nl_NL.UTF-8"}}, "en"},
      {{{"LANG", "x$1;rm"}}, "en"},
  };
  for (const auto& c : cases) {
    auto env = [&c](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    auto has = [&have](const std::string& code) { return std::find(have.begin(), have.end(), code) != have.end(); };
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(platform::systemLanguage(env, has), c.chosen) << shown;
  }
  EXPECT_EQ(platform::catalogueCode("pt-br"), "pt_BR");
  EXPECT_EQ(platform::catalogueCode("de_DE.UTF-8"), "de_DE");
  EXPECT_EQ(platform::catalogueCode("../es"), "");
}

TEST(Language, TheGameHasEveryLanguageOfTheCatalogue) {
  std::vector<std::string> catalogue = {"en"};
  for (const auto& f : fs::directory_iterator(fs::path(BLOOM_SOURCE_DIR) / "po"))
    if (f.path().extension() == ".po") catalogue.push_back(f.path().stem().string());
  std::sort(catalogue.begin() + 1, catalogue.end());
  EXPECT_EQ(platform::languagesIn(BLOOM_ASSET_DIR), catalogue);
  EXPECT_GE(catalogue.size(), 6u);
}

// ---------------------------------------------------------------- the fit

// The panel each text must lie in, from where a picture of the dialog sits
// (boxes in the visible area's units, which are the window's pixels here).
struct Panel {
  engine::Rect box;
  // how far in from the panel's edges its words must stay, in picture pixels
  float left, right, top, bottom;
};

bool isText(const std::string& picture) {
  for (const char* stem : {"_title.", "_ask.", "_text.", "host_word_", "host_yes.", "host_no.", "host_msg_"})
    if (picture.find(stem) != std::string::npos) return true;
  return false;
}

// The room a text has: the stitched inside of a card, the ribbon between its
// notches, a button's pill, a message pill beside its icon.
Panel roomFor(const std::string& text, const std::vector<platform::HostDialogs::Shown>& shown, float scale) {
  const engine::Rect card = shown.front().box;
  if (text.find("host_msg_") == 0) return {card, 116, 14, 12, 12};
  if (text.find("host_yes.") == 0 || text.find("host_no.") == 0) {
    for (const auto& s : shown)
      if (s.picture == text) return {s.box, 14, 14, 10, 14};
  }
  if (text.find("_title.") != std::string::npos) {
    engine::Rect ribbon = card;
    ribbon.size.height = 86 * scale;
    ribbon.origin.y = card.maxY() - ribbon.size.height;
    return {ribbon, 44, 44, 6, 0};
  }
  return {card, 28, 28, 88, 28};
}

class LanguagePixels : public ::testing::TestWithParam<std::array<int, 2>> {
 public:
  LanguagePixels() : h(options()) {}
  static platform::HarnessOptions options() {
    platform::HarnessOptions o = testing_support::withGraphics();
    o.width = GetParam()[0];
    o.height = GetParam()[1];
    return o;
  }
  void SetUp() override {
    h.run(engine::Scene::create());
    dialogs = &platform::useDrawnHost(h);
    h.wait(0.1);
  }
  void TearDown() override { platform::setLanguage("en"); }

  // The frame as drawn, its rows from the top.
  engine::Image frame() {
    h.director().drawFrame(*h.renderer());
    return engine::readFramebuffer(GetParam()[0], GetParam()[1]);
  }
  // Whether a pixel is of the words' plum (their fill, not their white outline).
  static bool plum(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return std::abs(p[0] - 0x5B) + std::abs(p[1] - 0x2A) + std::abs(p[2] - 0x4E) < 30;
  }
  // Checks every text on show: drawn, and all of it inside its room. Returns
  // the boxes of the words' ink (left to right), for the gaps between them.
  std::vector<engine::Rect> checkTexts(const std::string& what) {
    const engine::Image image = frame();
    const auto shown = dialogs->onShow();
    EXPECT_FALSE(shown.empty()) << what;
    if (shown.empty()) return {};
    const float scale = dialogs->onShow().front().box.size.width / 640.0f;
    std::vector<engine::Rect> words;
    for (const auto& s : shown) {
      if (!isText(s.picture)) continue;
      const bool message = s.picture.find("host_msg_") == 0;
      const float k = message ? shown.front().box.size.width / 620.0f : scale;
      const Panel room = roomFor(s.picture, shown, k);
      const float inL = room.box.minX() + room.left * k, inR = room.box.maxX() - room.right * k;
      const float inB = room.box.minY() + room.bottom * k, inT = room.box.maxY() - room.top * k;
      int ink = 0, outside = 0;
      float x0 = 1e9f, x1 = -1e9f;
      for (int y = std::max(0, int(image.height - s.box.maxY()));
           y < std::min(image.height, int(image.height - s.box.minY())); ++y)
        for (int x = std::max(0, int(s.box.minX())); x < std::min(image.width, int(s.box.maxX())); ++x) {
          if (!plum(image, x, y)) continue;
          const float px = x + 0.5f, py = image.height - y - 0.5f;
          // the message's icon, a pictogram at the pill's left, is no text
          if (message && px < room.box.minX() + 108 * k) continue;
          // nor is the pill's own outline (a stadium 608 x 120, 6 pixels in)
          const float u = (px - room.box.minX()) / k, v = (room.box.maxY() - py) / k;
          if (message && std::hypot(u - std::clamp(u, 66.0f, 554.0f), v - 68) > 50) continue;
          ++ink;
          if (px < inL || px > inR || py < inB || py > inT) ++outside;
          x0 = std::min(x0, px), x1 = std::max(x1, px);
        }
      EXPECT_GT(ink, 40) << what << ": " << s.picture << " shows no words";
      EXPECT_EQ(outside, 0) << what << ": " << s.picture << " runs out of its panel";
      if (s.picture.find("host_word_") == 0) words.push_back({{x0, s.box.minY()}, {x1 - x0, s.box.size.height}});
    }
    return words;
  }

  platform::Harness h;
  platform::HostDialogs* dialogs = nullptr;
};

TEST_P(LanguagePixels, EveryTextLiesInsideItsPanelInEveryLanguage) {
  const std::string shape = std::to_string(GetParam()[0]) + "x" + std::to_string(GetParam()[1]);
  const fs::path shots = fs::path(BLOOM_BINARY_DIR) / "shots" / "languages";
  fs::create_directories(shots);
  const Message messages[] = {Message::SavedToPictures, Message::Downloaded, Message::NotSaved, Message::PhotoOpened,
                              Message::GateShut};
  for (const std::string& lang : platform::languagesIn(BLOOM_ASSET_DIR)) {
    platform::setLanguage(lang);
    const std::string at = lang + " " + shape;
    testing_support::LogCapture log;
    dialogs->askGrownUp([] {});
    const auto words = checkTexts(at + " gate");
    ASSERT_EQ(words.size(), 3u) << at;
    // one line of words, evenly spaced (the gaps between their letters alike)
    const float gap1 = words[1].minX() - words[0].maxX(), gap2 = words[2].minX() - words[1].maxX();
    EXPECT_NEAR(gap1, gap2, 6 * words[0].size.height / 76) << at;
    EXPECT_TRUE(h.shot((shots / ("gate-" + lang + "-" + shape)).string()));
    h.back();
    dialogs->askToLeave([] {});
    checkTexts(at + " Leave Bloom?");
    EXPECT_TRUE(h.shot((shots / ("leave-" + lang + "-" + shape)).string()));
    h.back();
    for (Message m : messages) {
      dialogs->tell(m);
      checkTexts(at + " " + platform::HostDialogs::text(m));
      EXPECT_TRUE(h.shot((shots / ("message-" + std::to_string(int(m)) + "-" + lang + "-" + shape)).string()));
    }
    dialogs->tell(Message::None);
    EXPECT_TRUE(log.lines.empty()) << at << ": " << log.lines.front();
  }
}

INSTANTIATE_TEST_SUITE_P(BothShapes, LanguagePixels,
                         ::testing::Values(std::array<int, 2>{576, 1024}, std::array<int, 2>{768, 1024}));

}  // namespace
