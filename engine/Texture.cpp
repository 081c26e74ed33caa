#include "engine/Texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

void (*TextureCache::releaseGpu)(unsigned) = nullptr;

namespace {

// Rows in a band of a picture's drawn pieces.
constexpr int kBandRows = 32;
constexpr int kOpaqueRows = 8;

// The alpha bytes of two RGBA pixels read as one 64-bit word (on any byte order).
const uint64_t kAlphaBytes = [] {
  const uint8_t bytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
  uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}();

#if defined(__GLIBC__)
// Decoded pictures come from the heap (a block mapped for each would cost
// the system a fresh page for every byte, and every thread a flush when it
// goes), and a heap keeps at most a megabyte spare at its top: with the trim
// when a screen's pictures go, what they held leaves the process.
const bool g_heapForPictures = [] {
  return mallopt(M_MMAP_THRESHOLD, 16 << 20) != 0 && mallopt(M_TRIM_THRESHOLD, 1 << 20) != 0;
}();
#endif

// Worker threads that decode pictures as soon as they are named.
//
// Waking a sleeping thread costs the waker tens of microseconds on some
// systems, and a level names a hundred pictures or more while it is built. So
// the game's thread wakes a worker only when no wake is already on its way;
// a worker that takes a picture and sees more waiting wakes the next one.
class DecodePool {
 public:
  static DecodePool& shared() {
    static DecodePool pool;
    return pool;
  }

  bool hasWorkers() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!started_) start();
    return !workers_.empty();
  }

  void add(const std::shared_ptr<Texture>& texture) {
    bool wake = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!started_) start();
      if (workers_.empty()) return;  // no threads here: pictures decode when first drawn
      queue_.push_back(texture);
      wake = shouldWake();
    }
    if (wake) wake_.notify_one();
  }

  // Frees a decoded picture's buffer on a worker (here when there are none).
  // Nothing waits on it, so a worker is woken for it only when none is up.
  void release(DecodedPixels pixels) {
    bool wake = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!started_) start();
      if (workers_.empty()) return;  // freed as `pixels` goes
      frees_.push_back(std::move(pixels));
      wake = sleeping_ == workers_.size() && shouldWake();
    }
    if (wake) wake_.notify_one();
  }

  ~DecodePool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

 private:
  // With the lock held: whether to wake a worker (and count the wake as on its way).
  bool shouldWake() {
    if (sleeping_ == 0 || waking_ > 0) return false;
    ++waking_;
    return true;
  }

  void start() {
    started_ = true;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return;  // a page without threads: pictures decode when first drawn
#endif
    // One core is left to the game and the drawing; a single core decodes on demand.
    const unsigned cores = std::thread::hardware_concurrency();
    if (cores <= 1) return;
    const unsigned n = cores - 1;
    try {
      for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // Fewer threads than asked for (or none): the rest decode on demand.
    }
  }

  void work() {
    for (;;) {
      std::weak_ptr<Texture> next;
      DecodedPixels done;
      bool wake = false;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ++sleeping_;
        wake_.wait(lock, [this] { return stop_ || !queue_.empty() || !frees_.empty(); });
        --sleeping_;
        if (waking_ > 0) --waking_;
        if (stop_) return;
        // Pictures waiting to be decoded come before buffers waiting to be freed.
        if (queue_.empty()) {
          done = std::move(frees_.front());
          frees_.pop_front();
          continue;  // freed here, outside the lock
        }
        next = std::move(queue_.front());
        queue_.pop_front();
        wake = !queue_.empty() && shouldWake();
      }
      if (wake) wake_.notify_one();
      // A picture dropped before its turn is not decoded at all.
      if (std::shared_ptr<Texture> t = next.lock()) t->decodeIfIdle();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Texture>> queue_;
  std::deque<DecodedPixels> frees_;
  std::vector<std::thread> workers_;
  size_t sleeping_ = 0, waking_ = 0;  // workers waiting for work; wakes on their way to them
  bool started_ = false, stop_ = false;
};

}  // namespace

uint64_t Texture::nextContentSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

Texture::~Texture() {
  if (glName && TextureCache::releaseGpu) TextureCache::releaseGpu(glName);
}

bool Texture::decodesWhenDrawn() { return !DecodePool::shared().hasWorkers(); }

void Texture::decodeSoon(const std::shared_ptr<Texture>& texture) {
  if (texture && !texture->path.empty() && !texture->decoded) DecodePool::shared().add(texture);
}

void Texture::dropPixels() {
  std::vector<uint8_t>().swap(pixels);
  if (decodedPixels.rgba) DecodePool::shared().release(std::move(decodedPixels));
  decodedPixels = {};
}

void Texture::forgetCard() {
  if (!glName) return;  // never on the card, or a worker is still decoding it
  glName = 0;
  glFilter = 0;
  if (path.empty()) return;  // made in memory: nothing to read again
  pixels.clear();
  decodedPixels = {};
  bands.clear();
  opaque.clear();
  keptX = keptY = keptWidth = keptHeight = 0;
  blank = false;
  decoded = false;
  failed_ = false;
  problem_.clear();
  state_.store(kIdle);
}

void Texture::decodeIfIdle() {
  int idle = kIdle;
  if (!state_.compare_exchange_strong(idle, kBusy)) return;
  decodeFile();
  state_.store(kDone);
  state_.notify_all();
}

// Decodes the file, premultiplies the colours and finds the box of visible
// pixels in one pass over the decoder's own buffer; keeps only that box, in
// the same buffer.
void Texture::decodeFile() {
  // Read (and checked) again only after the card lost the picture: the bytes
  // checked when it was first named are gone by then.
  if (file.empty()) {
    int w = 0, h = 0;
    if (checkPngFile(path, w, h, problem_, &file) != PngCheck::Good) {
      failed_ = true;
      return;
    }
  }
  DecodedPixels image;
  const bool ok = decodeCheckedPng(file.data(), file.size(), image, problem_);
  std::vector<uint8_t>().swap(file);
  if (!ok) {
    failed_ = true;
    return;
  }
  const int w = image.width, h = image.height;
  int minX = w, maxX = -1, minY = h, maxY = -1;
  // Which columns of each band of rows show anything, the rows either side included.
  const int bandCount = (h + kBandRows - 1) / kBandRows;
  std::vector<uint8_t> shown(size_t(bandCount) * size_t(w));
  // Which columns of each band of kOpaqueRows rows are opaque in all of them.
  std::vector<uint8_t> solid(size_t((h + kOpaqueRows - 1) / kOpaqueRows) * size_t(w), 1);
  uint8_t* const rgba = image.rgba.get();
  uint8_t* p = rgba;
  for (int y = 0; y < h; ++y) {
    int rowMin = w, rowMax = -1;
    const int band = y / kBandRows;
    uint8_t* mine = &shown[size_t(band) * size_t(w)];
    uint8_t* above = (y % kBandRows == 0 && band > 0) ? mine - w : nullptr;
    uint8_t* below = (y % kBandRows == kBandRows - 1 && band + 1 < bandCount) ? mine + w : nullptr;
    uint8_t* solidRow = &solid[size_t(y / kOpaqueRows) * size_t(w)];
    for (int x = 0; x < w; ++x, p += 4) {
      // Eight pixels at a time where all are opaque (nothing to change in
      // them) or all clear, as most of a picture is.
      if ((x & 7) == 0 && x + 8 <= w) {
        uint64_t q[4];
        std::memcpy(q, p, sizeof q);
        const uint64_t all = q[0] & q[1] & q[2] & q[3] & kAlphaBytes, any = (q[0] | q[1] | q[2] | q[3]) & kAlphaBytes;
        if (all == kAlphaBytes) {
          std::memset(mine + x, 1, 8);
          if (above) std::memset(above + x, 1, 8);
          if (below) std::memset(below + x, 1, 8);
          if (rowMin == w) rowMin = x;
          rowMax = x + 7;
          x += 7, p += 28;
          continue;
        }
        if (any == 0) {
          std::memset(p, 0, 32);
          std::memset(solidRow + x, 0, 8);
          x += 7, p += 28;
          continue;
        }
      }
      const unsigned a = p[3];
      if (a == 0) {
        p[0] = p[1] = p[2] = 0;
        solidRow[x] = 0;
        continue;
      }
      if (a != 255) {
        for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * a + 127) / 255);
        solidRow[x] = 0;
      }
      if (rowMin == w) rowMin = x;
      rowMax = x;
      mine[x] = 1;
      if (above) above[x] = 1;
      if (below) below[x] = 1;
    }
    if (rowMax < 0) continue;
    minX = std::min(minX, rowMin), maxX = std::max(maxX, rowMax);
    if (minY == h) minY = y;
    maxY = y;
  }
  blank = maxX < 0;
  if (blank) minX = maxX = minY = maxY = 0;  // nothing shows: one clear texel is kept
  // One clear texel of margin where the canvas has it.
  const int x0 = std::max(0, minX - 1), x1 = std::min(w - 1, maxX + 1);
  const int y0 = std::max(0, minY - 1), y1 = std::min(h - 1, maxY + 1);
  const int kw = x1 - x0 + 1, kh = y1 - y0 + 1;
  findBands(shown, w, x0, x1 + 1, y0, y1 + 1);
  findOpaque(solid, w, h);
  // The kept rows moved up to the start of the buffer, each to no later
  // place than it was, so none is overwritten before it moves.
  if (kw != w || kh != h) {
    for (int y = y0; y <= y1; ++y)
      std::memmove(rgba + size_t(y - y0) * size_t(kw) * 4, rgba + (size_t(y) * size_t(w) + size_t(x0)) * 4,
                   size_t(kw) * 4);
    keptX = x0, keptY = y0, keptWidth = kw, keptHeight = kh;
  }
  image.width = kw, image.height = kh;
  decodedPixels = std::move(image);
}

// Each band of rows is cut into at most kRunsPerBand runs of columns that
// show something (one column more on each side), gaps narrower than
// kSmallestGap filled in, all within the kept box x0..x1, y0..y1.
void Texture::findBands(const std::vector<uint8_t>& shown, int w, int x0, int x1, int y0, int y1) {
  constexpr int kRunsPerBand = 4, kSmallestGap = 16;
  bands.clear();
  long saved = 0;  // pixels a box would fill that the bands do not
  for (int band = y0 / kBandRows; band * kBandRows < y1; ++band) {
    const int top = std::max(y0, band * kBandRows), bottom = std::min(y1, (band + 1) * kBandRows);
    const uint8_t* row = &shown[size_t(band) * size_t(w)];
    std::vector<std::pair<int, int>> runs;
    for (int x = x0; x < x1;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < x1 && row[end]) ++end;
      const int from = std::max(x0, x - 1), to = std::min(x1, end + 1);
      if (!runs.empty() && from - runs.back().second < kSmallestGap)
        runs.back().second = to;
      else
        runs.push_back({from, to});
      x = end;
    }
    while (runs.size() > size_t(kRunsPerBand)) {
      // Joins the two runs with the narrowest gap between them.
      size_t at = 0;
      for (size_t i = 1; i + 1 < runs.size(); ++i)
        if (runs[i + 1].first - runs[i].second < runs[at + 1].first - runs[at].second) at = i;
      runs[at].second = runs[at + 1].second;
      runs.erase(runs.begin() + long(at) + 1);
    }
    long covered = 0;
    for (auto [from, to] : runs) {
      bands.push_back({top, bottom, from, to});
      covered += to - from;
    }
    saved += long(bottom - top) * (long(x1 - x0) - covered);
  }
  // Bands only where they save a good part of the box.
  if (saved * 5 < long(x1 - x0) * long(y1 - y0)) bands.clear();
}

// The widest run of opaque columns in each band of kOpaqueRows rows; runs of
// bands one above the other that mostly agree become one box as wide as
// all of them. Each box keeps one texel clear of its edges (the picture's
// own edges excepted: nothing is sampled beyond them), and only boxes wide
// and tall enough to be worth a cut in what lies beneath are kept.
void Texture::findOpaque(const std::vector<uint8_t>& solid, int w, int h) {
  constexpr int kNarrowest = 16, kLowest = 4;
  opaque.clear();
  Band stack{0, 0, 0, 0};
  auto close = [&] {
    const Band b{stack.y0 == 0 ? 0 : stack.y0 + 1, stack.y1 == h ? h : stack.y1 - 1, stack.x0 == 0 ? 0 : stack.x0 + 1,
                 stack.x1 == w ? w : stack.x1 - 1};
    if (b.x1 - b.x0 >= kNarrowest && b.y1 - b.y0 >= kLowest) opaque.push_back(b);
    stack = {0, 0, 0, 0};
  };
  for (int band = 0; band * kOpaqueRows < h; ++band) {
    const uint8_t* row = &solid[size_t(band) * size_t(w)];
    int best = 0, from = 0;
    for (int x = 0; x < w;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < w && row[end]) ++end;
      if (end - x > best) best = end - x, from = x;
      x = end;
    }
    const int top = band * kOpaqueRows, bottom = std::min(h, top + kOpaqueRows);
    if (best < kNarrowest) {
      if (stack.y1 > stack.y0) close();
      continue;
    }
    const int x0 = std::max(stack.x0, from), x1 = std::min(stack.x1, from + best);
    const bool agree = stack.y1 > stack.y0 && stack.y1 == top && (x1 - x0) * 8 >= (stack.x1 - stack.x0) * 7 &&
                       (x1 - x0) * 8 >= best * 7;
    if (agree) {
      stack.x0 = x0, stack.x1 = x1, stack.y1 = bottom;
      continue;
    }
    if (stack.y1 > stack.y0) close();
    stack = {top, bottom, from, from + best};
  }
  if (stack.y1 > stack.y0) close();
}

bool Texture::ensureDecoded() {
  if (decoded) return hasPixels() || glName != 0;
  if (!path.empty()) {
    int s = kIdle;
    if (state_.compare_exchange_strong(s, kBusy)) {
      decodeFile();
      state_.store(kDone);
      state_.notify_all();
    } else {
      while ((s = state_.load()) != kDone) state_.wait(s);
    }
    if (failed_) logLine("picture \"%s\" cannot be decoded: %s", name.c_str(), problem_.c_str());
  }
  decoded = true;
  return hasPixels() || glName != 0;
}

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

std::string TextureCache::resolve(const std::string& name) const {
  if (!name.empty() && name[0] == '/') return name;
  return root_ + "/" + name;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->path = resolve(name);
  // A picture that cannot be read is treated exactly like a missing one.
  std::string problem;
  const PngCheck check = name.empty()
                             ? PngCheck::Missing
                             : checkPngFile(texture->path, texture->width, texture->height, problem, &texture->file);
  if (check != PngCheck::Good) {
    if (!reportedMissing_[name]) {
      reportedMissing_[name] = true;
      if (check == PngCheck::Missing)
        logLine("missing picture \"%s\"", name.c_str());
      else
        logLine("picture \"%s\" cannot be decoded: %s", name.c_str(), problem.c_str());
    }
    return nullptr;
  }
  textures_[name] = texture;
  Texture::decodeSoon(texture);
  return texture;
}

void TextureCache::removeUnused() {
  bool removed = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A worker decoding the picture holds it too (the cache is used from the
    // game's thread only, so any decoding under way is a worker's); it lets
    // go when it is done.
    const bool decoding = it->second->decodingElsewhere();
    if (it->second.use_count() <= (decoding ? 2 : 1))
      it = textures_.erase(it), removed = true;
    else
      ++it;
  }
  memoryToGiveBack_ |= removed;
}

size_t TextureCache::memoryBytes() const {
  size_t total = 0;
  for (auto& [name, t] : textures_)
    if (t->decodeFinished() && (t->glName || t->hasPixels())) total += t->bytes();
  return total;
}

SpriteFrameCache& SpriteFrameCache::shared() {
  static SpriteFrameCache cache;
  return cache;
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace engine
