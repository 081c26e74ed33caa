// The girls in their own hair and day dresses: the title girl (from the knees
// up) and the three selection girls (full length), each with an eyes-shut
// twin for blinking. Their heads are the close-up face scaled down, so they
// are recognisably the same girls as in the spa levels.
#include <cmath>
#include <vector>

#include "face.h"
#include "shapes.h"
#include "hair.h"

namespace art {
using namespace geo;

namespace {

struct Pose {
  double s;  // head scale from design units of the close-up
  double chin_x, chin_y;
  double k;          // body scale
  double hem = 100;  // half width of the skirt's hem, in body units
};

void head_space(cairo_t* cr, const Pose& p) {
  cairo_translate(cr, p.chin_x, p.chin_y);
  cairo_scale(cr, p.s, -p.s);
  cairo_translate(cr, -kFaceCentre.x, -kChinY);
}

// Limbs are drawn in two passes, so that a limb, its round joint and its
// mitten hand or shoe share one outline: first every piece in the outline
// tone and a little larger, then every piece in the skin.
struct Limb {
  std::vector<Pt> bone;  // shoulder/hip, elbow/knee, wrist/ankle
  double w0, w1;         // thickness at the root and at the end
  double joint;          // radius of the round knee or elbow (0: none)
};

void limb_pass(cairo_t* cr, const Limb& l, double grow, Rgb c) {
  set(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (size_t i = 0; i + 1 < l.bone.size(); ++i) {
    double t = double(i) / double(l.bone.size() - 1);
    cairo_move_to(cr, l.bone[i].x, l.bone[i].y);
    cairo_line_to(cr, l.bone[i + 1].x, l.bone[i + 1].y);
    cairo_set_line_width(cr, l.w0 + (l.w1 - l.w0) * t + grow * 2);
    cairo_stroke(cr);
  }
  if (l.joint > 0 && l.bone.size() > 2) {
    cairo_arc(cr, l.bone[1].x, l.bone[1].y, l.joint + grow, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A mitten hand closed round the posy's stems in front of her, its thumb on
// top pointing to the middle (side -1 is the girl's right, seen on the left
// of the picture).
void mitten_path(cairo_t* cr, Pt hand, double k, int side, double grow) {
  cairo_new_sub_path(cr);
  ellipse(cr, hand.x, hand.y, 15 * k + grow, 13 * k + grow);
  cairo_save(cr);
  cairo_translate(cr, hand.x - side * 4 * k, hand.y - 9 * k);
  cairo_rotate(cr, side * 0.22);
  ellipse(cr, 0, 0, 8 * k + grow, 5 * k + grow);
  cairo_restore(cr);
}

// A small posy: leaves, stems between the hands, a round head of blooms.
void posy_stems(cairo_t* cr, Pt c, double k) {
  set(cr, hex(0x7A9274));
  cairo_set_line_width(cr, 2.5 * k);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, c.x + i * 2 * k, c.y);
    cairo_line_to(cr, c.x + i * 3.5 * k, c.y + 44 * k);
  }
  cairo_stroke(cr);
}
void posy_head(cairo_t* cr, Pt c, double k, Rgb col) {
  for (int i = 0; i < 7; ++i) {
    const double a = -M_PI * 0.05 - i * M_PI * 0.15;  // leaves fanning above (y down here)
    leaf(cr, {c.x, c.y}, 22 * k, a - M_PI * 0.05, hex(0x92AE8C));
  }
  const Pt spots[] = {{0, -8}, {-13, -2}, {13, -2}, {-7, -17}, {7, -17}, {0, 4}};
  for (size_t i = 0; i < std::size(spots); ++i)
    blossom(cr, i % 3 == 2 ? Blossom::Daisy : Blossom::Rose, {c.x + spots[i].x * 1.45 * k, c.y + spots[i].y * 1.45 * k},
            11.5 * k, i % 3 == 2 ? pal::kWhite : col);
}

void body(cairo_t* cr, const GirlLook& g, const Pose& p) {
  // the shoulders sit high under the chin: a short neck
  const double k = p.k, cx = p.chin_x, y0 = p.chin_y - 8 * k;
  auto P = [&](double dx, double dy) { return Pt{cx + dx * k, y0 + dy * k}; };
  auto X = [&](double dx) { return cx + dx * k; };
  auto Y = [&](double dy) { return y0 + dy * k; };
  Rgb skin = g.skin, dress = g.dress, line = shade(skin, 0.66);
  const double lw = 2.6;  // outline width of the limbs
  // legs with round knees, and Mary Jane shoes
  std::vector<Limb> legs, arms;
  for (int side : {-1, 1}) {
    legs.push_back({{P(side * 22, 300), P(side * 23, 402), P(side * 24, 478)}, 34 * k, 29 * k, 19 * k});
    // relaxed arms, the elbows a little out, both hands meeting in front
    arms.push_back({{P(side * 50, 56), P(side * 66, 134), P(side * 24, 184)}, 30 * k, 27 * k, 0});
  }
  for (const Limb& l : legs) limb_pass(cr, l, lw, line);
  for (const Limb& l : legs) limb_pass(cr, l, 0, skin);
  for (int side : {-1, 1}) {
    cairo_arc(cr, X(side * 23), Y(402), 8 * k, M_PI * 1.15, M_PI * 1.85);  // the knee's crease
    set(cr, line, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, X(side * 27), Y(488), 23 * k, 13 * k);
    fill_outlined(cr, shade(dress, 0.85), 3, 0.2);
    cairo_move_to(cr, X(side * 12), Y(478));
    cairo_line_to(cr, X(side * 36), Y(478));
    set(cr, shade(dress, 0.6));
    cairo_set_line_width(cr, 3.5 * k);
    cairo_stroke(cr);
    ellipse(cr, X(side * 20), Y(484), 7 * k, 3.5 * k);
    set(cr, pal::kWhite, 0.6);
    cairo_fill(cr);
  }
  // a short, wide neck behind the neckline; the head covers its top
  const double nw = (kNeckRight - kNeckLeft) * p.s;
  rounded_rect(cr, cx - nw / 2, Y(-32), nw, 70 * k, 8);
  fill_gradient(cr, shade(skin, 0.86), skin, line, 3);
  // dress: bodice, waist ribbon, softly flared skirt
  const double hem = p.hem;
  cairo_move_to(cr, X(-40), Y(30));
  cairo_curve_to(cr, X(-20), Y(40), X(20), Y(40), X(40), Y(30));
  cairo_line_to(cr, X(42), Y(132));
  cairo_curve_to(cr, X(66), Y(200), X(hem - 6), Y(280), X(hem), Y(330));
  cairo_curve_to(cr, X(hem * 0.5), Y(344), X(-hem * 0.5), Y(344), X(-hem), Y(330));
  cairo_curve_to(cr, X(-hem + 6), Y(280), X(-66), Y(200), X(-42), Y(132));
  cairo_close_path(cr);
  fill_outlined(cr, dress, 3.5, 0.3);
  set(cr, shade(dress, 0.8), 0.7);
  cairo_set_line_width(cr, 3);
  for (double dx : {-56.0, -20.0, 20.0, 56.0}) {
    cairo_move_to(cr, X(dx * 0.4), Y(160));
    cairo_curve_to(cr, X(dx * 0.6), Y(240), X(dx * 0.9), Y(290), X(dx), Y(334));
  }
  cairo_stroke(cr);
  // a scalloped hem
  set(cr, pal::kWhite, 0.85);
  for (int i = -4; i <= 4; ++i) {
    cairo_arc(cr, X(i * hem * 0.215), Y(336 - std::abs(i) * 1.2), 6.5 * k, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  rounded_rect(cr, X(-45), Y(122), 90 * k, 18 * k, 8 * k);
  fill_outlined(cr, pal::kWhite, 2.5);
  ellipse(cr, X(-18), Y(131), 14 * k, 9 * k);
  ellipse(cr, X(18), Y(131), 14 * k, 9 * k);
  fill_outlined(cr, pal::kRose, 2.5);
  cairo_arc(cr, X(0), Y(131), 6 * k, 0, 2 * M_PI);
  fill_outlined(cr, pal::kRose, 2);
  // arms bent softly, both mitten hands holding a posy at the waist
  const Pt grip = P(0, 190);
  posy_stems(cr, grip, k);
  for (const Limb& l : arms) limb_pass(cr, l, lw, line);
  for (int side : {-1, 1}) {
    mitten_path(cr, P(side * 15, 190), k, side, lw);
    set(cr, line);
    cairo_fill(cr);
  }
  for (const Limb& l : arms) limb_pass(cr, l, 0, skin);
  for (int side : {-1, 1}) {
    mitten_path(cr, P(side * 15, 190), k, side, 0);
    set(cr, skin);
    cairo_fill(cr);
  }
  posy_head(cr, P(0, 172), k, mix(pal::kRose, dress, 0.3));
  // puffed sleeves
  for (int side : {-1, 1}) {
    ellipse(cr, X(side * 50), Y(54), 23 * k, 21 * k);
    fill_outlined(cr, lighten(dress, 0.15), 3);
  }
  // neckline trim
  cairo_move_to(cr, X(-40), Y(30));
  cairo_curve_to(cr, X(-20), Y(56), X(20), Y(56), X(40), Y(30));
  set(cr, pal::kWhite);
  cairo_set_line_width(cr, 5 * k);
  cairo_stroke(cr);
}

void draw_girl(cairo_t* cr, int n, bool eyes_open, const Pose& p, bool with_legs) {
  const GirlLook& g = girl(n);
  cairo_save(cr);
  head_space(cr, p);
  hair::own_back(cr, g);
  cairo_restore(cr);
  (void)with_legs;
  body(cr, g, p);
  cairo_save(cr);
  head_space(cr, p);
  face::whole_face(cr, g, eyes_open, face::Body::NeckOnly, shade(g.hair, 0.8));
  hair::own_front(cr, g);
  cairo_restore(cr);
}

}  // namespace

void add_figure_pictures(Catalog& cat) {
  cat.section("girls", "Classes/HelloWorld.cpp");
  // she stands left of the play button and between the bottom buttons
  const Pose title{0.46, 177, 280, 1.05, 88};
  cat.add("mainscreen_charector_1.png", 420, 620, [title](cairo_t* cr) { draw_girl(cr, 1, true, title, false); });
  cat.add("mainscreen_charector_11.png", 420, 620, [title](cairo_t* cr) { draw_girl(cr, 1, false, title, false); });
  cat.screen("Classes/Select_Charactor.cpp");
  const Pose select{0.47, 180, 336, 0.98};
  for (int n = 1; n <= 3; ++n) {
    cat.add(fmt("Select_Character_%d.png", n), 360, 860,
            [n, select](cairo_t* cr) { draw_girl(cr, n, true, select, true); });
    cat.add(fmt("Select_Character_%d.png", n * 11), 360, 860,
            [n, select](cairo_t* cr) { draw_girl(cr, n, false, select, true); });
  }
}

}  // namespace art
