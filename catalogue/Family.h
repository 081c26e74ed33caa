#pragma once
// A numbered family of pictures as the generator draws it and the screens ask
// for it: "makeup_lips_%d.png" holds items 1..count, and where the player can
// take an item off again a transparent picture 0 stands for "none". Plain
// data, with no Cairo and no engine in it, so that the generator (tools/) and
// the game (Classes/) read one description of each family.
namespace catalogue {

// A point of the 768 x 1024 design space, origin bottom-left, y up.
struct DesignPoint {
  float x, y;
};
constexpr bool operator==(DesignPoint a, DesignPoint b) { return a.x == b.x && a.y == b.y; }

struct Family {
  const char* pattern;  // file name with one "%d" for the item number
  int count;            // items 1..count
  bool hasNone;         // picture 0 exists and is transparent
  DesignPoint centre;   // where the layer's centre stands on the screen
};

}  // namespace catalogue
