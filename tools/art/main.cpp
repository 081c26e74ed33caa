// bloom_artgen ASSET_DIR MANIFEST_DIR [PO_DIR]
//
// Draws every picture of the game into ASSET_DIR, lists them (one
// "name<TAB>screen source" a line) in MANIFEST_DIR/art.txt and writes review
// sheets into ASSET_DIR/contact/: one contact sheet per family, and the
// girl's layer stacks of the spa screens composed as the screens stack them.
// The grown-ups' texts come from the catalogue of PO_DIR (po/*.po), one set
// of pictures of text per language (PO_DIR, or $BLOOM_PO_DIR).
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
#include "stacks.h"
#include "dressup.h"
#include <stdexcept>

#include "tools/common/Parallel.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

std::mutex g_log;

void fail(const std::string& what) {
  std::lock_guard<std::mutex> lock(g_log);
  std::fprintf(stderr, "bloom_artgen: %s\n", what.c_str());
}

bool render(const Picture& p, const fs::path& dir) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
  cairo_t* cr = cairo_create(s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_save(cr);
  p.draw(cr);
  cairo_restore(cr);
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  if (!ok) fail(p.name + ": " + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  cairo_surface_flush(s);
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
  for (int j = 0; j * 10 < h; ++j)
    for (int i = 0; i * 10 < w; ++i) {
      double v = ((i + j) % 2) ? 0.86 : 0.97;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void caption(cairo_t* cr, const std::string& text, double x, double y, double w) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string("Comfortaa Bold");
  pango_font_description_set_absolute_size(fd, 12 * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  pango_layout_set_width(layout, int(w * PANGO_SCALE));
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
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const char* po_dir = argc == 4 ? argv[3] : std::getenv("BLOOM_PO_DIR");
  if ((argc != 3 && argc != 4) || !po_dir) {
    std::fprintf(stderr, "usage: bloom_artgen ASSET_DIR MANIFEST_DIR PO_DIR (or BLOOM_PO_DIR in the environment)\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  const fs::path dir = argv[1], manifest_dir = argv[2], contact = dir / "contact";
  std::error_code ec;
  fs::create_directories(contact, ec);
  fs::create_directories(manifest_dir, ec);

  Catalog cat;
  add_background_pictures(cat);
  add_interface_pictures(cat);
  add_face_pictures(cat);
  add_figure_pictures(cat);
  add_hair_pictures(cat);
  add_blemish_pictures(cat);
  add_spa_tool_pictures(cat);
  add_makeup_pictures(cat);
  add_paint_pictures(cat);
  add_dressup_pictures(cat);
  add_host_dialog_pictures(cat, read_languages(po_dir));
  add_app_icon_pictures(cat);
  const auto& pics = cat.pictures();

  std::set<std::string> names;
  for (const auto& p : pics)
    if (!names.insert(p.name).second) {
      fail("picture drawn twice: " + p.name);
      return 1;
    }

  // Fontconfig and the font map are set up once before the workers start.
  pango_cairo_font_map_get_default();

  bool ok = parallel(pics.size(), [&](size_t i) { return render(pics[i], dir); });
  if (!ok) return 1;
  for (const std::string& text : text_problems()) fail(text);
  if (!text_problems().empty()) return 1;

  // Review sheets, not part of the game.
  std::map<std::string, std::vector<const Picture*>> families;
  for (const auto& p : pics) families[p.family].push_back(&p);
  std::vector<std::pair<std::string, std::vector<const Picture*>>> sheets(families.begin(), families.end());
  auto stacks = review_stacks();
  for (auto& st : dressup_stacks()) stacks.push_back(st);
  ok = parallel(sheets.size() + stacks.size(), [&](size_t i) {
    if (i < sheets.size())
      return contact_sheet(sheets[i].first, sheets[i].second, dir, contact / (sheets[i].first + ".png"));
    const Stack& st = stacks[i - sheets.size()];
    if (!compose_stack(st, dir, contact / ("stack_" + st.name + ".png")))
      fail("warning: review stack " + st.name + " is incomplete");
    return true;
  });
  if (!ok) return 1;
  if (!makeup::write_makeup_reviews(dir, contact)) fail("warning: a makeup review sheet is incomplete");

  const fs::path list = manifest_dir / "art.txt", tmp = manifest_dir / "art.txt.tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    for (const auto& p : pics) out << p.name << '\t' << p.source << '\n';
    if (!out) {
      fail("cannot write " + tmp.string());
      return 1;
    }
  }
  fs::rename(tmp, list, ec);
  if (ec) {
    fail("cannot write " + list.string());
    return 1;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bloom_artgen: %zu pictures, %zu contact sheets, %zu stacks in %.1f s\n", pics.size(), sheets.size(),
              stacks.size(), secs);
  return 0;
}
