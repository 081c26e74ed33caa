// The 24 face paints, as a child would ask for them at a party: butterflies
// (1-6), animals (7-12: cat, tiger, bunny, panda, fox, puppy), flowers
// (13-18) and eye masks (19-24). Each is drawn in close-up design units on
// the face and clipped to it; the eyes, the nostrils and the lips are cut
// out afterwards, so that they stay clear whatever the paint. The same
// drawing makes the popup thumbnail (the paint on a small face) and the
// full-body twin of the dress-up (the paint carried onto the small face).
//
// The brush paints only while the finger is over the paint's box, and its
// tip lands 80 units above the finger: the strip below the lips is out of
// its reach, so nothing that matters is drawn there.
//
// A new paint is a row of kPaints (in its theme's place, the popup shows six
// a theme) and, where its shape is new, a drawing function in its theme's
// file.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/Paint.h"
#include "dressup.h"
#include "face.h"
#include "families.h"
#include "paint_draw.h"
#include "shapes.h"

namespace art::paint {
using namespace geo;

namespace {

enum class Theme { Butterflies, Animals, Flowers, EyeMasks };

struct PaintRow {
  const char* name;
  Theme theme;
  void (*draw)(cairo_t*);
};

// Paint n is row n - 1; six rows a theme, in the order of the level's desks.
// clang-format off
constexpr PaintRow kPaints[] = {
    {"pink butterfly", Theme::Butterflies, pink_butterfly},
    {"sky butterfly", Theme::Butterflies, sky_butterfly},
    {"monarch", Theme::Butterflies, monarch},
    {"rainbow butterfly", Theme::Butterflies, rainbow_butterfly},
    {"swallowtail", Theme::Butterflies, swallowtail},
    {"flight of butterflies", Theme::Butterflies, flight_of_butterflies},
    {"cat", Theme::Animals, paint_cat},
    {"tiger", Theme::Animals, paint_tiger},
    {"bunny", Theme::Animals, paint_bunny},
    {"panda", Theme::Animals, paint_panda},
    {"fox", Theme::Animals, paint_fox},
    {"puppy", Theme::Animals, paint_puppy},
    {"flower garland", Theme::Flowers, flower_garland},
    {"rose vine", Theme::Flowers, rose_vine},
    {"daisies", Theme::Flowers, daisies},
    {"sunflowers", Theme::Flowers, sunflowers},
    {"cherry branch", Theme::Flowers, cherry_branch},
    {"hibiscus", Theme::Flowers, hibiscus_temple},
    {"masquerade", Theme::EyeMasks, masquerade},
    {"hero mask", Theme::EyeMasks, hero_mask},
    {"cat-eye mask", Theme::EyeMasks, cat_eye_mask},
    {"night sky", Theme::EyeMasks, night_sky_mask},
    {"hearts", Theme::EyeMasks, heart_mask},
    {"rainbow mask", Theme::EyeMasks, rainbow_mask},
};
// clang-format on
static_assert(std::size(kPaints) == std::size_t(catalogue::paint::kMasks));

constexpr bool themes_in_order() {
  for (int n = 1; n <= kMasks; ++n)
    if (int(kPaints[n - 1].theme) != (n - 1) / kPerTheme) return false;
  return true;
}
static_assert(themes_in_order(), "each desk shows six paints of its theme");

const PaintRow& paint_row(int n) { return kPaints[std::clamp(n, 1, kMasks) - 1]; }

}  // namespace

void draw_paint(cairo_t* cr, int n) {
  // Inside the face; every paint keeps its own outline inside its picture
  // and ends in a drawn edge above the strip the brush cannot reach.
  cairo_save(cr);
  face_path(cr);
  cairo_clip(cr);
  paint_row(n).draw(cr);
  cairo_restore(cr);
}

void clear_close_features(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  face::eye_opening(cr, kEyeL, 6);
  face::eye_opening(cr, kEyeR, 6);
  ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 6, kLipsH / 2 + 5);
  ellipse(cr, kNoseTip.x, kNoseTip.y, 17, 11);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {

// The full-body face is smaller and rounder, and its features sit closer
// to its middle: the eyes are nearer each other, the cheeks wider beside
// them, the chin shorter. A plain scaling cannot carry a paint over, so the
// paint is drawn close up and then warped onto the small face: heights go
// from feature line to feature line (chin, lips, nose, eyes, brows, hairline,
// skull top), and across, the distance from the middle, measured as a share
// of the face's own half-width on that line, goes from the close-up's eye
// corners and centres (and lower down, its lip corners and cheeks) to the
// small face's. The features are then cut at the small face's own places.
constexpr double kBodyMid = kBodyCentreX;

// A smooth monotone curve through points with increasing x (Fritsch-Carlson),
// straight beyond its ends.
struct Monotone {
  std::vector<double> x, y, m;
  Monotone(std::vector<std::pair<double, double>> pts) {
    for (auto [a, b] : pts) x.push_back(a), y.push_back(b);
    const size_t n = x.size();
    std::vector<double> d(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) d[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    m.resize(n);
    m[0] = d[0], m[n - 1] = d[n - 2];
    for (size_t i = 1; i + 1 < n; ++i) m[i] = d[i - 1] * d[i] <= 0 ? 0 : 2 / (1 / d[i - 1] + 1 / d[i]);
  }
  double operator()(double t) const {
    const size_t n = x.size();
    if (t <= x[0]) return y[0] + m[0] * (t - x[0]);
    if (t >= x[n - 1]) return y[n - 1] + m[n - 1] * (t - x[n - 1]);
    size_t i = 0;
    while (t > x[i + 1]) ++i;
    const double h = x[i + 1] - x[i], s = (t - x[i]) / h;
    const double h00 = (1 + 2 * s) * (1 - s) * (1 - s), h10 = s * (1 - s) * (1 - s);
    const double h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
    return h00 * y[i] + h10 * h * m[i] + h01 * y[i + 1] + h11 * h * m[i + 1];
  }
};

// A face's left and right edges on every line, read off its outline filled
// at kRes pixels a unit.
struct Edges {
  static constexpr int kRes = 4;
  double y0, mid;
  std::vector<double> left, right;  // distances from the middle, 0 off the face
  Edges(void (*outline)(cairo_t*), double x0, double x1, double y0_, double y1, double mid_) : y0(y0_), mid(mid_) {
    const int w = int((x1 - x0) * kRes), h = int((y1 - y0) * kRes);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* c = cairo_create(s);
    cairo_scale(c, kRes, -kRes);
    cairo_translate(c, -x0, -y1);
    outline(c);
    cairo_fill(c);
    cairo_destroy(c);
    cairo_surface_flush(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    left.assign(size_t(h), 0), right.assign(size_t(h), 0);
    for (int r = 0; r < h; ++r) {
      const size_t i = size_t(h - 1 - r);  // index 0 at y0
      for (int x = 0; x < w; ++x)
        if (px[r * stride + x] >= 128) {
          const double d = x0 + (x + 0.5) / kRes - mid;
          if (d < 0) left[i] = std::max(left[i], -d);
          else right[i] = std::max(right[i], d);
        }
    }
    cairo_surface_destroy(s);
  }
  double half(double y, bool right_side) const {
    const auto& v = right_side ? right : left;
    const double f = (y - y0) * kRes - 0.5;
    if (f < 0 || f > double(v.size() - 1)) return 0;
    const size_t i = size_t(f);
    const double t = f - double(i);
    return i + 1 < v.size() ? v[i] * (1 - t) + v[i + 1] * t : v[i];
  }
};

void close_outline(cairo_t* cr) { face::face_outline(cr); }
void body_outline(cairo_t* cr) { du::head_outline(cr); }

struct BodyWarp {
  Edges close{close_outline, 150, 620, 330, 900, kMid};
  Edges body{body_outline, 250, 490, 750, 980, kBodyMid};
  // small-face height -> close-up height, through the feature lines
  Monotone height{{{kBodyChinY, kChinY},
                   {kBodyLips.y, kLips.y},
                   {du::kNoseTip.y, kNoseTip.y},
                   {kBodyEyeL.y, kEyeL.y},
                   {du::kBrowL.y, kBrowL.y},
                   {du::kHairlineY, kHairlineY},
                   {kBodyHeadTopY, kSkullTopY}}};
  // the close-up paint ends on this share (face_path's inset): it ends on
  // the same share of the small face, close along its edge
  static constexpr double kRim = 0.97;
  Monotone eyes{{{0, 0}, {1, 1}}}, cheeks{{{0, 0}, {1, 1}}};
  BodyWarp() {
    // shares of the half-width: on the eye line its corners and centre, on
    // the cheek line the lip corner and the cheek
    const double cb = body.half(kBodyEyeL.y, false), cc = close.half(kEyeL.y, false);
    const double ew = du::kEyeW * du::kEyeScale / 2, eb = kBodyMid - kBodyEyeL.x, ec = kMid - kEyeL.x;
    eyes = Monotone{{{0, 0},
                     {(eb - ew) / cb, (ec - kEyeW / 2) / cc},
                     {eb / cb, ec / cc},
                     {(eb + ew) / cb, (ec + kEyeW / 2) / cc},
                     {kRim, kRim},
                     {1, 1}}};
    const double kb = body.half(du::kCheekL.y, false), kc = close.half(kCheekL.y, false);
    const double lb = body.half(kBodyLips.y, false), lc = close.half(kLips.y, false);
    cheeks = Monotone{{{0, 0},
                       {16 / lb, (kLipsW / 2) / lc},
                       {(kBodyMid - du::kCheekL.x) / kb, (kMid - kCheekL.x) / kc},
                       {kRim, kRim},
                       {1, 1}}};
  }
  // Where the close-up point lies that shows at small-face point (x, y);
  // false off the small face.
  bool from(double x, double y, double& cx, double& cy) const {
    const bool r = x >= kBodyMid;
    const double hb = body.half(y, r);
    if (hb <= 0) return false;
    const double t = std::abs(x - kBodyMid) / hb;
    if (t > 1) return false;
    cy = height(y);
    const double hc = close.half(cy, r);
    if (hc <= 0) return false;
    // the eye line's shares from the eyes up, the cheeks' below them
    double s = std::clamp((y - du::kCheekL.y) / (kBodyEyeL.y - du::kCheekL.y), 0.0, 1.0);
    s = s * s * (3 - 2 * s);
    const double tc = cheeks(t) * (1 - s) + eyes(t) * s;
    cx = kMid + (r ? 1 : -1) * tc * hc;
    return true;
  }
};

const BodyWarp& body_warp() {
  static const BodyWarp w;
  return w;
}

// Paint n drawn close up and warped onto the small face, in the current
// (design) units of cr.
void warped_paint(cairo_t* cr, int n) {
  // the close-up paint at kSrc pixels a unit
  constexpr double kSrc = 2, sx0 = 150, sx1 = 620, sy0 = 330, sy1 = 900;
  const int sw = int((sx1 - sx0) * kSrc), sh = int((sy1 - sy0) * kSrc);
  cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
  cairo_t* c = cairo_create(src);
  cairo_scale(c, kSrc, -kSrc);
  cairo_translate(c, -sx0, -sy1);
  draw_paint(c, n);
  cairo_destroy(c);
  cairo_surface_flush(src);
  const unsigned char* sp = cairo_image_surface_get_data(src);
  const int ss = cairo_image_surface_get_stride(src);
  auto sample = [&](double x, double y, double out[4]) {
    const double fx = (x - sx0) * kSrc - 0.5, fy = (sy1 - y) * kSrc - 0.5;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double ax = fx - ix, ay = fy - iy;
    for (int k = 0; k < 4; ++k) out[k] = 0;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const int px = ix + i, py = iy + j;
        if (px < 0 || py < 0 || px >= sw || py >= sh) continue;
        const double wgt = (i ? ax : 1 - ax) * (j ? ay : 1 - ay);
        const unsigned char* p = sp + py * ss + px * 4;
        for (int k = 0; k < 4; ++k) out[k] += wgt * p[k];
      }
  };
  // the small face's box in device pixels
  double bx0 = 250, by0 = 980, bx1 = 490, by1 = 750;
  cairo_user_to_device(cr, &bx0, &by0);
  cairo_user_to_device(cr, &bx1, &by1);
  const int dx0 = int(std::floor(std::min(bx0, bx1))), dy0 = int(std::floor(std::min(by0, by1)));
  const int dw = int(std::ceil(std::max(bx0, bx1))) - dx0, dh = int(std::ceil(std::max(by0, by1))) - dy0;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dw, dh);
  cairo_surface_flush(out);
  unsigned char* op = cairo_image_surface_get_data(out);
  const int os = cairo_image_surface_get_stride(out);
  const BodyWarp& warp = body_warp();
  constexpr int kSub = 4;  // samples a pixel along each side
  for (int py = 0; py < dh; ++py)
    for (int px = 0; px < dw; ++px) {
      double acc[4] = {0, 0, 0, 0};
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i) {
          double x = dx0 + px + (i + 0.5) / kSub, y = dy0 + py + (j + 0.5) / kSub;
          cairo_device_to_user(cr, &x, &y);
          double cx = 0, cy = 0, v[4];
          if (!warp.from(x, y, cx, cy)) continue;
          sample(cx, cy, v);
          for (int k = 0; k < 4; ++k) acc[k] += v[k];
        }
      unsigned char* o = op + py * os + px * 4;
      for (int k = 0; k < 4; ++k) o[k] = (unsigned char)std::clamp(std::lround(acc[k] / (kSub * kSub)), 0L, 255L);
    }
  cairo_surface_mark_dirty(out);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, out, dx0, dy0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(out);
  cairo_surface_destroy(src);
}

void clear_body_features(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (Pt e : {kBodyEyeL, kBodyEyeR}) ellipse(cr, e.x, e.y, 17, 10.5);
  ellipse(cr, kBodyLips.x, kBodyLips.y, 16, 8);
  ellipse(cr, kBodyLips.x, kBodyLips.y + 23, 5.5, 3.5);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The card of a popup thumbnail: the paint on a small smiling face. The
// popup serves every girl, so its face is none of them: a soft lilac-grey
// face like a painter's practice head, with plain grey-plum eyes.
constexpr int kThumb = 170;
const GirlLook kPracticeFace{hex(0xE6DCE8), kSpaHair, HairStyle::LongWaves, pal::kLavender, hex(0x6E5C7A),
                             false, false, false};
void thumbnail(cairo_t* cr, int n) {
  const Rgb cards[] = {hex(0xFCE4EC), hex(0xFFF0DC), hex(0xE6F7EE), hex(0xECE6FB)};
  const Rgb card = cards[int(paint_row(n).theme)];
  raised_card(cr, {6, 8, kThumb - 12, kThumb - 12, 26}, 0.16, {5, 4, kThumb - 10, kThumb - 12, 26}, lighten(card, 0.5),
              card, shade(card, 0.7), 4);
  cairo_save(cr);
  rounded_rect(cr, 9, 8, kThumb - 18, kThumb - 20, 22);
  cairo_clip(cr);
  // the face, seen from the chin to the hairline
  const double k = 0.385;
  cairo_translate(cr, kThumb / 2.0, kThumb / 2.0 + 4);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -kFaceCentre.x, -598);
  const GirlLook& g = kPracticeFace;
  ellipse(cr, kFaceCentre.x, 640, 205, 230);
  fill_outlined(cr, kSpaHair, 6);
  face::eye_whites(cr);
  face::head(cr, g, face::Body::NeckOnly);
  cairo_push_group(cr);
  draw_paint(cr, n);
  clear_close_features(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  face::open_eyes(cr, g.iris);
  face::lips(cr, face::kLipColour);
  face::brows(cr, face::kBrowColour);
  // a soft fringe over the forehead
  cairo_move_to(cr, 196, 720);
  cairo_curve_to(cr, 220, 880, 540, 880, 566, 720);
  cairo_curve_to(cr, 520, 800, 420, 790, 380, 780);
  cairo_curve_to(cr, 330, 800, 240, 790, 196, 720);
  cairo_close_path(cr);
  fill_outlined(cr, kSpaHair, 6);
  cairo_restore(cr);
}

}  // namespace

void add_paint_masks(Catalog& cat) {
  cat.section("paint_masks", "Classes/Paint_Scene.cpp");
  add_layer_family(cat, catalogue::paint::kMask, kMaskLayer.w, kMaskLayer.h, [](cairo_t* cr, int n) {
    cairo_push_group(cr);
    draw_paint(cr, n);
    clear_close_features(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
  cat.section("paint_thumbs", "Classes/Paint_Scene.cpp");
  for (int n = 1; n <= catalogue::paint::kThumb.count; ++n)
    cat.add(fmt(catalogue::paint::kThumb.pattern, n), kThumb, kThumb, [n](cairo_t* cr) { thumbnail(cr, n); });

  cat.section("paint_dressup", "Classes/DressUpScene.cpp");
  add_layer_family(cat, catalogue::paint::kBodyMask, kBody.w, kBody.h, [](cairo_t* cr, int n) {
    cairo_push_group(cr);
    warped_paint(cr, n);
    clear_body_features(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  });
}

}  // namespace art::paint
