/*
 * Runs a paged strip of thumbnails beside a sliding panel. All pictures are created once in build
 * and afterwards only moved between a shown and a parked place, so build must come before the
 * other operations. Showing a page parks every thumbnail and then puts three of the current
 * category into the slots. page_ counts from 0 while Show_Thumb counts from 1, so the arrow
 * handler adds 1 when it calls it.
 */
#include "SideDesk.h"

#include "PictureNames.h"

using namespace engine;

void SideDesk::build(Node* layer, float sx, float sy) {
  sx_ = sx;
  sy_ = sy;
  auto piece = [&](const SideDeskPiece& p) {
    auto sprite = Sprite::create(p.picture);
    sprite->setPosition(at(p.built));
    sprite->setScale(sx_, sy_);
    sprite->setOpacity(p.builtOpacity);
    // The layer takes ownership, and the desk keeps plain pointers that are good only as long as
    // the layer holds the sprites.
    return layer->addChild(std::move(sprite), p.z);
  };
  panel_ = piece(style_.panel);
  up_ = piece(style_.upArrow);
  down_ = piece(style_.downArrow);

  thumbs_.assign(style_.categories.size(), std::vector<Sprite*>(kItems, nullptr));
  for (int n = 1; n <= kItems; ++n) {
    for (size_t c = 0; c < style_.categories.size(); ++c) {
      auto thumb = Sprite::create(numbered(style_.categories[c].thumbPattern, n));
      // The parking point is used as it is, without the scaling that at() gives the slots.
      thumb->setPosition(style_.thumbParked);
      thumb->setScale(sx_, sy_);
      thumbs_[c][n - 1] = layer->addChild(std::move(thumb), style_.thumbZ);
    }
  }
}

void SideDesk::SideDeskIn() {
  page_ = 0;
  play(style_.slideSound);
  place(panel_, style_.panel.shown);
  place(up_, style_.upArrow.shown);
  place(down_, style_.downArrow.shown);
  if (up_) up_->setOpacity(kArrowDimmed);
  if (down_) down_->setOpacity(kArrowFull);
}

void SideDesk::SideDeskOut() {
  page_ = 0;
  play(style_.slideSound);
  place(panel_, style_.panel.parked);
  place(up_, style_.upArrow.parked);
  place(down_, style_.downArrow.parked);
}

void SideDesk::Show_Thumb(int page) {
  play(style_.pageSound);
  // Parking comes before the checks, so an unknown category or page leaves the strip empty.
  parkThumbs();
  const int c = indexOf(category_);
  if (c < 0 || page < 1 || page > kPages) return;
  for (int k = 0; k < kPerPage; ++k) {
    // Page 2 gives 3 * 1 + 0 + 1 = 4 for the first slot, then 5 and 6.
    const int n = kPerPage * (page - 1) + k + 1;
    place(thumbs_[c][n - 1], style_.slots[k]);
  }
}

void SideDesk::Remove_Thumb() {
  if (style_.removeForgetsCategory) category_ = 0;
  parkThumbs();
}

// The dimmed arrow marks an end of the strip; it still answers, but a step
// past the end puts the page back and shows nothing.
bool SideDesk::touchArrows(Vec2 point) {
  bool touched = false;
  if (down_ && down_->boundingBox().contains(point)) {
    touched = true;
    ++page_;
    // From page_ 3 a step gives 4, which dims the down arrow and shows page 5. From 4 it gives 5,
    // which fails the test and is set back to 4.
    if (page_ >= 1 && page_ <= kPages - 1) {
      if (page_ == 1 && up_) up_->setOpacity(kArrowFull);
      if (page_ == kPages - 1 && down_) down_->setOpacity(kArrowDimmed);
      Show_Thumb(page_ + 1);
    } else {
      page_ = kPages - 1;
    }
  }
  if (up_ && up_->boundingBox().contains(point)) {
    touched = true;
    --page_;
    if (page_ >= 0 && page_ <= kPages - 2) {
      if (page_ == 0) up_->setOpacity(kArrowDimmed);
      if (page_ == kPages - 2 && down_) down_->setOpacity(kArrowFull);
      Show_Thumb(page_ + 1);
    } else {
      page_ = 0;
    }
  }
  return touched;
}

int SideDesk::touchThumbs(Vec2 point, const std::function<void(int, int, Sprite*)>& picked) const {
  int hits = 0;
  for (int n = 1; n <= kItems; ++n) {
    for (size_t c = 0; c < thumbs_.size(); ++c) {
      Sprite* thumb = thumbs_[c][n - 1];
      if (!thumb->boundingBox().contains(point)) continue;
      ++hits;
      if (picked) picked(style_.categories[c].code, n, thumb);
      // Leaves only the category loop, so each number reports at most one category while later
      // numbers are still tested.
      break;
    }
  }
  return hits;
}

Sprite* SideDesk::thumb(int code, int n) const {
  const int c = indexOf(code);
  // An empty thumbs_ means build has not filled it yet.
  if (c < 0 || n < 1 || n > kItems || thumbs_.empty()) return nullptr;
  return thumbs_[c][n - 1];
}

std::string SideDesk::thumbPicture(int code, int n) const {
  const int c = indexOf(code);
  if (c < 0) return {};
  return numbered(style_.categories[c].thumbPattern, n);
}

int SideDesk::indexOf(int code) const {
  for (size_t c = 0; c < style_.categories.size(); ++c)
    if (style_.categories[c].code == code) return int(c);
  return -1;
}

void SideDesk::place(Sprite* piece, Vec2 design) const {
  if (piece) piece->setPosition(at(design));
}

void SideDesk::play(const char* sound) const {
  if (sound && style_.playSound) style_.playSound(sound);
}

void SideDesk::parkThumbs() {
  for (auto& category : thumbs_)
    for (Sprite* thumb : category) thumb->setPosition(style_.thumbParked);
}
