// Hair shapes in design units of the close-up face (call design_space first,
// or a scaled transform for the small girls).
#pragma once

#include "art.h"

namespace art::hair {

// The spa hair's silhouette: a horseshoe framing the face, falling to the
// shoulders. `volume` 1 is the dry, fluffy hair, 0 the flat wet hair.
void spa_path(cairo_t* cr, double volume);
void spa_dry(cairo_t* cr, Rgb colour);
void spa_wet(cairo_t* cr, Rgb colour);

// Wet hair gathers at its ends into rounded clumps with teardrop tips: their
// centres along the bottom of each lock, widths and how low they hang. The
// tips' path (grown by `grow`) joins the hair's silhouette when it is wet.
struct Clump {
  double x, w, tip;
};
inline constexpr Clump kWetClumps[] = {{178, 42, 238}, {207, 40, 230}, {232, 32, 244},
                                       {552, 32, 244}, {578, 40, 230}, {606, 42, 238}};
void wet_tips_path(cairo_t* cr, double grow);

// A girl's own hair (title and selection): the part behind the head, drawn
// before her body, and the part in front, drawn after her face.
void own_back(cairo_t* cr, const GirlLook& g);
void own_front(cairo_t* cr, const GirlLook& g);

}  // namespace art::hair
