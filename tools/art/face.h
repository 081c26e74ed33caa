// The close-up face, drawn in design units (call design_space first). The
// spa layers use the parts one by one; the title and selection girls draw
// the whole face scaled down, so that every girl everywhere has the same face.
#pragma once

#include "art.h"

namespace art::face {

enum class Body { SpaWrap, NeckOnly };

void face_outline(cairo_t* cr);                             // path
void eye_opening(cairo_t* cr, geo::Pt c, double grow = 0);  // path
void skin_source(cairo_t* cr, Rgb skin);                    // the skin's fill, the same for face and lids

void head(cairo_t* cr, const GirlLook& g, Body body);  // ears, neck, face; eye openings left transparent
void eye_whites(cairo_t* cr);
void open_eyes(cairo_t* cr, Rgb iris);
void closed_lids(cairo_t* cr, Rgb skin);
void lips(cairo_t* cr, Rgb colour);
void brows(cairo_t* cr, Rgb colour);
// All of the above in the order the screens stack them.
void whole_face(cairo_t* cr, const GirlLook& g, bool eyes_open, Body body, Rgb brow);

inline constexpr Rgb kLipColour = hex(0xE47A98);
inline constexpr Rgb kBrowColour = hex(0x6A3E28);

}  // namespace art::face
