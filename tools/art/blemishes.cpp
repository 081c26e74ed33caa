// Masks and blemishes: the face masks and dirt layers, pimples and their
// burst frames, shadows, water drops, stray eyebrow hairs, dark spots, eye
// pouches, cucumber slices on the eyes and the invisible hit markers.
#include <cmath>

#include "face.h"

namespace art {
using namespace geo;

namespace {

// Cut the eyes, the lips and the nostrils out of whatever was drawn in the
// current group, so that masks and dirt leave them clear.
void clear_features(cairo_t* cr, double grow) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    face::eye_opening(cr, kEyeL, grow);
    face::eye_opening(cr, kEyeR, grow);
    ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + grow * 0.8, kLipsH / 2 + grow * 0.6);
    ellipse(cr, kNoseTip.x, kNoseTip.y, 16, 10);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A mask follows the face oval, a little inside it and within its own picture.
void mask_shape(cairo_t* cr, const Layer& l) {
    cairo_save(cr);
    cairo_translate(cr, kFaceCentre.x, kFaceCentre.y);
    cairo_scale(cr, (l.w / 2 - 8) / ((kFaceRight - kFaceLeft) / 2), 0.94);
    cairo_translate(cr, -kFaceCentre.x, -kFaceCentre.y + 4);
    face::face_outline(cr);
    cairo_restore(cr);
}

void clip_to_picture(cairo_t* cr, const Layer& l) {
    rounded_rect(cr, l.at.x - l.w / 2 + 3, l.at.y - l.h / 2 + 3, l.w - 6, l.h - 6, 40);
    cairo_clip(cr);
}

void face_mask(cairo_t* cr, const Layer& l, Rgb c, uint32_t seed, bool foamy) {
    cairo_push_group(cr);
    clip_to_picture(cr, l);
    mask_shape(cr, l);
    fill_gradient(cr, lighten(c, 0.3), c, shade(c, 0.7), 4);
    cairo_save(cr);
    mask_shape(cr, l);
    cairo_clip(cr);
    Dice d(seed);
    if (foamy) {
        for (int i = 0; i < 120; ++i) {
            double x = d.range(l.at.x - l.w / 2, l.at.x + l.w / 2), y = d.range(l.at.y - l.h / 2, l.at.y + l.h / 2);
            double r = d.range(6, 16);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            set(cr, pal::kWhite, 0.9);
            cairo_fill_preserve(cr);
            set(cr, shade(c, 0.8), 0.6);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_arc(cr, x - r * 0.3, y + r * 0.3, r * 0.25, 0, 2 * M_PI);
            set(cr, pal::kSky, 0.6);
            cairo_fill(cr);
        }
    } else {
        // creamy, slightly uneven texture with a gloss
        for (int i = 0; i < 40; ++i) {
            double x = d.range(l.at.x - l.w / 2, l.at.x + l.w / 2), y = d.range(l.at.y - l.h / 2, l.at.y + l.h / 2);
            soft_spot(cr, x, y, d.range(14, 30), d.range(8, 18), d.next() < 0.5 ? lighten(c, 0.4) : shade(c, 0.9), 0.5);
        }
        gloss(cr, kFaceCentre.x - 60, kFaceCentre.y + 120, 60, 16, 0.5);
        gloss(cr, kFaceCentre.x + 90, kFaceCentre.y - 70, 26, 10, 0.45);
    }
    cairo_restore(cr);
    clear_features(cr, 9);
    // a rim round each hole so the clear edge reads as the mask's edge
    face::eye_opening(cr, kEyeL, 9);
    face::eye_opening(cr, kEyeR, 9);
    ellipse(cr, kLips.x, kLips.y + 1, kLipsW / 2 + 7, kLipsH / 2 + 5);
    set(cr, shade(c, 0.75), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void dirt(cairo_t* cr, const Layer& l, uint32_t seed, bool greasy) {
    cairo_push_group(cr);
    cairo_save(cr);
    face::face_outline(cr);
    cairo_clip(cr);
    Dice d(seed);
    Rgb smudge = greasy ? hex(0x6E5A4A) : hex(0x8C7B6B);
    const int n = greasy ? 16 : 22;
    for (int i = 0; i < n; ++i) {
        double x = d.range(l.at.x - l.w / 2 + 30, l.at.x + l.w / 2 - 30);
        double y = d.range(l.at.y - l.h / 2 + 30, l.at.y + l.h / 2 - 20);
        soft_spot(cr, x, y, d.range(18, 40), d.range(10, 24), smudge, greasy ? 0.45 : 0.38);
    }
    if (greasy) {
        // little specks on the nose, forehead and chin
        set(cr, hex(0x4A3A30), 0.75);
        for (int i = 0; i < 40; ++i) {
            double x = kNoseTip.x + d.range(-60, 60), y = d.next() < 0.5 ? d.range(520, 560) : d.range(690, 740);
            cairo_arc(cr, x, y, d.range(1.2, 2.4), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else {
        // smeared streaks
        set(cr, smudge, 0.35);
        cairo_set_line_width(cr, 9);
        for (int i = 0; i < 6; ++i) {
            double x = d.range(260, 480), y = d.range(470, 740);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 20, y + 6, x + 40, y - 4, x + 60, y + 4);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    clear_features(cr, 6);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void pimple(cairo_t* cr, double s, int frame) {
    const double c = s / 2;
    Rgb pink = hex(0xF08AA0);
    switch (frame) {
        case 1:  // a small pink bump
            soft_spot(cr, c, c, c - 1, c - 1, pink, 0.55);
            cairo_arc(cr, c, c + 1, c * 0.52, 0, 2 * M_PI);
            fill_gradient(cr, lighten(pink, 0.35), shade(pink, 0.95), shade(pink, 0.7), 1.5);
            cairo_arc(cr, c, c - 1, c * 0.22, 0, 2 * M_PI);
            set(cr, hex(0xFFF1E0));
            cairo_fill(cr);
            gloss(cr, c - 3, c - 4, 3, 2, 0.9);
            break;
        case 2:  // pressed: flatter and wider
            soft_spot(cr, c, c, c - 1, c - 2, pink, 0.6);
            ellipse(cr, c, c + 2, c * 0.62, c * 0.4);
            fill_gradient(cr, lighten(pink, 0.3), pink, shade(pink, 0.7), 1.5);
            ellipse(cr, c, c, c * 0.3, c * 0.18);
            set(cr, pal::kWhite);
            cairo_fill(cr);
            break;
        case 3:  // pop! a tiny white burst
            soft_spot(cr, c, c, c - 2, c - 3, pink, 0.5);
            star_path(cr, c, c, c * 0.7, c * 0.25, 6);
            fill_gradient(cr, pal::kWhite, pal::kCream, shade(pink, 0.8), 1.2);
            break;
        case 4:  // a small sparkle over a fading spot
            soft_spot(cr, c, c, c * 0.7, c * 0.6, pink, 0.4);
            star_path(cr, c, c, c * 0.5, c * 0.14, 4);
            fill_gradient(cr, pal::kWhite, lighten(pal::kGold, 0.4), shade(pal::kGold, 0.7), 1);
            break;
        default:  // almost gone
            soft_spot(cr, c, c, c * 0.5, c * 0.45, pink, 0.3);
            break;
    }
}

void drop(cairo_t* cr, double w, double h) {
    const double cx = w / 2;
    cairo_move_to(cr, cx, 2);
    cairo_curve_to(cr, cx + 4, h * 0.3, w - 3, h * 0.5, w - 3, h * 0.66);
    cairo_arc(cr, cx, h * 0.66, cx - 3, 0, M_PI);
    cairo_curve_to(cr, 3, h * 0.5, cx - 4, h * 0.3, cx, 2);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.97, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.8, 0.98, 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, hex(0x5A9BD4), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipse(cr, cx - 4, h * 0.62, 3, 5);
    set(cr, pal::kWhite, 0.95);
    cairo_fill(cr);
}

void stray_hair(cairo_t* cr, double w, double h, int variant) {
    // short curved hairs, leaning a different way each
    const double lean[4] = {3, -3, -3, 3};
    const double bend[4] = {2, -2, 2, -2};
    double l = lean[variant - 1], b = bend[variant - 1];
    cairo_move_to(cr, w / 2 - l, h - 2);
    cairo_curve_to(cr, w / 2 + b, h * 0.6, w / 2 - b, h * 0.35, w / 2 + l, 2);
    set(cr, shade(face::kBrowColour, 0.8));
    cairo_set_line_width(cr, 2.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Under-eye crescent following the lower lid of the eye above it.
void under_eye(cairo_t* cr, Pt eye, double depth, double spread) {
    const double hw = kEyeW / 2 + spread;
    cairo_move_to(cr, eye.x - hw, eye.y - 6);
    cairo_curve_to(cr, eye.x - hw + 20, eye.y - kEyeBottom - 10, eye.x + hw - 20, eye.y - kEyeBottom - 10, eye.x + hw,
                   eye.y - 6);
    cairo_curve_to(cr, eye.x + hw - 14, eye.y - kEyeBottom - depth - 6, eye.x - hw + 14, eye.y - kEyeBottom - depth - 6,
                   eye.x - hw, eye.y - 6);
    cairo_close_path(cr);
}

void dark_spot(cairo_t* cr, Pt eye) {
    for (int i = 0; i < 6; ++i) {
        under_eye(cr, eye, 16 - i * 2, -6 - i * 2);
        set(cr, hex(0x6E4A6A), 0.08);
        cairo_fill(cr);
    }
}

void pouch(cairo_t* cr, Pt eye, double lift) {
    Rgb gel = pal::kLavender;
    cairo_save(cr);
    cairo_translate(cr, 0, lift);
    under_eye(cr, eye, 22, 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, eye.y, 0, eye.y - 60);
    cairo_pattern_add_color_stop_rgba(p, 0, gel.r, gel.g, gel.b, 0.7);
    Rgb lo = lighten(gel, 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, shade(gel, 0.65));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gloss(cr, eye.x - 14, eye.y - kEyeBottom - 12, 26, 5, 0.8);
    cairo_restore(cr);
}

}  // namespace

// A cucumber slice seen from the top; shared with the desk slices.
void cucumber_slice(cairo_t* cr, double cx, double cy, double r, double turn) {
    Rgb rind = hex(0x3F8F4A), flesh = hex(0xD8F2B8);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_gradient(cr, lighten(rind, 0.2), rind, shade(rind, 0.6), 3);
    cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 1, cx, cy, r * 0.84);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 1, 0.88);
    cairo_pattern_add_color_stop_rgb(p, 1, flesh.r, flesh.g, flesh.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
    set(cr, hex(0xB8E08C), 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        double a = turn + i * M_PI / 3;
        ellipse(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.07, r * 0.07);
        set(cr, hex(0xF6FBE6));
        cairo_fill(cr);
    }
    gloss(cr, cx - r * 0.25, cy - r * 0.45, r * 0.4, r * 0.14, 0.5);
}

void add_blemish_pictures(Catalog& cat) {
    cat.section("masks_and_blemishes", "Classes/HairSpa.cpp");
    cat.add("spasection_dirty-face.png", kDirt1.w, kDirt1.h, [](cairo_t* cr) {
        design_space(cr, kDirt1);
        dirt(cr, kDirt1, 11, false);
    });
    cat.add("Spa_dirty_face_2.png", kDirt2.w, kDirt2.h, [](cairo_t* cr) {
        design_space(cr, kDirt2);
        dirt(cr, kDirt2, 12, true);
    });
    cat.add("Spa_darkspot_1.png", kDarkSpotL.w, kDarkSpotL.h, [](cairo_t* cr) {
        design_space(cr, kDarkSpotL);
        dark_spot(cr, kEyeL);
    });
    cat.add("Spa_darkspot_2.png", kDarkSpotR.w, kDarkSpotR.h, [](cairo_t* cr) {
        design_space(cr, kDarkSpotR);
        dark_spot(cr, kEyeR);
    });
    for (int v = 1; v <= 4; ++v)
        cat.add(fmt("cut_%d.png", v), 10, 28, [v](cairo_t* cr) { stray_hair(cr, 10, 28, v); });
    cat.add("acne_shadow.png", 32, 32, [](cairo_t* cr) {
        soft_spot(cr, 16, 16, 15, 14, hex(0xD46A7E), 0.55);
        soft_spot(cr, 16, 17, 8, 7, hex(0xC4566E), 0.35);
    });
    cat.add("pimple_01.png", 32, 32, [](cairo_t* cr) { pimple(cr, 32, 1); });

    cat.screen("Classes/SpaScene.cpp");
    for (int f = 2; f <= 5; ++f) cat.add(fmt("pimple_0%d.png", f), 32, 32, [f](cairo_t* cr) { pimple(cr, 32, f); });
    cat.add("spasection_soap_mask.png", kSoapMask.w, kSoapMask.h, [](cairo_t* cr) {
        design_space(cr, kSoapMask);
        face_mask(cr, kSoapMask, hex(0xEAF4FF), 21, true);
    });
    cat.add("spasection_lotion_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
        design_space(cr, kLotionMask);
        face_mask(cr, kLotionMask, hex(0x9ED9B4), 22, false);
    });
    cat.add("spasection_lostion-2_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
        design_space(cr, kLotionMask);
        face_mask(cr, kLotionMask, hex(0xF5A3BE), 23, false);
    });
    cat.add("spasection_lotion-3_mask.png", kLotionMask.w, kLotionMask.h, [](cairo_t* cr) {
        design_space(cr, kLotionMask);
        face_mask(cr, kLotionMask, hex(0xF6C878), 24, false);
    });
    cat.add("water.png", 28, 36, [](cairo_t* cr) { drop(cr, 28, 36); });
    cat.add("Spa_eye_pouch_1.png", kPouchL.w, kPouchL.h, [](cairo_t* cr) {
        design_space(cr, kPouchL);
        pouch(cr, kEyeL, 0);
    });
    cat.add("Spa_eye_pouch_2.png", kPouchR.w, kPouchR.h, [](cairo_t* cr) {
        design_space(cr, kPouchR);
        pouch(cr, kEyeR, 0);
    });
    cat.add("cukeTake.png", kCukeEyeL.w, kCukeEyeL.h, [](cairo_t* cr) { cucumber_slice(cr, 55, 55, 52, 0.2); });
    cat.add("cukeTake2.png", kCukeEyeR.w, kCukeEyeR.h, [](cairo_t* cr) { cucumber_slice(cr, 55, 55, 52, 0.7); });
    // Hit markers: only their boxes matter, they are never seen.
    for (const char* m : {"dott_sprite.png", "pimple_dott.png", "pimple_dott_2.png"})
        cat.add(m, 30, 30, [](cairo_t*) {});
}

}  // namespace art
