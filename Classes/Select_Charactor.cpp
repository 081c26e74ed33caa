/*
 * Builds the screen from constant tables and then runs it on timers: those started in init bring
 * in the girls, set them bobbing and drive three separate blink chains. A tap on the arrow raises
 * turnCounter_, and its value picks the row of kTurns that says where each girl goes. Half a
 * second later inFront_ and the drawing order change, and after a full second input and bobbing
 * come back. inFront_ holds a single 1, which the touch handler and the bobbing both read to know
 * which girl is in front.
 */
#include "Select_Charactor.h"

#include "GameState.h"
#include "HelloWorld.h"
#include "Level_Screen.h"
#include "engine/Action.h"

using namespace engine;

namespace {

// Layout: where each piece is built, its scale factor and its entrance.
struct SelectPiece {
  // The home button, girls and arrow are built outside the 768 by 1024 design area, so nothing
  // shows until their entrance runs.
  Placed built;
  float scale;
  double enters;  // seconds after building
  Glide entrance;
};
constexpr const char* kBackground = "Select_Character_BG.png";
constexpr Placed kBubbles{"Bubble_BG_Part.plist", {384, 512}, 0};
constexpr SelectPiece kHome{{"home.png", {-140, 860}, 0}, 1.0f, 1.0, {{60, 860}, 1.0, Ease::BackInOut}};
// clang-format off
constexpr SelectPiece kGirlPieces[3] = {
    {{"Select_Character_1.png", {384, -520}, 3}, 1.0f, 0.5, {{384, 480}, 1.0, Ease::BackInOut}},
    {{"Select_Character_2.png", {130, -520}, 2}, 0.7f, 0.7, {{130, 380}, 1.0, Ease::BackInOut}},
    {{"Select_Character_3.png", {640, -520}, 1}, 0.7f, 1.0, {{640, 380}, 1.0, Ease::BackInOut}},
};
// clang-format on
constexpr SelectPiece kArrow{{"next.png", {1000, 60}, 5}, 1.0f, 1.0, {{700, 60}, 1.0, Ease::BackInOut}};

// Blinking, one chain per girl.
constexpr BlinkingGirl kBlinking[3] = {BlinkingGirl::Turntable1, BlinkingGirl::Turntable2, BlinkingGirl::Turntable3};

// The turntable's places.
struct Place {
  Vec2 at;
  float scale;
};
// These three places repeat the entrance targets and scales of kGirlPieces. Change them together,
// or the girls will not return to their first places after three turns.
constexpr Place kFront{{384, 480}, 1.0f};
constexpr Place kLeft{{130, 380}, 0.7f};
constexpr Place kRight{{640, 380}, 0.7f};

// One turn by the counter: girl going right, to the front, to the left
// (girl numbers 1..3).
struct Turn {
  int toRight, toFront, toLeft;
};
// Row 0 is only a filler, since the counter is raised before a row is read. At the start girl 1 is
// in front, 2 on the left and 3 on the right. Row 1 sends 1 right, 2 to the front and 3 left, and
// row 3 restores the starting order.
constexpr Turn kTurns[4] = {{0, 0, 0}, {1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
constexpr double kTurnSeconds = 1.0;
constexpr double kTurnHalfway = 0.5;
// Drawing order once a turn is half done: front girl 3, the one going right 2, left 1.
constexpr int kFrontZ = 3, kRightZ = 2, kLeftZ = 1;

// Counted from load_Char_3, whose glides take 1.0 second, so the bobbing reads the girls'
// positions only after they have arrived: 1.0 + 1.1 = 2.1 seconds after building.
constexpr double kBobStarts = 1.1;  // after the last entrance starts
constexpr double kBobSeconds = 1.0;
constexpr float kBobUnits = 1;  // layer units, not scaled

constexpr float kHomeBounce = 1.1f;
constexpr float kGirlBounce = 0.9f;
constexpr float kChoosableFrom = 0.2f, kChoosableTo = 0.8f;  // of the visible width
constexpr double kFade = 0.5;

}  // namespace

std::unique_ptr<Select_Charactor> Select_Charactor::create() { return make<Select_Charactor>(); }

std::unique_ptr<Scene> Select_Charactor::createScene() { return sceneOf<Select_Charactor>("Select_Charactor"); }

bool Select_Charactor::init() {
  listenToBackKey();
  turnCounter_ = 0;
  readVisibleSize();

  addBackground(kBackground);
  addEmitter(kBubbles.picture, kBubbles.at, kBubbles.z, sx_, sy_);
  home_ = addPicture(kHome.built, kHome.scale);
  for (int i = 0; i < 3; ++i) {
    girls_[i] = addPicture(kGirlPieces[i].built, kGirlPieces[i].scale);
    blinks_[i] = Blink(kBlinking[i], girls_[i]);
  }
  arrow_ = addPicture(kArrow.built, kArrow.scale);

  listenToTouches();
  after(kGirlPieces[0].enters, [this](float dt) { load_Char_1(dt); });
  after(kGirlPieces[1].enters, [this](float dt) { load_Char_2(dt); });
  after(kGirlPieces[2].enters, [this](float dt) { load_Char_3(dt); });
  // Each chain needs just this first timer, because every close schedules the next open and every
  // open the next close.
  after(blinks_[0].style().firstClose, [this](float dt) { Eye_Close1(dt); });
  after(blinks_[1].style().firstClose, [this](float dt) { Eye_Close2(dt); });
  after(blinks_[2].style().firstClose, [this](float dt) { Eye_Close3(dt); });
  return true;
}

void Select_Charactor::load_Char_1(float dt) { glide(girls_[0], kGirlPieces[0].entrance); }

void Select_Charactor::load_Char_2(float dt) { glide(girls_[1], kGirlPieces[1].entrance); }

// The last girl's timer also brings in the home button and the arrow, and it starts the wait for
// the bobbing.
void Select_Charactor::load_Char_3(float dt) {
  glide(girls_[2], kGirlPieces[2].entrance);
  glide(home_, kHome.entrance);
  glide(arrow_, kArrow.entrance);
  after(kBobStarts, [this](float t) { Char_Action(t); });
}

// A turn already running restarts the bobbing when it ends.
void Select_Charactor::Char_Action(float dt) {
  if (!turning_) bob();
}

// The girl in front bobs up first, the two behind her down first.
void Select_Charactor::bob() {
  for (int i = 0; i < 3; ++i) {
    // The position is read once and becomes the fixed middle of an endless swing, so the girl must
    // be at rest here. The first leg covers one unit and the later ones two, from p.y + 1 to p.y -
    // 1 and back.
    const Vec2 p = girls_[i]->position();
    const float first = inFront_[i] == 1 ? kBobUnits : -kBobUnits;
    girls_[i]->runAction(act::forever(
        act::seq(act::moveTo(kBobSeconds, {p.x, p.y + first}), act::moveTo(kBobSeconds, {p.x, p.y - first}))));
  }
}

void Select_Charactor::eyeClose(int girl) {
  Blink& blink = blinks_[girl - 1];
  blink.shut();
  // The next step goes through the girl's own named timer method, which calls back into the shared
  // pair with her number.
  const auto open = girl == 1   ? &Select_Charactor::Eye_Open1
                    : girl == 2 ? &Select_Charactor::Eye_Open2
                                : &Select_Charactor::Eye_Open3;
  after(blink.style().shut, [this, open](float t) { (this->*open)(t); });
}

void Select_Charactor::eyeOpen(int girl) {
  Blink& blink = blinks_[girl - 1];
  blink.open();
  const auto close = girl == 1   ? &Select_Charactor::Eye_Close1
                     : girl == 2 ? &Select_Charactor::Eye_Close2
                                 : &Select_Charactor::Eye_Close3;
  after(blink.style().open, [this, close](float t) { (this->*close)(t); });
}

void Select_Charactor::Eye_Close1(float dt) { eyeClose(1); }
void Select_Charactor::Eye_Open1(float dt) { eyeOpen(1); }
void Select_Charactor::Eye_Close2(float dt) { eyeClose(2); }
void Select_Charactor::Eye_Open2(float dt) { eyeOpen(2); }
void Select_Charactor::Eye_Close3(float dt) { eyeClose(3); }
void Select_Charactor::Eye_Open3(float dt) { eyeOpen(3); }

int Select_Charactor::frontGirl() const {
  for (int i = 0; i < 3; ++i)
    if (inFront_[i] == 1) return i + 1;
  // Reached only if no entry is 1; girl 1 is the starting choice.
  return 1;
}

void Select_Charactor::touchBegan(Vec2 point) {
  if (hit(home_, point)) {
    playSound("button.mp3");
    Home();
  }
  if (hit(arrow_, point)) {
    playSound("Click_2.mp3");
    // The counter must move first, because Change_Method_In reads the row it points to.
    ++turnCounter_;
    Change_Method_In();
  }
  // On a 768 wide screen only touches from x 153.6 to 614.4 can choose a girl.
  if (point.x < kChoosableFrom * visible_.width || point.x > kChoosableTo * visible_.width) return;
  for (int i = 0; i < 3; ++i) {
    if (inFront_[i] != 1 || !hit(girls_[i], point)) continue;
    playSound("Velly_Sound.mp3");
    pressBounce(girls_[i], kGirlBounce);
    // Stored as 1..3, and before the next scene is asked for.
    SELECTED_CHAR = i + 1;
    Levels();
  }
}

void Select_Charactor::Home() {
  pressBounce(home_, kHomeBounce);
  show(HelloWorld::createScene(), kFade);
}

void Select_Charactor::Levels() { showWhenReady("Level_Screen", &Level_Screen::createScene, kFade); }

void Select_Charactor::backKey() { show(HelloWorld::createScene(), kFade); }

void Select_Charactor::Change_Method_In() {
  pauseInput();
  turning_ = true;
  // The bobbing repeats forever and also moves the girls, so it has to end before the turn's own
  // moves begin.
  for (Sprite* girl : girls_) girl->stopAllActions();
  const Turn& turn = kTurns[turnCounter_];
  const std::pair<int, Place> moves[] = {{turn.toRight, kRight}, {turn.toFront, kFront}, {turn.toLeft, kLeft}};
  for (auto [girl, place] : moves) {
    Sprite* g = girls_[girl - 1];
    g->runAction(act::together(act::moveTo(kTurnSeconds, at(place.at)),
                               act::scaleTo(kTurnSeconds, place.scale * sx_, place.scale * sy_)));
  }
  after(kTurnHalfway, [this](float dt) { Change_Action(dt); });
  after(kTurnSeconds, [this](float dt) { Change_Method_Out(dt); });
}

// Half-way through a turn the girl coming to the front is drawn on top and
// becomes the one that can be chosen.
void Select_Charactor::Change_Action(float dt) {
  const Turn& turn = kTurns[turnCounter_];
  for (int i = 0; i < 3; ++i) inFront_[i] = 0;
  inFront_[turn.toFront - 1] = 1;
  reorderChild(girls_[turn.toRight - 1], kRightZ);
  reorderChild(girls_[turn.toFront - 1], kFrontZ);
  reorderChild(girls_[turn.toLeft - 1], kLeftZ);
  // Wraps only after row 3 has been used above, so the next tap raises the counter to 1 again.
  if (turnCounter_ == 3) turnCounter_ = 0;
}

void Select_Charactor::Change_Method_Out(float dt) {
  turning_ = false;
  resumeInput();
  bob();
}
