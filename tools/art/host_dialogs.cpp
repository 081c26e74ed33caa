// The host's dialogs and messages, drawn in the game's look: the parental
// gate (its panel with the question, the digits' words, the slots that fill
// as digits are typed, the number pad and the close button), "Leave Bloom?"
// with Yes and No, and the photo's messages. The platform lays them over the
// running screen (platform/HostDialogs.cpp).
#include <cmath>

#include "art.h"

namespace art {

namespace {

// A cream card with a pink outline and a rose ribbon carrying the title.
void panel(cairo_t* cr, double w, double h, const std::string& title) {
  rounded_rect(cr, 8, 40, w - 16, h - 48, 48);
  fill_gradient(cr, pal::kCream, hex(0xFCE4EC), shade(pal::kPink, 0.6), 5);
  rounded_rect(cr, 26, 58, w - 52, h - 84, 36);
  stitched_edge(cr, pal::kPink);
  ribbon_banner(cr, w * 0.16, w * 0.84, 6, 86, 24, pal::kRose);
  outlined_text(cr, title, w / 2, 46, 40);
}

// The current path as a thick white stroke with a plum edge.
void pictogram_stroke(cairo_t* cr) {
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 15);
  cairo_stroke_preserve(cr);
  set(cr, pal::kWhite);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

void cross(cairo_t* cr, double c, double s) {
  cairo_move_to(cr, c - s, c - s);
  cairo_line_to(cr, c + s, c + s);
  cairo_move_to(cr, c + s, c - s);
  cairo_line_to(cr, c - s, c + s);
  pictogram_stroke(cr);
}

void tick(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s, cy);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.7);
  cairo_line_to(cr, cx + s, cy - s * 0.7);
  pictogram_stroke(cr);
}

// A pill of a message: the words in plum on cream, a small icon at the left.
void message(Catalog& cat, const char* name, const std::string& words, Rgb tone, bool good) {
  cat.add(name, 620, 110, [words, tone, good](cairo_t* cr) {
    rounded_rect(cr, 6, 8, 608, 94, 47);
    fill_gradient(cr, pal::kCream, lighten(tone, 0.55), shade(tone, 0.6), 4);
    glossy_round(cr, 58, 55, 72, tone);
    if (good)
      tick(cr, 58, 55, 18);
    else
      cross(cr, 58, 14);
    outlined_text(cr, words, 350, 55, words.size() > 22 ? 28 : 34);
  });
}

}  // namespace

void add_host_dialog_pictures(Catalog& cat) {
  cat.section("host dialogs", "platform/HostDialogs.cpp");
  cat.add("host_gate_panel.png", 640, 880, [](cairo_t* cr) {
    panel(cr, 640, 880, "Ask a grown-up");
    outlined_text(cr, "Tap these numbers:", 320, 142, 32);
  });
  for (int d = 0; d <= 9; ++d) {
    static const char* const kWords[] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    // Each word alone (the last of the number) and with its comma.
    for (const char* tail : {"", ","})
      cat.add(fmt(*tail ? "host_word_%d_comma.png" : "host_word_%d.png", d), 190, 72, [d, tail](cairo_t* cr) {
        outlined_text(cr, std::string(kWords[d]) + tail, 95, 36, 44, pal::kRose, pal::kWhite, 5);
      });
    cat.add(fmt("host_key_%d.png", d), 116, 116, [d](cairo_t* cr) {
      glossy_round(cr, 58, 58, 110, d % 2 ? pal::kLavender : pal::kSky);
      outlined_text(cr, std::to_string(d), 58, 60, 58);
    });
  }
  cat.add("host_slot.png", 70, 70, [](cairo_t* cr) {
    rounded_rect(cr, 5, 5, 60, 60, 16);
    fill_gradient(cr, pal::kWhite, pal::kCream, shade(pal::kLavender, 0.6), 4);
  });
  cat.add("host_slot_full.png", 70, 70, [](cairo_t* cr) {
    rounded_rect(cr, 5, 5, 60, 60, 16);
    fill_gradient(cr, pal::kWhite, pal::kCream, shade(pal::kLavender, 0.6), 4);
    star_path(cr, 35, 36, 22, 10, 5);
    fill_outlined(cr, pal::kGold, 3, 0.35);
  });
  cat.add("host_close.png", 84, 84, [](cairo_t* cr) {
    glossy_round(cr, 42, 42, 78, pal::kRose);
    cross(cr, 42, 14);
  });
  cat.add("host_leave_panel.png", 560, 340, [](cairo_t* cr) {
    panel(cr, 560, 340, "Leave Bloom?");
    outlined_text(cr, "See you soon!", 280, 142, 32);
  });
  cat.add("host_yes.png", 200, 96, [](cairo_t* cr) {
    glossy_pill(cr, 0, 0, 200, 96, pal::kRose);
    outlined_text(cr, "Yes", 100, 46, 42);
  });
  cat.add("host_no.png", 200, 96, [](cairo_t* cr) {
    glossy_pill(cr, 0, 0, 200, 96, pal::kMint);
    outlined_text(cr, "No", 100, 46, 42);
  });
  message(cat, "host_msg_saved.png", "Saved to Pictures", pal::kMint, true);
  message(cat, "host_msg_downloaded.png", "Downloaded", pal::kMint, true);
  message(cat, "host_msg_opened.png", "Opened in your picture viewer", pal::kSky, true);
  message(cat, "host_msg_failed.png", "The photo could not be saved", pal::kRose, false);
  message(cat, "host_msg_later.png", "Ask again in a minute", pal::kLavender, false);
}

}  // namespace art
