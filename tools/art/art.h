// The picture generator's common ground: the catalogue every family adds its
// pictures to, the palette, the three girls' looks and the drawing helpers
// (outlined gradient shapes, glossy buttons, outlined text).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geometry.h"
#include "texts.h"

namespace art {

// ---------------------------------------------------------------- colour
struct Rgb {
  double r, g, b;
};
constexpr Rgb hex(uint32_t v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }
Rgb shade(Rgb c, double f);       // multiply brightness (0.6 gives the outline tone)
Rgb mix(Rgb a, Rgb b, double t);  // a..b
Rgb lighten(Rgb c, double t);     // towards white

namespace pal {
inline constexpr Rgb kPink = hex(0xF7A8C4), kRose = hex(0xE86A9A), kLavender = hex(0xC9B6F2), kMint = hex(0xA8E6CF),
                     kPeach = hex(0xFFD3B6), kCream = hex(0xFFF5E1), kSky = hex(0xBDE0FE), kGold = hex(0xF2C14E),
                     kPlum = hex(0x5B2A4E), kWhite = hex(0xFFFFFF);
}

// ---------------------------------------------------------------- girls
enum class HairStyle { LongWaves, TopBun, Curls };
struct GirlLook {
  Rgb skin;
  Rgb hair;  // her own hair (title and selection pictures)
  HairStyle style;
  Rgb dress;  // day dress of the selection picture
  Rgb iris;
  bool freckles, winged_eyes, beauty_spot;
};
const GirlLook& girl(int n);  // 1..3
// The spa levels show one hair for all girls.
inline constexpr Rgb kSpaHair = hex(0x9A5F3C);
inline constexpr Rgb kDefaultIris = hex(0x8A5530);
inline constexpr Rgb kLashes = hex(0x3A1E2E);

// ---------------------------------------------------------------- catalogue
struct Picture {
  std::string name;  // file name in the asset directory
  int w, h;
  std::string family;  // contact sheet it appears on
  std::string source;  // screen source that names it, "-" for engine/demo
  std::function<void(cairo_t*)> draw;
};

class Catalog {
 public:
  void add(std::string name, int w, int h, std::function<void(cairo_t*)> draw);
  // Family and screen of the pictures added next.
  void section(std::string family, std::string source) {
    family_ = std::move(family);
    source_ = std::move(source);
  }
  void screen(std::string source) { source_ = std::move(source); }
  const std::vector<Picture>& pictures() const { return list_; }

 private:
  std::vector<Picture> list_;
  std::string family_ = "misc", source_ = "-";
};

// One function per family; each adds its pictures (the dress-up's are in
// dressup.h, the makeup's in makeup_draw.h).
void add_face_pictures(Catalog&);
void add_figure_pictures(Catalog&);
void add_hair_pictures(Catalog&);
void add_spa_tool_pictures(Catalog&);
void add_blemish_pictures(Catalog&);
void add_interface_pictures(Catalog&);
void add_background_pictures(Catalog&);
void add_paint_pictures(Catalog&);
// The dialogs' pictures of text, one set per language.
void add_host_dialog_pictures(Catalog&, const std::vector<Language>&);
// Texts that did not fit their places while the pictures were drawn.
std::vector<std::string> text_problems();
void add_app_icon_pictures(Catalog&);  // the game's icon for the hosts

std::string fmt(const char* pattern, int n);  // "spa_char_%d.png" -> "spa_char_2.png"

// ---------------------------------------------------------------- drawing
// Draw in design units for a picture of w x h whose centre stands at `at`:
// afterwards (x, y) of the 768 x 1024 space, y up, lands on the right pixel.
void design_space(cairo_t* cr, double w, double h, geo::Pt at);
inline void design_space(cairo_t* cr, const geo::Layer& l) { design_space(cr, l.w, l.h, l.at); }

void set(cairo_t* cr, Rgb c, double a = 1.0);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void star_path(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn = 0);

// Fill the current path with a two-stop vertical gradient (light on top in
// picture space) and stroke it with the fill's outline tone. The path is
// consumed. `light` is how much lighter the top is than `c`.
void fill_outlined(cairo_t* cr, Rgb c, double line = 3.0, double light = 0.25);
// Same with explicit colours.
void fill_gradient(cairo_t* cr, Rgb top, Rgb bottom, Rgb outline, double line);
// Radial soft spot, fading to transparent at its edge.
void soft_spot(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a);
// One gloss highlight: a white ellipse fading downwards.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.55);

// A glossy round button of diameter d centred in the picture; the caller
// draws the pictogram afterwards (see pictogram_style).
void glossy_round(cairo_t* cr, double cx, double cy, double d, Rgb base);
void glossy_pill(cairo_t* cr, double x, double y, double w, double h, Rgb base);
// Pictogram look on buttons: white fill with a plum outline.
void pictogram_fill(cairo_t* cr, double line = 3.0);
// Strokes the current path in colour c, `width` wide, over an edge of colour
// `edge`, `edge_width` wide. The path is consumed.
void edged_stroke(cairo_t* cr, Rgb edge, double edge_width, Rgb c, double width);
// Strokes the current path dashed, like the stitched edge of a card.
void stitched_edge(cairo_t* cr, Rgb c, double line = 3.0);
// A ribbon banner from left to right and top to bottom (picture pixels) with
// notched ends, filled with `c` and outlined.
void ribbon_banner(cairo_t* cr, double left, double right, double top, double bottom, double notch, Rgb c);

// Text in the game's font, centred on (cx, cy) in picture pixels, plum with a
// white outline. `size` is the font's pixel size.
void outlined_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill = pal::kPlum,
                   Rgb outline = pal::kWhite, double outline_w = 0);
void plain_text(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb c);

// A cucumber slice seen from the top (eye slices and desk slices).
void cucumber_slice(cairo_t* cr, double cx, double cy, double r, double turn);

// Deterministic pseudo-random numbers for scattered details (bubbles, smudges).
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  double next() {  // 0..1
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xffffff) / double(0x1000000);
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t s_;
};

}  // namespace art
