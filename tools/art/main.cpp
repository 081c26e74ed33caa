// bloom_artgen ASSET_DIR MANIFEST_DIR [PO_DIR]
//
// Draws every picture of the game into ASSET_DIR, lists them (one
// "name<TAB>screen source" a line) in MANIFEST_DIR/art.txt and writes review
// sheets into ASSET_DIR/contact/: one contact sheet per family, and the
// girl's layer stacks of the spa screens composed as the screens stack them.
// The grown-ups' texts come from the catalogue of PO_DIR (po/*.po), one set
// of pictures of text per language (PO_DIR, or $BLOOM_PO_DIR).
//
//   bloom_artgen ASSET_DIR MANIFEST_DIR [PO_DIR] --pictures
//     the same without the review sheets (the second run of the
//     assets.deterministic test, which compares the game's files only).
//
// The build draws in steps instead, so that a change to one drawing redraws
// only what it draws (tools/art/CMakeLists.txt):
// (PO_DIR may come before each mode here too):
//   bloom_artgen ASSET_DIR MANIFEST_DIR --unit NAME LIST
//     draws the pictures of one unit (below) and lists them in LIST;
//   bloom_artgen ASSET_DIR MANIFEST_DIR --list
//     once every unit is drawn and shrunk: writes art.txt;
//   bloom_artgen ASSET_DIR MANIFEST_DIR --reviews CODE_STAMP
//     then, beside the rest of the build: the review sheets whose pictures
//     changed, from the drawings kept in ASSET_DIR/.drawn/ (review.h;
//     CODE_STAMP: when the sheets' code last changed).
#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "art.h"
#include "makeup_draw.h"
#include "review.h"
#include "stacks.h"
#include "dressup.h"
#include <stdexcept>

#include "tools/common/Generator.h"
#include "tools/common/Parallel.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

// Held by fail() while it prints, because picture and sheet jobs can report from several worker
// threads at once.
std::mutex g_log;

// Prints and returns; it does not end the run. The caller decides what a message means: main
// returns 1 after an error and carries on after a message that starts with "warning:".
void fail(const std::string& what) {
  std::lock_guard<std::mutex> lock(g_log);
  std::fprintf(stderr, "bloom_artgen: %s\n", what.c_str());
}

// Runs on worker threads, each call with its own surface and context, so p.draw must not change
// anything that another picture's draw uses. Pixels that p.draw leaves alone stay transparent in
// the PNG.
bool render(const Picture& p, const fs::path& dir) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
  cairo_t* cr = cairo_create(s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Keeps clips and transforms set by p.draw from outliving it. An extra cairo_restore inside
  // p.draw would use up this save, and the restore below would then put the context into an error
  // state that the status check reports.
  cairo_save(cr);
  p.draw(cr);
  cairo_restore(cr);
  // A cairo context keeps its first error, so this single check covers the surface's creation and
  // the drawing calls before it.
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  if (!ok) fail(p.name + ": " + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // After a drawing error nothing is written, so a PNG left by an earlier run stays as it was.
  if (ok && cairo_surface_write_to_png(s, (dir / p.name).c_str()) != CAIRO_STATUS_SUCCESS) {
    fail("cannot write " + (dir / p.name).string());
    ok = false;
  }
  cairo_surface_destroy(s);
  return ok;
}

// Runs jobs 0..n-1 over all cores; returns false if any job failed (each
// failing job has already said why).
bool parallel(size_t n, const std::function<bool(size_t)>& job) {
  std::vector<std::function<void()>> jobs;
  // The wrapped functions return nothing, so a false result travels as an exception and an empty
  // result from runParallel counts as success. The index is captured by value because the loop
  // goes on changing it.
  for (size_t i = 0; i < n; ++i)
    jobs.emplace_back([&job, i] {
      if (!job(i)) throw std::runtime_error("failed");
    });
  return toolkit::runParallel(jobs).empty();
}

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Squares are laid until the area is covered and the clip trims the overhang: a width of 205
  // needs 21 columns, the last one cut to 5 units.
  for (int j = 0; j * 10 < h; ++j)
    for (int i = 0; i * 10 < w; ++i) {
      double v = ((i + j) % 2) ? 0.86 : 0.97;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

// The column starts at x and is w wide, with the text centred inside it; y is the top of the first
// line, not its baseline.
void caption(cairo_t* cr, const std::string& text, double x, double y, double w) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("Comfortaa Bold");
  pango_font_description_set_absolute_size(fd, 12 * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  pango_layout_set_width(layout, int(w * PANGO_SCALE));
  // A long picture name without spaces can still break inside the word instead of running into the
  // next cell.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_text(layout, text.c_str(), -1);
  cairo_move_to(cr, x, y);
  set(cr, pal::kPlum);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

bool contact_sheet(const std::string& family, const std::vector<const Picture*>& pics, const fs::path& dir,
                   const fs::path& out) {
  std::vector<std::string> inputs;
  std::string key = family + "\n";
  for (const Picture* p : pics) {
    inputs.push_back(p->name);
    key += p->name + " " + std::to_string(p->w) + "x" + std::to_string(p->h) + "\n";
  }
  if (review::fresh(out, dir, inputs, key)) return true;
  const int cell_w = 220, cell_h = 262, box = 200, cols = 6;
  int rows = int((pics.size() + cols - 1) / cols);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cell_w, rows * cell_h + 40);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  caption(cr, family, 0, 10, cols * cell_w);
  for (size_t i = 0; i < pics.size(); ++i) {
    double x = (i % cols) * cell_w + 10, y = 40 + (i / cols) * cell_h;
    checkerboard(cr, x, y, box, box);
    cairo_surface_t* img = cairo_image_surface_create_from_png((dir / pics[i]->name).c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      double k = std::min(box / w, box / h);
      cairo_save(cr);
      cairo_translate(cr, x + (box - w * k) / 2, y + (box - h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    caption(cr, pics[i]->name + " " + std::to_string(pics[i]->w) + "x" + std::to_string(pics[i]->h), x - 5, y + box + 4,
            box + 10);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) fail("cannot write " + out.string());
  if (ok) review::made(out, key);
  return ok;
}

// The pictures come in units, each one function adding one or more families;
// their order is the order of art.txt.
// The catalogue of the grown-ups' texts, read once.
const char* g_po_dir = nullptr;
const std::vector<Language>& languages() {
  static const std::vector<Language> all = read_languages(g_po_dir);
  return all;
}
void add_host_dialogs(Catalog& cat) { add_host_dialog_pictures(cat, languages()); }

struct Unit {
  const char* name;
  void (*add)(Catalog&);
};
const Unit kUnits[] = {
    {"backgrounds", add_background_pictures},
    {"interface", add_interface_pictures},
    {"face", add_face_pictures},
    {"girls", add_figure_pictures},
    {"hair", add_hair_pictures},
    {"blemishes", add_blemish_pictures},
    {"spa_tools", add_spa_tool_pictures},
    {"makeup_hair", [](Catalog& c) { add_makeup_categories(c, 1, 1); }},
    {"makeup_face", [](Catalog& c) { add_makeup_categories(c, 2, 7); }},
    {"makeup_jewels", [](Catalog& c) { add_makeup_categories(c, 8, 9); }},
    {"makeup_desks", add_makeup_desks},
    {"paint", add_paint_pictures},
    {"dressup_girls", du::add_body_pictures},
    {"dressup_gowns", du::add_gowns},
    {"dressup_hair", du::add_hair_twins},
    {"dressup_makeup", du::add_makeup_twins},
    {"dressup_bouquets", du::add_bouquets},
    {"dressup_head_pieces", du::add_head_pieces},
    {"dressup_shoes", du::add_shoes},
    {"dressup_gloves", du::add_gloves},
    {"dressup_scene", du::add_scene_pictures},
    {"host_dialogs", add_host_dialogs},
    {"app_icon", add_app_icon_pictures},
};

bool writeList(const std::vector<Picture>& pics, const fs::path& list) {
  std::error_code ec;
  const fs::path tmp = list.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    for (const auto& p : pics) out << p.name << '\t' << p.source << '\n';
    if (!out) {
      fail("cannot write " + tmp.string());
      return false;
    }
  }
  fs::rename(tmp, list, ec);
  if (ec) fail("cannot write " + list.string());
  return !ec;
}

// The review sheets of the catalogue, from the pictures as drawn in `drawn`.
bool writeReviews(const std::vector<Picture>& pics, const fs::path& drawn, const fs::path& contact, size_t& sheetCount,
                  size_t& stackCount) {
  std::map<std::string, std::vector<const Picture*>> families;
  for (const auto& p : pics) families[p.family].push_back(&p);
  std::vector<std::pair<std::string, std::vector<const Picture*>>> sheets(families.begin(), families.end());
  auto stacks = review_stacks();
  for (auto& st : dressup_stacks()) stacks.push_back(st);
  sheetCount = sheets.size();
  stackCount = stacks.size();
  const bool ok = parallel(sheets.size() + stacks.size(), [&](size_t i) {
    if (i < sheets.size())
      return contact_sheet(sheets[i].first, sheets[i].second, drawn, contact / (sheets[i].first + ".png"));
    const Stack& st = stacks[i - sheets.size()];
    if (!compose_stack(st, drawn, contact / ("stack_" + st.name + ".png")))
      fail("warning: review stack " + st.name + " is incomplete");
    return true;
  });
  if (!ok) return false;
  if (!makeup::write_makeup_reviews(drawn, contact)) fail("warning: a makeup review sheet is incomplete");
  return true;
}

bool distinctNames(const std::vector<Picture>& pics) {
  std::set<std::string> names;
  for (const auto& p : pics)
    if (!names.insert(p.name).second) {
      fail("picture drawn twice: " + p.name);
      return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  g_po_dir = std::getenv("BLOOM_PO_DIR");
  if (argc > 3 && std::string(argv[3]).rfind("--", 0) != 0) {
    g_po_dir = argv[3];  // the catalogue given; the mode, if any, after it
    for (int i = 3; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
  }
  const std::string mode = argc > 3 ? argv[3] : "";
  const auto run = toolkit::startGenerator(argc, argv,
                                           (argc == 3 || (argc == 4 && mode == "--pictures") || (argc == 6 && mode == "--unit") ||
                                            (argc == 4 && mode == "--list") || (argc == 5 && mode == "--reviews")) &&
                                               g_po_dir,
                                           "[PO_DIR] [--pictures | --unit NAME LIST | --list | --reviews CODE_STAMP] "
                                           "(PO_DIR or BLOOM_PO_DIR in the environment)");
  if (!run) {
    std::fprintf(stderr, "units:");
    for (const Unit& u : kUnits) std::fprintf(stderr, " %s", u.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  const fs::path dir = run->assets, manifest_dir = run->manifests, contact = dir / "contact";
  std::error_code ec;
  fs::create_directories(contact, ec);
  auto seconds = [&] { return run->seconds(); };

  Catalog cat;
  const Unit* only = nullptr;
  for (const Unit& u : kUnits)
    if (mode == "--unit" && argv[4] == std::string(u.name)) only = &u;
  if (mode == "--unit" && !only) {
    fail(std::string("no unit of pictures is called \"") + argv[4] + "\"");
    return 2;
  }
  for (const Unit& u : kUnits)
    if (!only || only == &u) u.add(cat);
  const auto& pics = cat.pictures();
  if (!distinctNames(pics)) return 1;

  size_t sheets = 0, stacks = 0;
  if (mode == "--list" || mode == "--reviews") {
    // Every unit has been drawn and shrunk by now.
    for (const auto& p : pics)
      if (!fs::is_regular_file(dir / ".drawn" / p.name, ec)) {
        fail(p.name + " has not been drawn");
        return 1;
      }
    if (mode == "--list") return writeList(pics, manifest_dir / "art.txt") ? 0 : 1;
    // The sheets show the drawings; those whose pictures stayed the same stay too.
    review::keep_fresh_sheets(argv[4]);
    if (!writeReviews(pics, dir / ".drawn", contact, sheets, stacks)) return 1;
    std::printf("bloom_artgen: %zu contact sheets, %zu stacks in %.1f s\n", sheets, stacks, seconds());
    return 0;
  }

  // Fontconfig and the font map are set up once before the workers start.
  pango_cairo_font_map_get_default();
  if (!parallel(pics.size(), [&](size_t i) { return render(pics[i], dir); })) return 1;
  for (const std::string& text : text_problems()) fail(text);
  if (!text_problems().empty()) return 1;
  if (only) {
    if (!writeList(pics, argv[5])) return 1;
    std::printf("bloom_artgen: %zu pictures of %s in %.1f s\n", pics.size(), only->name, seconds());
    return 0;
  }
  // Review sheets, not part of the game.
  if (mode != "--pictures" && !writeReviews(pics, dir, contact, sheets, stacks)) return 1;
  if (!writeList(pics, manifest_dir / "art.txt")) return 1;
  std::printf("bloom_artgen: %zu pictures, %zu contact sheets, %zu stacks in %.1f s\n", pics.size(), sheets, stacks,
              seconds());
  return 0;
}
