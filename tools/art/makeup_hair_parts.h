// The shapes the makeup level's hair styles are made of, in close-up design
// units: a crown over the skull whose lower edge is its fringe, locks
// hanging at the sides, plaits, and the accents on top.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art.h"

namespace art::makeup::hair_parts {

using Part = std::function<void(cairo_t*)>;

inline constexpr double kMid = 381;  // the face's centre line
inline double mirror(double x, int side) { return side < 0 ? x : 2 * kMid - x; }

enum class Fringe { Centre, Side, DeepSide, Straight, SweptBack, Pixie };

// The crown: an oval cap over the skull whose lower edge is the fringe.
// `end` is how far below the oval's centre line its sides reach (radians).
void crown(cairo_t* cr, Fringe f, double vol, double end, double bumps = 0);
// Where the crown's outline passes at height y, on the left.
double crown_x(double vol, double y);

// A lock hanging at one side, given for the left side (x grows towards the
// face) and mirrored for the right.
struct Lock {
  double top, bottom;
  double o_top, o_mid, o_bot;  // outer edge
  double i_top, i_bot;         // inner edge, along the cheek
  double wave = 0, waves = 0;  // S-waves along the lock
  double end = 14;             // how round the lower end is
  double scallop = 0;          // curly outline
};

void lock(cairo_t* cr, Lock L, int side, double vol = 0);
// The lock and its mirror twin.
void both(cairo_t* cr, const Lock& L, double vol = 0);
// A plait: overlapping rounded segments along a line.
void plait(cairo_t* cr, geo::Pt from, geo::Pt to, double w0, double w1, int segments);
// Fills the parts as one mass with one outline; `details` draws lock lines
// and shine, kept inside the hair.
void mass(cairo_t* cr, Rgb c, const std::vector<Part>& parts, const std::function<void(cairo_t*)>& details);
// Lock lines, each a curve of four points.
void lines(cairo_t* cr, Rgb c, std::initializer_list<std::array<double, 8>> curves, double w = 4);
// The one shine band, at height y (0: the style's usual place).
void shine(cairo_t* cr, Rgb c, double y = 0, double a = 0.45);
// Darker hair next to the face and at the nape.
void underside(cairo_t* cr, Rgb c);

// A band (a tie, a clip) from a to b, w wide. Bows and blossoms are the
// shared motifs of shapes.h.
void band(cairo_t* cr, geo::Pt a, geo::Pt b, double w, Rgb c);

}  // namespace art::makeup::hair_parts
