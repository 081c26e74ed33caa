// Fifteen head pieces worn on the hair: tiaras, a crown, flower crowns,
// headbands, combs, a vine and clips, some with a veil, each with its
// thumbnail on a head.
#include <cmath>

#include "dressup.h"
#include "shapes.h"

namespace art::du {
using namespace geo;

namespace {

// Each kind picks a branch of the switch in head_piece, which has no default: a new kind without a
// case there would draw nothing but its veil, if it has one.
enum class Piece { Tiara, Crown, FlowerCrown, Headband, Comb, Vine, Clips };
// The table below fills this by position, so a change in the order of the fields must be made in
// every row too.
struct HeadPiece {
  Piece kind;
  // The gem colour also tints blossoms, the headband's bow and the butterflies, not stones alone.
  Rgb metal, gem;
  bool veil;  // a sheer veil falls from it
  // Read for tiaras, crowns, headbands and combs. The flower crown, vine and clips choose their
  // own ornaments, so changing it in their rows alters nothing.
  Trim trim;  // set on its points, or along it
};

// clang-format off
const HeadPiece kHeadPieces[catalogue::dressup::kItems] = {
    {Piece::Tiara, kGoldM, hex(0xE8407A), false, Trim::Gem},
    {Piece::Tiara, kSilverM, hex(0x3C8DE0), false, Trim::Gem},
    {Piece::FlowerCrown, kLeafGreen, hex(0xF05A9A), false, Trim::Flower},
    {Piece::Comb, kSilverM, kPearlW, true, Trim::Pearl},
    {Piece::Crown, kGoldM, hex(0xD8203C), false, Trim::Gem},
    {Piece::FlowerCrown, kLeafGreen, pal::kWhite, false, Trim::Flower},
    {Piece::Headband, hex(0xE8508C), hex(0xE8508C), false, Trim::Gem},
    {Piece::FlowerCrown, kLeafGreen, hex(0xF7A8C4), true, Trim::Flower},
    {Piece::Vine, kGoldM, hex(0x4FB06A), false, Trim::Gem},
    {Piece::Tiara, kGoldM, hex(0xF2C14E), false, Trim::Star},
    {Piece::Comb, kGoldM, hex(0xE0306A), false, Trim::Flower},
    {Piece::Tiara, makeup::kRoseGold, hex(0xE0306A), false, Trim::Heart},
    {Piece::Tiara, kSilverM, hex(0x9A5CE0), true, Trim::Gem},
    {Piece::Clips, kSilverM, hex(0x28B8D8), false, Trim::Butterfly},
    {Piece::Headband, kPearlW, kPearlW, false, Trim::Pearl},
};
// clang-format on

// The crown of the head where pieces sit: a point on the arc over the hair.
Pt on_crown(double t, double lift = 0) {  // t -1 (left) .. 1 (right)
  // The angle runs from straight up, about 60 degrees to each side. With no lift, t = 0 gives
  // (kCx, 962) and t = 1 gives about (kCx + 62, 914). Lift grows both radii, so a positive one
  // moves the point off the head.
  const double a = M_PI / 2 - t * 1.05;
  return {kCx + std::cos(a) * (72 + lift), 866 + std::sin(a) * (96 + lift)};
}

// Builds the veil on a layer of its own, then rubs the head out of it. On the card it is painted
// after the head, so that hole is what leaves the face and hair in view.
void veil(cairo_t* cr, bool long_veil) {
  // sheer tulle falling from the crown behind the head: it shows above the
  // hair and at both sides, never over the face
  const double end = long_veil ? 560 : 690;
  // Without the group, the DEST_OUT fills below would erase the girl already painted. Popping it
  // also restores the operator and line width set in here.
  cairo_push_group(cr);
  // Filling uses up the path, so the outline is a lambda, built once for the tulle and again for
  // its edge.
  auto shape = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, kCx, 984);
    cairo_curve_to(c, kCx - 70, 984, kCx - 104, 930, kCx - 108, 860);
    cairo_curve_to(c, kCx - 112, 780, kCx - 100, 720, kCx - 116, end);
    cairo_curve_to(c, kCx - 100, end - 8, kCx - 80, end - 6, kCx - 62, end + 6);
    cairo_curve_to(c, kCx - 70, 700, kCx - 60, 760, kCx - 62, 800);
    cairo_line_to(c, kCx + 62, 800);
    cairo_curve_to(c, kCx + 60, 760, kCx + 70, 700, kCx + 62, end + 6);
    cairo_curve_to(c, kCx + 80, end - 6, kCx + 100, end - 8, kCx + 116, end);
    cairo_curve_to(c, kCx + 100, 720, kCx + 112, 780, kCx + 108, 860);
    cairo_curve_to(c, kCx + 104, 930, kCx + 70, 984, kCx, 984);
    cairo_close_path(c);
  };
  shape(cr);
  set(cr, pal::kWhite, 0.4);
  cairo_fill(cr);
  shape(cr);
  set(cr, pal::kWhite, 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // soft folds
  set(cr, pal::kWhite, 0.55);
  cairo_set_line_width(cr, 3);
  for (int s : {-1, 1})
    for (double dx : {88.0, 100.0}) {
      cairo_move_to(cr, kCx + s * (dx - 10), 950);
      cairo_curve_to(cr, kCx + s * (dx + 6), 860, kCx + s * dx, 780, kCx + s * (dx + 8), end + 16);
    }
  // One stroke for all the folds, so that they don't darken each other where they might cross.
  cairo_stroke(cr);
  // the head, the face and the neck stay clear
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  set(cr, pal::kWhite);
  // The hole tops out at 964 and the veil at 984, which leaves a rim of 20 above the head.
  ellipse(cr, kCx, 858, 76, 106);
  cairo_fill(cr);
  head_outline(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Leaves the path and its width set but unstroked: the caller picks the colour and strokes. It
// clears any path begun before it.
void band_path(cairo_t* cr, double lift, double width) {
  cairo_new_path(cr);
  for (int i = 0; i <= 20; ++i) {
    Pt p = on_crown(-0.75 + 1.5 * i / 20.0, lift);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_set_line_width(cr, width);
}

void head_piece(cairo_t* cr, const HeadPiece& h) {
  // The veil goes first so that the piece lies over it. Tiaras get the long one, down to 560;
  // other kinds stop at 690.
  if (h.veil) veil(cr, h.kind == Piece::Tiara);
  switch (h.kind) {
    case Piece::Tiara:
    case Piece::Crown: {
      const bool crown = h.kind == Piece::Crown;
      // points rising from a band over the crown
      cairo_new_path(cr);
      // Both counts must be odd: peaks sit at odd i, so only then is i == n a peak in the middle,
      // at t = 0.
      const int n = crown ? 5 : 7;
      for (int i = 0; i <= n * 2; ++i) {
        double t = -0.62 + 1.24 * i / (n * 2.0);
        double mid = 1 - std::abs(t) / 0.62;
        // Even steps are the valleys. A crown's peaks are all 34 high, while a tiara's grow
        // towards the middle: about 12.6 at the outermost, 28 at the centre.
        double hgt = (i % 2) ? (crown ? 34 : 10 + 18 * mid) : 2;
        Pt p = on_crown(t, 4 + hgt);
        cairo_line_to(cr, p.x, p.y);
      }
      // Back along the lower edge from right to left, closing the band. Valleys lie at lift 6 and
      // this edge at -2, so the band is 8 deep at its thinnest.
      for (int i = 20; i >= 0; --i) {
        Pt p = on_crown(-0.62 + 1.24 * i / 20.0, -2);
        cairo_line_to(cr, p.x, p.y);
      }
      cairo_close_path(cr);
      fill_gradient(cr, lighten(h.metal, 0.45), h.metal, shade(h.metal, 0.55), 1.6);
      for (int i = 1; i < n * 2; i += 2) {
        double t = -0.62 + 1.24 * i / (n * 2.0);
        double mid = 1 - std::abs(t) / 0.62;
        // Repeats the peak height used for the outline above; change both together or the
        // ornaments leave the tips.
        Pt p = on_crown(t, 4 + (crown ? 34 : 10 + 18 * mid));
        bool centre = i == n;
        // The comma keeps the arc and its fill under this one condition.
        if (h.trim == Trim::Gem)
          cairo_arc(cr, p.x, p.y, centre ? 3.6 : 2.4, 0, 2 * M_PI),
              fill_gradient(cr, pal::kWhite, kPearlW, shade(h.metal, 0.6), 0.8);
        // Gems sit down in the metal, with the pearl on the tip above them; other trims go on the
        // tip itself.
        Pt g = on_crown(t, crown ? 16 : 6 + 6 * mid);
        trim(cr, h.trim, h.trim != Trim::Gem ? p : g, centre ? 6.5 : 4.2, h.gem, h.metal);
      }
      if (crown) {
        band_path(cr, 2, 7);
        set(cr, shade(h.metal, 0.6));
        cairo_stroke(cr);
        for (int i = 0; i < 5; ++i) trim(cr, Trim::Gem, on_crown(-0.5 + i * 0.25, 2), 3.4, h.gem, h.metal);
      }
      break;
    }
    case Piece::FlowerCrown: {
      band_path(cr, -2, 4);
      set(cr, shade(kLeafGreen, 0.7));
      cairo_stroke(cr);
      Dice d(uint32_t(h.gem.r * 100 + h.gem.g * 10));
      for (int i = 0; i < 9; ++i) {
        double t = -0.78 + 1.56 * i / 8.0;
        Pt p = on_crown(t, -2);
        // The first two terms are the outward angle from on_crown, so its 1.05 must match here and
        // in the vine. Leaves lean to alternate sides, and the blossoms drawn next cover their
        // bases.
        leaf(cr, p, 13, M_PI / 2 - t * 1.05 + (i % 2 ? 0.9 : -0.9));
      }
      for (int i = 0; i < 7; ++i) {
        double t = -0.7 + 1.4 * i / 6.0;
        Pt p = on_crown(t, 0);
        const Rgb col = (i % 2) ? lighten(h.gem, 0.2) : h.gem;
        // Red and green both near full count as a white row, which gets daisies. Others alternate
        // peonies and lighter roses, with the larger middle one, i = 3, a rose.
        if (h.gem.r > 0.99 && h.gem.g > 0.99)
          blossom(cr, Blossom::Daisy, p, 9, pal::kWhite);
        else
          blossom(cr, i % 2 ? Blossom::Rose : Blossom::Peony, p, i == 3 ? 10 : 8, col);
        (void)d;
      }
      break;
    }
    case Piece::Headband: {
      band_path(cr, -4, 9);
      set(cr, shade(h.metal, 0.6));
      // Keeps the path for the second stroke: 6 over 9 leaves a dark rim of 1.5 on each side.
      cairo_stroke_preserve(cr);
      set(cr, h.metal);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
      if (h.trim == Trim::Pearl) {
        for (int i = 0; i <= 14; ++i) trim(cr, Trim::Pearl, on_crown(-0.75 + 1.5 * i / 14.0, -4), 5, h.gem, h.metal);
      } else {
        // a big bow at the side
        bow(cr, on_crown(0.45, 2), 21, h.gem, 0, {1.5});
      }
      break;
    }
    case Piece::Comb:
      // flowers or pearls clustered at one side of the head
      for (int i = 0; i < 5; ++i) {
        // Runs from t = 0.4 to 0.8, the lift switching between -2 and 6 to make a cluster rather
        // than a line.
        Pt p = on_crown(0.4 + i * 0.1, -2 + (i % 2) * 8);
        if (h.trim == Trim::Pearl) {
          cairo_arc(cr, p.x, p.y, 4.5, 0, 2 * M_PI);
          fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 1);
        } else {
          leaf(cr, p, 12, -0.3 + i * 0.4);
          blossom(cr, Blossom::Rose, p, 7, i % 2 ? lighten(h.gem, 0.25) : h.gem);
        }
      }
      // The pearl comb also gets a row of smaller pearls on the other side, from t = -0.5 almost
      // to the top.
      if (h.trim == Trim::Pearl)
        for (int i = 0; i < 5; ++i) {
          Pt p = on_crown(-0.5 + i * 0.12, 2);
          cairo_arc(cr, p.x, p.y, 3.4, 0, 2 * M_PI);
          fill_gradient(cr, pal::kWhite, kPearlW, hex(0xC8B8C4), 0.9);
        }
      break;
    case Piece::Vine:
      band_path(cr, -1, 2.4);
      set(cr, h.metal);
      cairo_stroke(cr);
      for (int i = 0; i < 13; ++i) {
        double t = -0.75 + 1.5 * i / 12.0;
        Pt p = on_crown(t, -1);
        leaf(cr, p, 10, M_PI / 2 - t * 1.05 + (i % 2 ? 1.1 : -1.1), h.metal);
        // Pearls fall on i = 1, 4, 7 and 10, evenly about the middle leaf, i = 6, only roughly.
        if (i % 3 == 1) trim(cr, Trim::Pearl, p, 5, h.gem, h.metal);
      }
      break;
    case Piece::Clips:
      for (double t : {-0.55, -0.2, 0.25, 0.6}) trim(cr, Trim::Butterfly, on_crown(t, -2), 11, h.gem, h.metal);
      break;
  }
}

// The card shows the piece on a head with brown hair and a happy face.
void on_a_head(cairo_t* cr, const HeadPiece& h) {
  // a head with brown hair to show the piece on
  const Rgb skin = girl(2).skin, hair = hex(0x8B4A2B);
  head_outline(cr);
  fill_gradient(cr, skin, shade(skin, 0.95), shade(skin, 0.62), 2.5);
  cairo_save(cr);
  const double rx = kSkullRx + 5, ry = kSkullRy + 8;
  cairo_translate(cr, kCx, kSkull.y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, -0.1, M_PI + 0.1);
  // Restored before the outline is drawn, so the stretch shapes the arc but not the line width;
  // the path itself survives.
  cairo_restore(cr);
  cairo_curve_to(cr, kCx - 66, 896, kCx - 34, 914, kCx, 914);
  // Ends exactly where the arc began, at angle -0.1, so the hair closes without a step.
  cairo_curve_to(cr, kCx + 34, 914, kCx + 66, 896, kCx + rx * std::cos(0.1), kSkull.y - ry * std::sin(0.1));
  cairo_close_path(cr);
  fill_gradient(cr, lighten(hair, 0.15), shade(hair, 0.85), shade(hair, 0.6), 2.5);
  // a happy face under it
  for (Pt e : {kBodyEyeL, kBodyEyeR}) {
    ellipse(cr, e.x, e.y, 6, 8);
    set(cr, kLashes);
    cairo_fill(cr);
    cairo_arc(cr, e.x - 1.4, e.y + 2, 1.6, 0, 2 * M_PI);
    set(cr, pal::kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, kCx - 12, kBodyLips.y + 4);
  // y grows upwards here, so corners at +4 and control points at -4 make a smile.
  cairo_curve_to(cr, kCx - 5, kBodyLips.y - 4, kCx + 5, kBodyLips.y - 4, kCx + 12, kBodyLips.y + 4);
  set(cr, shade(skin, 0.5));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  soft_spot(cr, du::kCheekL.x, du::kCheekL.y, 10, 7, pal::kRose, 0.4);
  soft_spot(cr, du::kCheekR.x, du::kCheekR.y, 10, 7, pal::kRose, 0.4);
  // Last, so that it lies over the hair, and through the same function as the worn layer: a change
  // to a piece shows in both.
  head_piece(cr, h);
}

// A veil needs a taller frame than the piece alone.
Region framed(const HeadPiece& h, Region r) { return h.veil ? Region{246, 660, 490, 1004} : r; }

}  // namespace

void add_head_pieces(Catalog& cat) {
  cat.section("dressup_head_pieces", kSource);
  add_wardrobe<HeadPiece>(cat, {.worn = catalogue::dressup::kCap,
                                .thumbs = catalogue::dressup::kCapThumbs,
                                .rows = kHeadPieces,
                                .draw = head_piece,
                                .region = {272, 836, 464, 1010},
                                .card = [](const HeadPiece&) { return pal::kLavender; },
                                .thumb = on_a_head,
                                .row_region = framed});
}

}  // namespace art::du
