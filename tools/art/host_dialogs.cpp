// The host's dialogs and messages, drawn in the game's look: the parental
// gate (its panel, the slots that fill as digits are typed, the number pad
// and the close button), "Leave Bloom?" with Yes and No, and the photo's
// messages. The platform lays them over the running screen
// (platform/HostDialogs.cpp).
//
// Their words are pictures of their own, one set per language of the
// catalogue (po/*.po), named "<picture>.<language>.png" at the same size and
// place in every language: the titles on the panels' ribbons, the lines
// under them, each digit's word (alone and with its comma) for the gate to
// lay out on one baseline, Yes and No, and the message pills. Every text is
// set in one size for its kind in every language; one that would not fit
// its place (too wide, too many lines, a word broken, a letter the font has
// not) stops the build with the language and the text.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "art.h"

namespace art {

namespace {

// Sizes of the texts, the same in every language.
constexpr double kTitleSize = 38, kLineSize = 32, kWordSize = 40, kButtonSize = 40, kMessageSize = 30;
// The word pictures: all one height, the baseline at one height in them.
constexpr int kWordHeight = 68;
constexpr double kWordBaseline = 48, kWordPad = 3;
// A word with its comma holds the gap to the next word on its right, so
// that the gate sets the three pictures edge to edge; the widest number of
// a language must fit the card's line.
constexpr double kWordGap = 12, kWordLine = 576;
// The message pill and the room its words have beside the icon.
constexpr int kPillW = 620, kPillH = 136;
constexpr double kPillTextLeft = 122, kPillTextRight = 598;

std::mutex g_problems_lock;
std::vector<std::string> g_problems;

void problem(const std::string& what) {
  std::lock_guard<std::mutex> lock(g_problems_lock);
  g_problems.push_back(what);
}

// A layout of the text in the game's font at `size`, wrapped at `width`
// pixels when it is given.
PangoLayout* layout_of(cairo_t* cr, const std::string& text, double size, double width = 0) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("Comfortaa Bold");
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  if (width > 0) {
    pango_layout_set_width(layout, int(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

// Whether the laid-out text is set whole in the game's font, within
// `width` x `height` pixels (its outline included) and `lines` lines,
// broken only between words. Says what is wrong otherwise.
void check_fit(PangoLayout* layout, const std::string& text, const std::string& where, double width, double height,
               int lines, double outline) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  const std::string said = where + ": \"" + text + "\"";
  if (pango_layout_get_unknown_glyphs_count(layout) > 0) problem(said + " has letters the font has not");
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
    if (!run) continue;
    PangoFontDescription* fd = pango_font_describe(run->item->analysis.font);
    const std::string family = pango_font_description_get_family(fd);
    pango_font_description_free(fd);
    if (family != "Comfortaa") problem(said + " falls back to the font " + family);
  } while (pango_layout_iter_next_run(it));
  pango_layout_iter_free(it);
  const int count = pango_layout_get_line_count(layout);
  if (count > lines)
    problem(said + " takes " + std::to_string(count) + " lines, where " + std::to_string(lines) + " fit");
  for (int i = 0; i + 1 < count; ++i) {
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
    const size_t end = size_t(line->start_index + line->length);
    const bool atSpace = (end > 0 && text[end - 1] == ' ') || (end < text.size() && text[end] == ' ');
    if (!atSpace) problem(said + " breaks a word");
  }
  if (ink.width + 2 * outline > width || ink.height + 2 * outline > height)
    problem(said + " is " + std::to_string(ink.width) + " x " + std::to_string(ink.height) + " pixels, where " +
            std::to_string(int(width)) + " x " + std::to_string(int(height)) + " fit");
}

// Plum words with a white outline and a soft shadow, as every text of the game.
void paint_outlined(cairo_t* cr, PangoLayout* layout, double x, double y, double outline) {
  cairo_save(cr);
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  set(cr, pal::kPlum, 0.25);
  cairo_set_line_width(cr, outline * 2 + 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, pal::kWhite);
  cairo_set_line_width(cr, outline * 2);
  cairo_stroke_preserve(cr);
  set(cr, pal::kPlum);
  cairo_fill(cr);
  cairo_restore(cr);
}

double outline_of(double size) { return std::max(3.0, size * 0.14); }

// Text centred in a box of the picture (w x h at x, y), on as many lines as
// `lines` allows, checked to fit it.
void boxed_text(cairo_t* cr, const std::string& text, const std::string& where, double x, double y, double w, double h,
                double size, int lines = 1) {
  const double outline = outline_of(size);
  PangoLayout* layout = layout_of(cr, text, size, lines > 1 ? w - 2 * outline : 0);
  check_fit(layout, text, where, w, h, lines, outline);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Across by the ink (a line's own width); down by the lines' common height,
  // so that one line of any words sits on the same baseline.
  const double left = lines > 1 ? x + outline : x + (w - ink.width) / 2 - ink.x;
  paint_outlined(cr, layout, left, y + (h - logical.height) / 2 - logical.y, outline);
  g_object_unref(layout);
}

// A cream card with a pink outline and a rose ribbon for the title.
void panel(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 8, 40, w - 16, h - 48, 48);
  fill_gradient(cr, pal::kCream, hex(0xFCE4EC), shade(pal::kPink, 0.6), 5);
  rounded_rect(cr, 26, 58, w - 52, h - 84, 36);
  stitched_edge(cr, pal::kPink);
  ribbon_banner(cr, 20, w - 20, 6, 86, 24, pal::kRose);
}

// The current path as a thick white stroke with a plum edge.
void pictogram_stroke(cairo_t* cr) { edged_stroke(cr, pal::kPlum, 15, pal::kWhite, 8); }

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

// "!": something did not work.
void exclamation(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy - s);
  cairo_line_to(cr, cx, cy + s * 0.35);
  pictogram_stroke(cr);
  cairo_arc(cr, cx, cy + s * 0.95, 5.5, 0, 2 * M_PI);
  pictogram_fill(cr, 3);
}

// A clock face: wait a while.
void clock_face(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  pictogram_fill(cr, 3.5);
  cairo_move_to(cr, cx, cy - r * 0.62);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.2);
  set(cr, pal::kPlum);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
}

enum class Icon { Done, Failed, Later };

// A pill of a message: the words in plum on cream, its icon at the left.
void message(Catalog& cat, const Language& lang, const char* stem, const char* words, Rgb tone, Icon icon) {
  std::string text = lang(words);
  const std::string name = std::string(stem) + "." + lang.code + ".png";
  // Its last two words held together (a no-break space): no word alone on the second line.
  if (const size_t last = text.rfind(' '); last != std::string::npos) text.replace(last, 1, "\u00a0");
  cat.add(name, kPillW, kPillH, [text, name, tone, icon](cairo_t* cr) {
    rounded_rect(cr, 6, 8, kPillW - 12, kPillH - 16, (kPillH - 16) / 2.0);
    fill_gradient(cr, pal::kCream, lighten(tone, 0.55), shade(tone, 0.6), 4);
    const double cy = kPillH / 2.0;
    glossy_round(cr, 64, cy, 80, tone);
    if (icon == Icon::Done) tick(cr, 64, cy, 19);
    if (icon == Icon::Failed) exclamation(cr, 64, cy - 4, 16);
    if (icon == Icon::Later) clock_face(cr, 64, cy, 20);
    boxed_text(cr, text, name, kPillTextLeft, 16, kPillTextRight - kPillTextLeft, kPillH - 32, kMessageSize, 2);
  });
}

// A digit's word on the gate's line: as wide as the word, the baseline at
// kWordBaseline, so that the gate can set three of them side by side.
// Returns the picture's width.
int word(Catalog& cat, const Language& lang, int digit, bool comma) {
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  const std::string text = lang(kWords[digit], "gate digit") + (comma ? "," : "");
  const std::string name = fmt(comma ? "host_word_%d_comma" : "host_word_%d", digit) + "." + lang.code + ".png";
  // Measured on a scratch surface: the picture is as wide as the word.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* measure = cairo_create(scratch);
  PangoLayout* layout = layout_of(measure, text, kWordSize);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
  g_object_unref(layout);
  cairo_destroy(measure);
  cairo_surface_destroy(scratch);
  const double outline = outline_of(kWordSize);
  const int w = int(std::ceil(logical.width + 2 * (outline + kWordPad) + (comma ? kWordGap : 0)));
  cat.add(name, w, kWordHeight, [text, name, outline, baseline, w](cairo_t* cr) {
    PangoLayout* line = layout_of(cr, text, kWordSize);
    check_fit(line, text, name, w, kWordHeight, 1, outline);
    paint_outlined(cr, line, outline + kWordPad, kWordBaseline - baseline, outline);
    g_object_unref(line);
  });
  return w;
}

void button(Catalog& cat, const Language& lang, const char* stem, const char* words, Rgb tone) {
  const std::string text = lang(words), name = std::string(stem) + "." + lang.code + ".png";
  cat.add(name, 200, 96, [text, name, tone](cairo_t* cr) {
    glossy_pill(cr, 0, 0, 200, 96, tone);
    boxed_text(cr, text, name, 22, 10, 156, 72, kButtonSize);
  });
}

}  // namespace

void add_host_dialog_pictures(Catalog& cat, const std::vector<Language>& languages) {
  cat.section("host dialogs", "platform/HostDialogs.cpp");
  cat.add("host_gate_panel.png", 640, 880, [](cairo_t* cr) { panel(cr, 640, 880); });
  for (int d = 0; d <= 9; ++d)
    cat.add(fmt("host_key_%d.png", d), 116, 116, [d](cairo_t* cr) {
      glossy_round(cr, 58, 58, 110, d % 2 ? pal::kLavender : pal::kSky);
      outlined_text(cr, std::to_string(d), 58, 60, 58);
    });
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
  cat.add("host_leave_panel.png", 560, 340, [](cairo_t* cr) { panel(cr, 560, 340); });
  // The ring around the answer Return gives, drawn behind its pill: gold on
  // white (no plum, the colour of the words).
  cat.add("host_focus.png", 236, 132, [](cairo_t* cr) {
    rounded_rect(cr, 7, 7, 222, 118, 59);
    edged_stroke(cr, pal::kWhite, 11, pal::kGold, 6);
  });

  for (const Language& lang : languages) {
    cat.section("host dialogs " + lang.code, "platform/HostDialogs.cpp");
    const std::string at = "." + lang.code + ".png";
    // The ribbons' titles (the room between their notches) and the lines under them.
    const std::string gateTitle = lang("Ask a grown-up"), ask = lang("Tap these numbers:");
    // (the gate's title keeps clear of the close button on the card's corner)
    cat.add("host_gate_title" + at, 512, 72, [gateTitle, at](cairo_t* cr) {
      boxed_text(cr, gateTitle, "host_gate_title" + at, 0, 0, 512, 72, kTitleSize);
    });
    cat.add("host_gate_ask" + at, 580, 64,
            [ask, at](cairo_t* cr) { boxed_text(cr, ask, "host_gate_ask" + at, 0, 0, 580, 64, kLineSize); });
    const std::string leave = lang("Leave Bloom?"), soon = lang("See you soon!");
    cat.add("host_leave_title" + at, 460, 72,
            [leave, at](cairo_t* cr) { boxed_text(cr, leave, "host_leave_title" + at, 0, 0, 460, 72, kTitleSize); });
    cat.add("host_leave_text" + at, 480, 64,
            [soon, at](cairo_t* cr) { boxed_text(cr, soon, "host_leave_text" + at, 0, 0, 480, 64, kLineSize); });
    // The widest number the gate can ask for must fit its line.
    int widest = 0, widestComma = 0;
    for (int d = 0; d <= 9; ++d) {
      widest = std::max(widest, word(cat, lang, d, false));
      widestComma = std::max(widestComma, word(cat, lang, d, true));
    }
    const double line = 2 * widestComma + widest;
    if (line > kWordLine)
      problem(lang.code + ": the gate's widest number takes " + std::to_string(int(line)) + " of the " +
              std::to_string(int(kWordLine)) + " pixels of its line");
    button(cat, lang, "host_yes", "Yes", pal::kRose);
    button(cat, lang, "host_no", "No", pal::kMint);
    message(cat, lang, "host_msg_saved", "Saved to Pictures", pal::kMint, Icon::Done);
    message(cat, lang, "host_msg_downloaded", "Downloaded", pal::kMint, Icon::Done);
    message(cat, lang, "host_msg_opened", "Opened in your picture viewer", pal::kSky, Icon::Done);
    message(cat, lang, "host_msg_failed", "The photo could not be saved", pal::kRose, Icon::Failed);
    message(cat, lang, "host_msg_no_page", "The page could not be opened", pal::kRose, Icon::Failed);
    message(cat, lang, "host_msg_later", "Ask again in a minute", pal::kLavender, Icon::Later);
  }
}

std::vector<std::string> text_problems() {
  std::lock_guard<std::mutex> lock(g_problems_lock);
  return g_problems;
}

}  // namespace art
