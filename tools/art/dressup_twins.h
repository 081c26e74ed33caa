// What the full-length twins of the makeup items share between their files
// (dressup_makeup.cpp, dressup_jewels.cpp).
#pragma once

#include "art.h"
#include "makeup_items.h"

namespace art::du {

void necklace_twin(cairo_t* cr, const makeup::NecklaceItem& k);
// Both earrings, one on each lobe.
void earrings_twin(cairo_t* cr, const makeup::EarringItem& e);

}  // namespace art::du
