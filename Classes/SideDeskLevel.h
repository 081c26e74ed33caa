#pragma once
// A level with the side desk at the right edge, the makeup and dress-up
// levels: the desk slides in with a category's strip of thumbnails, three
// at a time. The desk's operations go by the names the game gives them;
// each level styles and builds `desk_` itself.
#include "LevelFrame.h"
#include "SideDesk.h"

class SideDeskLevel : public LevelFrame {
 public:
  using LevelFrame::LevelFrame;

  void SideDeskIn() { desk_.SideDeskIn(); }
  void SideDeskOut() { desk_.SideDeskOut(); }
  // Page n of the current category's strip.
  void Show_Thumb_1() { desk_.Show_Thumb(1); }
  void Show_Thumb_2() { desk_.Show_Thumb(2); }
  void Show_Thumb_3() { desk_.Show_Thumb(3); }
  void Show_Thumb_4() { desk_.Show_Thumb(4); }
  void Show_Thumb_5() { desk_.Show_Thumb(5); }
  // Parks every thumbnail (the makeup level's desk forgets its category too).
  void Remove_Thumb() { desk_.Remove_Thumb(); }

  // The category whose strip is open (0: none) and its page, for tests and the driver.
  int thumbCategory() const { return desk_.category(); }
  int stripPage() const { return desk_.page(); }

 protected:
  SideDesk desk_;
};
