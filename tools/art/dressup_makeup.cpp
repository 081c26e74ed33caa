// The makeup level's items at the full-length girl's scale: irises, lashes
// and their closed twins, brows, lips, blush, eye shadow, necklaces and
// earrings, each with the colour and style of the close-up item of the same
// number. Number 0 is a transparent picture where "none" is allowed.
#include <cmath>

#include "dressup.h"
#include "families.h"
#include "makeup_items.h"
#include "shapes.h"

namespace art::du {
using namespace geo;
using namespace makeup;

namespace {

constexpr Pt kEyes[2] = {kBodyEyeL, kBodyEyeR};
double side_of(Pt c) { return c.x > kCx ? 1 : -1; }

// A point of the upper lid's curve, t 0 at the inner corner .. 1 outer.
Pt upper_lid(Pt c, double t) {
    const double s = side_of(c), hw = kEyeW / 2, top = kEyeTop / 0.75;
    Pt p0{c.x - s * hw, c.y - 1}, p1{c.x - s * (hw - 2), c.y + top}, p2{c.x + s * (hw - 2), c.y + top},
        p3{c.x + s * hw, c.y + 1};
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

// ---------------------------------------------------------------- eyes
void irises(cairo_t* cr, const IrisItem& it) {
    for (Pt c : kEyes) {
        cairo_save(cr);
        eye_opening(cr, c, 0.6);
        cairo_clip(cr);
        const Pt ic{c.x, c.y + 1};
        const double r = kIrisR;
        iris_ball(cr, ic, r, it.colour, {2, 0.5, 0.35, 0.7, 0.65, 0.45, 1.1});
        if (it.look == IrisLook::Rays) {
            set(cr, lighten(it.colour, 0.5), 0.8);
            cairo_set_line_width(cr, 0.8);
            for (int k = 0; k < 10; ++k) {
                double a = k * M_PI / 5;
                cairo_move_to(cr, ic.x + std::cos(a) * 3.8, ic.y + std::sin(a) * 3.8);
                cairo_line_to(cr, ic.x + std::cos(a) * 6.8, ic.y + std::sin(a) * 6.8);
            }
            cairo_stroke(cr);
        } else if (it.look == IrisLook::Ring) {
            cairo_arc(cr, ic.x, ic.y, 5.6, 0, 2 * M_PI);
            set(cr, lighten(it.colour, 0.55), 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            cairo_arc(cr, ic.x, ic.y, r - 0.9, 0, 2 * M_PI);
            set(cr, shade(it.colour, 0.4), 0.9);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        cairo_arc(cr, ic.x, ic.y, 3.4, 0, 2 * M_PI);
        set(cr, hex(0x1E1020));
        cairo_fill(cr);
        // highlights: big top-left, small bottom-right
        set(cr, pal::kWhite);
        if (it.look == IrisLook::Heart)
            heart_path(cr, ic.x - 3, ic.y + 3, 2.6);
        else if (it.look == IrisLook::Sparkle)
            star_path(cr, ic.x - 3, ic.y + 3, 3.6, 1.1, 4);
        else
            cairo_arc(cr, ic.x - 2.8, ic.y + 3, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, ic.x + 3, ic.y - 2.8, 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
        // the upper lid's shadow on the eye
        lid_shadow(cr, c.y + kEyeTop, 6);
        cairo_restore(cr);
    }
}

// ---------------------------------------------------------------- lashes
void lash_stroke(cairo_t* cr, Pt root, double dir, double len, double curl, double w) {
    // a tapered lash leaving the lid in direction `dir` (radians), curling
    // further outward along its length
    const double a1 = dir, a2 = dir + curl;
    Pt m{root.x + std::cos(a1) * len * 0.55, root.y + std::sin(a1) * len * 0.55};
    Pt tip{m.x + std::cos(a2) * len * 0.5, m.y + std::sin(a2) * len * 0.5};
    const double nx = -std::sin(a1) * w / 2, ny = std::cos(a1) * w / 2;
    cairo_move_to(cr, root.x + nx, root.y + ny);
    cairo_curve_to(cr, m.x + nx * 0.6, m.y + ny * 0.6, m.x + nx * 0.3, m.y + ny * 0.3, tip.x, tip.y);
    cairo_curve_to(cr, m.x - nx * 0.3, m.y - ny * 0.3, m.x - nx * 0.6, m.y - ny * 0.6, root.x - nx, root.y - ny);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void upper_lashes(cairo_t* cr, const LashItem& l) {
    const double len = std::max(2.6, l.length / 4.2);
    for (Pt c : kEyes) {
        const double s = side_of(c);
        set(cr, l.colour);
        // a thicker line on top of the liner for the bold styles
        if (l.line > 5.5) {
            const double extra = (l.line - 5) / 4;
            cairo_move_to(cr, upper_lid(c, 0.05).x, upper_lid(c, 0.05).y + 0.6);
            for (int i = 1; i <= 10; ++i) {
                Pt q = upper_lid(c, 0.05 + 0.95 * i / 10);
                cairo_line_to(cr, q.x, q.y + 0.6 + extra * i / 10);
            }
            cairo_set_line_width(cr, 1 + extra);
            cairo_stroke(cr);
        }
        if (l.wing > 0) {
            Pt o = upper_lid(c, 1);
            const double wl = l.wing / 4;
            cairo_move_to(cr, o.x - s * 3, o.y + 2.5);
            cairo_line_to(cr, o.x + s * wl, o.y + wl * 0.55 + 1.5);
            cairo_line_to(cr, o.x - s * 1, o.y - 0.5);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        for (int i = 0; i < l.count; ++i) {
            double t = 1 - l.spread + l.spread * (l.count == 1 ? 1 : double(i) / (l.count - 1));
            t = std::clamp(t, 0.08, 0.98);
            Pt root = upper_lid(c, t);
            // lashes lean outward more towards the outer corner
            double dir = M_PI / 2 - s * (0.25 + t * 0.9);
            double ll = len * (0.65 + 0.35 * t);
            lash_stroke(cr, {root.x, root.y + 0.5}, dir, ll, -s * l.curl * 0.6, 1.3);
        }
        for (int i = 0; i < l.lower; ++i) {
            double t = 0.45 + 0.5 * (l.lower == 1 ? 1 : double(i) / (l.lower - 1));
            Pt root{c.x + s * (t * 2 - 1) * kEyeW / 2 * 0.9, c.y - kEyeBottom * (1 - std::pow(t * 2 - 1, 2)) * 0.95 - 0.5};
            lash_stroke(cr, root, -M_PI / 2 - s * (0.2 + t * 0.5), len * 0.35, 0, 0.9);
        }
    }
}

void closed_lashes(cairo_t* cr, const LashItem& l) {
    // the same lashes hanging down from the closed lid's lower edge
    const double len = std::max(3.0, l.length / 4.2) + 2.5;
    for (Pt c : kEyes) {
        const double s = side_of(c);
        set(cr, l.colour);
        const int n = std::max(3, std::min(l.count, 8));
        for (int i = 0; i < n; ++i) {
            double t = 1 - l.spread + l.spread * (double(i) / (n - 1));
            t = std::clamp(t, 0.15, 0.95);
            double x = c.x + s * (t * 2 - 1) * 16;
            double u = (x - (c.x - 17)) / 34;
            double y = c.y - kClosedLidLow * 4 * u * (1 - u) + 0.5;
            lash_stroke(cr, {x, y}, -M_PI / 2 + s * (0.3 + t * 0.5), len * (0.7 + 0.3 * t), s * l.curl * 0.4, 1.2);
        }
        if (l.wing > 0) {
            Pt o{c.x + s * 16, c.y + 1.5};
            cairo_move_to(cr, o.x - s * 3, o.y + 0.5);
            cairo_line_to(cr, o.x + s * l.wing / 5, o.y - 1);
            cairo_line_to(cr, o.x - s * 2, o.y - 2);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

// ---------------------------------------------------------------- brows
void brows(cairo_t* cr, const BrowItem& b) {
    const double k = 0.25;
    for (Pt c : {du::kBrowL, du::kBrowR}) {
        const double s = side_of(c);
        const double hl = b.length * k / 2, th = std::max(2.0, b.thick * k), arch = b.arch * k, tilt = b.tilt * k;
        Pt inner{c.x - s * hl, c.y - tilt / 2}, outer{c.x + s * hl, c.y + tilt / 2};
        const double px = inner.x + (outer.x - inner.x) * b.peak;
        const double py = (inner.y + outer.y) / 2 + arch + 1;
        if (b.feathered) {
            set(cr, b.colour, 0.9);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            for (int i = 0; i < 12; ++i) {
                double t = i / 11.0;
                double x = inner.x + (outer.x - inner.x) * t;
                double y = inner.y + (py - inner.y) * std::sin(std::min(1.0, t / b.peak) * M_PI / 2) -
                           std::max(0.0, t - b.peak) / (1 - b.peak) * (py - outer.y);
                double h = th * (1 - (1 - b.taper) * t);
                cairo_move_to(cr, x - s * 1, y - h / 2);
                cairo_line_to(cr, x + s * 1.2, y + h / 2);
                cairo_set_line_width(cr, 1.1);
                cairo_stroke(cr);
            }
            continue;
        }
        cairo_move_to(cr, inner.x, inner.y - th / 2);
        cairo_curve_to(cr, px - s * 3, py - th * 0.5, px + s * 1, py - th * 0.5, outer.x, outer.y - th * b.taper * 0.3);
        cairo_curve_to(cr, px + s * 1, py + th * b.taper, px - s * 3, py + th * 0.55, inner.x, inner.y + th / 2);
        cairo_curve_to(cr, inner.x - s * 1.2, inner.y + 1, inner.x - s * 1.2, inner.y - 1, inner.x, inner.y - th / 2);
        cairo_close_path(cr);
        fill_gradient(cr, lighten(b.colour, 0.1), shade(b.colour, 0.95), shade(b.colour, 0.7), 0.8);
    }
}

// ---------------------------------------------------------------- lips
void lips(cairo_t* cr, const LipItem& l) {
    const Pt m = kBodyLips;
    double hw = 12, up = 5.5, low = 6.5, bow = 1.2;
    switch (l.shape) {
        case LipShape::Full: hw = 13, up = 6.5, low = 8; break;
        case LipShape::Heart: hw = 9, up = 6, low = 7, bow = 2.4; break;
        case LipShape::Bow: hw = 9.5, up = 5.5, low = 5.5, bow = 2.6; break;
        case LipShape::Pout: hw = 8.5, up = 6, low = 7.5; break;
        case LipShape::Wide: hw = 15, up = 4.5, low = 6; break;
        case LipShape::Thin: hw = 12, up = 3, low = 3.6; break;
        default: break;
    }
    const double smile = l.shape == LipShape::Wide ? 3.5 : 2.2;  // corners lifted
    auto upper = [&](cairo_t* c) {
        cairo_move_to(c, m.x - hw, m.y + smile);
        cairo_curve_to(c, m.x - hw * 0.7, m.y + up * 0.7, m.x - hw * 0.45, m.y + up + bow * 0.3, m.x - hw * 0.25, m.y + up);
        cairo_curve_to(c, m.x - hw * 0.1, m.y + up, m.x - 1, m.y + up - bow, m.x, m.y + up - bow);
        cairo_curve_to(c, m.x + 1, m.y + up - bow, m.x + hw * 0.1, m.y + up, m.x + hw * 0.25, m.y + up);
        cairo_curve_to(c, m.x + hw * 0.45, m.y + up + bow * 0.3, m.x + hw * 0.7, m.y + up * 0.7, m.x + hw, m.y + smile);
        cairo_curve_to(c, m.x + hw * 0.5, m.y - 0.6, m.x - hw * 0.5, m.y - 0.6, m.x - hw, m.y + smile);
        cairo_close_path(c);
    };
    auto lower = [&](cairo_t* c) {
        cairo_move_to(c, m.x - hw, m.y + smile);
        cairo_curve_to(c, m.x - hw * 0.5, m.y - 0.6, m.x + hw * 0.5, m.y - 0.6, m.x + hw, m.y + smile);
        if (l.shape == LipShape::Heart) {
            cairo_curve_to(c, m.x + hw * 0.8, m.y - low * 0.6, m.x + hw * 0.2, m.y - low * 0.9, m.x, m.y - low);
            cairo_curve_to(c, m.x - hw * 0.2, m.y - low * 0.9, m.x - hw * 0.8, m.y - low * 0.6, m.x - hw, m.y + smile);
        } else {
            cairo_curve_to(c, m.x + hw * 0.8, m.y - low * 0.9, m.x + hw * 0.4, m.y - low, m.x, m.y - low);
            cairo_curve_to(c, m.x - hw * 0.4, m.y - low, m.x - hw * 0.8, m.y - low * 0.9, m.x - hw, m.y + smile);
        }
        cairo_close_path(c);
    };
    const Rgb c = l.colour;
    upper(cr);
    fill_gradient(cr, shade(c, 0.95), shade(c, 0.85), shade(c, 0.62), 1);
    lower(cr);
    fill_gradient(cr, lighten(c, 0.08), shade(c, 0.92), shade(c, 0.62), 1);
    if (l.shape == LipShape::Ombre) {
        soft_spot(cr, m.x, m.y + 0.5, hw * 0.55, (up + low) * 0.4, l.second, 0.9);
    }
    // the smiling mouth line
    cairo_move_to(cr, m.x - hw - 0.6, m.y + smile + 0.6);
    cairo_curve_to(cr, m.x - hw * 0.5, m.y - 0.6, m.x + hw * 0.5, m.y - 0.6, m.x + hw + 0.6, m.y + smile + 0.6);
    set(cr, shade(c, 0.48));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    const double ga = l.shape == LipShape::Glossy ? 0.9 : 0.65;
    gloss(cr, m.x - 1.5, m.y - low * 0.55, hw * 0.32, 1.3, ga);
    if (l.shape == LipShape::Glossy) gloss(cr, m.x - hw * 0.4, m.y + up * 0.55, hw * 0.18, 0.9, 0.8);
}

// ---------------------------------------------------------------- blush
void blush(cairo_t* cr, const BlushItem& b) {
    const Rgb c = b.colour;
    for (Pt p : {du::kCheekL, du::kCheekR}) {
        const double s = side_of(p);
        switch (b.look) {
            case BlushLook::Round: soft_spot(cr, p.x, p.y, 11, 9, c, 0.6); break;
            case BlushLook::Oval: soft_spot(cr, p.x, p.y, 14, 8, c, 0.6); break;
            case BlushLook::Sweep:
                cairo_save(cr);
                cairo_translate(cr, p.x + s * 2, p.y + 2);
                cairo_rotate(cr, s * 0.45);
                soft_spot(cr, 0, 0, 16, 6, c, 0.62);
                cairo_restore(cr);
                break;
            case BlushLook::Heart:
                soft_spot(cr, p.x, p.y, 12, 9, c, 0.28);
                heart_path(cr, p.x, p.y - 1, 4.4);
                set(cr, c, 0.75);
                cairo_fill(cr);
                break;
            case BlushLook::Star:
                soft_spot(cr, p.x, p.y, 12, 9, c, 0.4);
                star_path(cr, p.x + s * 3, p.y + 2, 4.2, 1.8, 5);
                set(cr, c, 0.85);
                cairo_fill(cr);
                break;
            case BlushLook::Dots:
                soft_spot(cr, p.x, p.y, 11, 8, c, 0.25);
                for (auto [dx, dy] : {std::pair{-3.5, 1.5}, {3.5, 1.5}, {0.0, -2.5}}) {
                    cairo_arc(cr, p.x + dx, p.y + dy, 1.6, 0, 2 * M_PI);
                    set(cr, c, 0.85);
                    cairo_fill(cr);
                }
                break;
            case BlushLook::Glow:
                soft_spot(cr, p.x, p.y, 16, 12, c, 0.35);
                soft_spot(cr, p.x, p.y, 7, 5, c, 0.6);
                break;
        }
    }
}

// ---------------------------------------------------------------- eye shadow
void eye_shadow(cairo_t* cr, const ShadowItem& e) {
    for (Pt c : kEyes) {
        const double s = side_of(c);
        switch (e.look) {
            case ShadowLook::Lid: soft_spot(cr, c.x, c.y + 6, 19, 13, e.colour, 0.75); break;
            case ShadowLook::Smoky:
                soft_spot(cr, c.x, c.y + 8, 21, 15, e.colour, 0.45);
                soft_spot(cr, c.x, c.y + 4, 18, 9, shade(e.colour, 0.7), 0.8);
                break;
            case ShadowLook::Wing:
                soft_spot(cr, c.x, c.y + 5, 17, 11, e.colour, 0.6);
                cairo_save(cr);
                cairo_translate(cr, c.x + s * 13, c.y + 8);
                cairo_rotate(cr, s * 0.5);
                soft_spot(cr, 0, 0, 12, 6, e.colour, 0.8);
                cairo_restore(cr);
                break;
            case ShadowLook::TwoTone:
                soft_spot(cr, c.x - s * 7, c.y + 6, 12, 12, e.colour, 0.75);
                soft_spot(cr, c.x + s * 8, c.y + 6, 12, 12, e.second, 0.75);
                break;
            case ShadowLook::Glitter: {
                soft_spot(cr, c.x, c.y + 6, 19, 13, e.colour, 0.6);
                Dice d(uint32_t(c.x));
                for (int i = 0; i < 8; ++i) {
                    cairo_arc(cr, c.x + d.range(-15, 15), c.y + d.range(9, 17), d.range(0.6, 1.2), 0, 2 * M_PI);
                    set(cr, pal::kWhite, 0.95);
                    cairo_fill(cr);
                }
                break;
            }
            case ShadowLook::Halo:
                soft_spot(cr, c.x, c.y + 6, 19, 12, lighten(e.colour, 0.3), 0.45);
                soft_spot(cr, c.x - s * 12, c.y + 5, 8, 9, shade(e.colour, 0.8), 0.75);
                soft_spot(cr, c.x + s * 13, c.y + 6, 8, 9, shade(e.colour, 0.8), 0.75);
                break;
        }
    }
}

// ---------------------------------------------------------------- necklaces
// The chain around the neck's base: from the left side of the neck down to
// its lowest point and up the other side.
Pt chain_at(double t, double drop) {  // t 0..1
    const double x = kCx - 26 + 52 * t;
    const double u = 2 * t - 1;
    return {x, 746 - drop * (1 - u * u)};
}

void metal_dot(cairo_t* cr, Pt p, double r, Rgb c) {
    cairo_arc(cr, p.x, p.y, r, 0, 2 * M_PI);
    fill_gradient(cr, lighten(c, 0.45), shade(c, 0.9), shade(c, 0.6), 0.8);
}

void chain(cairo_t* cr, double drop, Rgb c, double w = 1.3) {
    cairo_move_to(cr, chain_at(0, drop).x, chain_at(0, drop).y);
    for (int i = 1; i <= 16; ++i) cairo_line_to(cr, chain_at(i / 16.0, drop).x, chain_at(i / 16.0, drop).y);
    rimmed_stroke(cr, c, w, w + 1);
}

void beads(cairo_t* cr, double drop, int n, double r, Rgb c, bool rainbow) {
    static const Rgb rb[] = {hex(0xF04C9A), hex(0xF2C14E), hex(0x5CCB9A), hex(0x3C8DE0), hex(0x9A5CE0)};
    for (int i = 0; i < n; ++i) {
        Pt p = chain_at((i + 0.5) / n, drop);
        metal_dot(cr, p, r, rainbow ? rb[i % 5] : c);
    }
}

void necklace(cairo_t* cr, const NecklaceItem& k) {
    const Pt low = chain_at(0.5, 20);
    Pt pendant{low.x, low.y - 5};
    switch (k.kind) {
        case NecklaceKind::Pearls: beads(cr, 20, 13, 2.4, k.gem, false); break;
        case NecklaceKind::DoublePearls:
            beads(cr, 16, 12, 2.2, k.gem, false);
            beads(cr, 26, 14, 2.2, k.gem, false);
            break;
        case NecklaceKind::Beads: beads(cr, 20, 12, 2.6, k.gem, true); break;
        case NecklaceKind::HeartPendant:
            chain(cr, 20, k.metal);
            heart_path(cr, pendant.x, pendant.y - 1, 4.5);
            fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.9);
            break;
        case NecklaceKind::StarPendant:
            chain(cr, 20, k.metal);
            star_path(cr, pendant.x, pendant.y, 6, 2.6, 5);
            fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.9);
            break;
        case NecklaceKind::Locket:
            chain(cr, 20, k.metal);
            cairo_arc(cr, pendant.x, pendant.y, 4.8, 0, 2 * M_PI);
            fill_gradient(cr, lighten(k.metal, 0.4), k.metal, shade(k.metal, 0.55), 1);
            heart_path(cr, pendant.x, pendant.y - 0.5, 2);
            set(cr, k.gem);
            cairo_fill(cr);
            break;
        case NecklaceKind::Teardrop:
            chain(cr, 20, k.metal);
            cairo_move_to(cr, pendant.x, pendant.y + 4);
            cairo_curve_to(cr, pendant.x + 5, pendant.y - 2, pendant.x + 4, pendant.y - 8, pendant.x, pendant.y - 8);
            cairo_curve_to(cr, pendant.x - 4, pendant.y - 8, pendant.x - 5, pendant.y - 2, pendant.x, pendant.y + 4);
            fill_gradient(cr, lighten(k.gem, 0.4), k.gem, shade(k.gem, 0.55), 0.9);
            break;
        case NecklaceKind::Crescent:
            chain(cr, 20, k.metal);
            cairo_new_sub_path(cr);
            cairo_arc(cr, pendant.x, pendant.y, 5, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, pendant.x + 2.4, pendant.y + 1.6, 4.2, 2 * M_PI, 0);
            fill_gradient(cr, lighten(k.gem, 0.3), k.gem, shade(k.metal, 0.6), 0.9);
            break;
        case NecklaceKind::Butterfly:
            chain(cr, 20, k.metal);
            for (int s : {-1, 1}) {
                ellipse(cr, pendant.x + s * 3.2, pendant.y + 1.5, 3.4, 3);
                ellipse(cr, pendant.x + s * 2.6, pendant.y - 3, 2.4, 2.2);
            }
            fill_gradient(cr, lighten(k.gem, 0.35), k.gem, shade(k.gem, 0.55), 0.8);
            break;
        case NecklaceKind::Choker:
        case NecklaceKind::BowChoker: {
            // a band close round the neck
            cairo_move_to(cr, kNeckL + 1, 760);
            cairo_curve_to(cr, kNeckL + 14, 753, kNeckR - 14, 753, kNeckR - 1, 760);
            rimmed_stroke(cr, k.metal, 4.5, 6.5);
            if (k.kind == NecklaceKind::Choker)
                gem(cr, {kCx, 753}, 4, k.gem);
            else
                bow(cr, {kCx, 754}, 8.5, k.gem, 0, {0.8});
            break;
        }
        case NecklaceKind::GemCollar:
            chain(cr, 14, k.metal);
            for (int i = 0; i < 7; ++i) gem(cr, chain_at(0.2 + i * 0.1, 14), 2.6, k.gem);
            break;
        case NecklaceKind::Flowers:
            chain(cr, 20, k.metal);
            for (int i = 0; i < 5; ++i) {
                Pt p = chain_at(0.15 + i * 0.175, 20);
                for (int j = 0; j < 5; ++j) {
                    double a = j * 2 * M_PI / 5;
                    cairo_arc(cr, p.x + std::cos(a) * 1.8, p.y + std::sin(a) * 1.8, 1.6, 0, 2 * M_PI);
                }
                set(cr, k.gem);
                cairo_fill(cr);
                cairo_arc(cr, p.x, p.y, 1, 0, 2 * M_PI);
                set(cr, pal::kGold);
                cairo_fill(cr);
            }
            break;
        case NecklaceKind::Shells:
            chain(cr, 20, k.metal, 1);
            for (int i = 0; i < 5; ++i) {
                Pt p = chain_at(0.15 + i * 0.175, 20);
                cairo_move_to(cr, p.x, p.y + 0.5);
                cairo_arc(cr, p.x, p.y - 0.5, 3, M_PI * 1.1, M_PI * 1.9);
                cairo_close_path(cr);
                fill_gradient(cr, lighten(k.gem, 0.3), k.gem, shade(k.gem, 0.6), 0.8);
            }
            break;
        case NecklaceKind::Layered:
            for (double d : {12.0, 20.0, 28.0}) {
                chain(cr, d, k.metal, 1);
                metal_dot(cr, chain_at(0.5, d), 1.8, k.gem);
            }
            break;
    }
}

// ---------------------------------------------------------------- earrings
void earring(cairo_t* cr, Pt lobe, const EarringItem& e) {
    const Rgb m = e.metal, g = e.gem;
    auto chain_to = [&](double len) {
        cairo_move_to(cr, lobe.x, lobe.y);
        cairo_line_to(cr, lobe.x, lobe.y - len);
        set(cr, shade(m, 0.6));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        return Pt{lobe.x, lobe.y - len};
    };
    auto shiny = [&](Rgb c) { fill_gradient(cr, lighten(c, 0.4), c, shade(c, 0.55), 0.9); };
    switch (e.kind) {
        case EarringKind::Stud:
            cairo_arc(cr, lobe.x, lobe.y, 3, 0, 2 * M_PI);
            shiny(g);
            break;
        case EarringKind::Hoop:
        case EarringKind::DoubleHoop:
            cairo_arc(cr, lobe.x, lobe.y - 6, 6, 0, 2 * M_PI);
            rimmed_stroke(cr, m, 1.6, 2.6);
            if (e.kind == EarringKind::DoubleHoop) {
                cairo_arc(cr, lobe.x, lobe.y - 4, 3.4, 0, 2 * M_PI);
                rimmed_stroke(cr, m, 1.2, 2.2);
            }
            break;
        case EarringKind::PearlDrop: {
            Pt p = chain_to(5);
            cairo_arc(cr, p.x, p.y - 2.6, 3, 0, 2 * M_PI);
            fill_gradient(cr, pal::kWhite, g, shade(g, 0.75), 0.9);
            break;
        }
        case EarringKind::Heart: {
            Pt p = chain_to(4);
            heart_path(cr, p.x, p.y - 3.5, 3.6);
            shiny(g);
            break;
        }
        case EarringKind::Star: {
            Pt p = chain_to(4);
            star_path(cr, p.x, p.y - 4, 4.6, 2, 5);
            shiny(g);
            break;
        }
        case EarringKind::Flower:
            for (int j = 0; j < 5; ++j) {
                double a = j * 2 * M_PI / 5;
                cairo_arc(cr, lobe.x + std::cos(a) * 2.4, lobe.y + std::sin(a) * 2.4, 2, 0, 2 * M_PI);
            }
            fill_gradient(cr, g, shade(g, 0.92), shade(m, 0.6), 0.7);
            cairo_arc(cr, lobe.x, lobe.y, 1.3, 0, 2 * M_PI);
            set(cr, m);
            cairo_fill(cr);
            break;
        case EarringKind::Chandelier:
            metal_dot(cr, lobe, 1.8, m);
            for (int j = -2; j <= 2; ++j) {
                Pt q{lobe.x + j * 2.6, lobe.y - 6 - (2 - std::abs(j)) * 2.4};
                cairo_move_to(cr, lobe.x, lobe.y);
                cairo_line_to(cr, q.x, q.y);
                set(cr, shade(m, 0.6));
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
                gem(cr, q, 2.2, g);
            }
            break;
        case EarringKind::Tassel: {
            Pt p = chain_to(3);
            metal_dot(cr, p, 1.8, m);
            cairo_move_to(cr, p.x - 2.4, p.y - 1);
            cairo_line_to(cr, p.x + 2.4, p.y - 1);
            cairo_line_to(cr, p.x + 3.2, p.y - 13);
            cairo_line_to(cr, p.x - 3.2, p.y - 13);
            cairo_close_path(cr);
            shiny(g);
            break;
        }
        case EarringKind::Crescent: {
            Pt p = chain_to(3);
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y - 4.5, 4.6, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, p.x + 2.2, p.y - 3.2, 3.8, 2 * M_PI, 0);
            fill_gradient(cr, lighten(g, 0.3), g, shade(m, 0.6), 0.9);
            break;
        }
        case EarringKind::Bow:
            bow(cr, lobe, 5.4, g, 0, {0.8});
            cairo_arc(cr, lobe.x, lobe.y - 5, 2.2, 0, 2 * M_PI);
            fill_gradient(cr, pal::kWhite, makeup::kPearl, shade(makeup::kPearl, 0.75), 0.8);
            break;
        case EarringKind::Butterfly: {
            Pt p = chain_to(4);
            for (int s : {-1, 1}) {
                ellipse(cr, p.x + s * 2.8, p.y - 2, 3, 2.6);
                ellipse(cr, p.x + s * 2.2, p.y - 6, 2, 2);
            }
            shiny(g);
            break;
        }
        case EarringKind::Cherry:
            for (int s : {-1, 1}) {
                cairo_move_to(cr, lobe.x, lobe.y);
                cairo_curve_to(cr, lobe.x + s * 2, lobe.y - 3, lobe.x + s * 3, lobe.y - 5, lobe.x + s * 3.5, lobe.y - 8);
                set(cr, m);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
                cairo_arc(cr, lobe.x + s * 3.5, lobe.y - 10, 2.8, 0, 2 * M_PI);
                shiny(g);
            }
            break;
        case EarringKind::Triangle: {
            Pt p = chain_to(3);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + 4, p.y - 8);
            cairo_line_to(cr, p.x - 4, p.y - 8);
            cairo_close_path(cr);
            shiny(g);
            break;
        }
        case EarringKind::LongDrop: {
            Pt p = chain_to(11);
            cairo_move_to(cr, p.x, p.y);
            cairo_curve_to(cr, p.x + 3.6, p.y - 3, p.x + 3, p.y - 8, p.x, p.y - 8);
            cairo_curve_to(cr, p.x - 3, p.y - 8, p.x - 3.6, p.y - 3, p.x, p.y);
            shiny(g);
            break;
        }
    }
}

void both_earrings(cairo_t* cr, const EarringItem& e) {
    for (Pt lobe : {kLobeL, kLobeR}) earring(cr, lobe, e);
}

// Numbered family with optional transparent 0, on the full canvas or the
// eye-line canvas.
template <class T, std::size_t N>
void family(Catalog& cat, const char* pattern, const T (&table)[N], bool eye_line, bool with_none,
            void (*draw)(cairo_t*, const T&)) {
    add_layer_family(cat, pattern, eye_line ? kBodyEyeLine : kBody, int(N), with_none,
                     [&table, draw](cairo_t* cr, int n) { draw(cr, item(table, n)); });
}

}  // namespace

void add_makeup_twins(Catalog& cat) {
    cat.section("dressup_makeup", kSource);
    family(cat, "dressup_eye_%d.png", kIris, true, false, irises);
    family(cat, "dressup_eyelash_%d.png", kLash, true, false, upper_lashes);
    family(cat, "dressup_close_eyelash_%d.png", kLash, true, false, closed_lashes);
    family(cat, "dressup_eye_shadow_%d.png", kShadow, true, true, eye_shadow);
    family(cat, "dressup_eyebrow_%d.png", kBrow, false, false, brows);
    family(cat, "dressup_lips_%d.png", makeup::kLips, false, false, lips);
    family(cat, "dressup_blush_%d.png", kBlush, false, true, blush);
    cat.section("dressup_jewellery", kSource);
    family(cat, "dressup_necklace_%d.png", makeup::kNecklace, false, true, necklace);
    family(cat, "dressup_erring_%d.png", kEarring, false, true, both_earrings);
}

}  // namespace art::du
