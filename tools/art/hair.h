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

// A girl's own hair (title and selection): the part behind the head, drawn
// before her body, and the part in front, drawn after her face.
void own_back(cairo_t* cr, const GirlLook& g);
void own_front(cairo_t* cr, const GirlLook& g);

}  // namespace art::hair
