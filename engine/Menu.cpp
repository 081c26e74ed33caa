/*
 * Buttons that change picture while pressed, and a menu that turns touches into presses. The menu
 * registers one swallowing listener on itself, and pressed_ carries the button under the finger
 * from began through moved to ended. A finger may slide onto another button, which then becomes
 * the pressed one, and lifting it beside the buttons activates nothing.
 */
#include "engine/Menu.h"

#include "engine/Director.h"

namespace engine {

std::unique_ptr<MenuButton> MenuButton::create(const std::string& normal, const std::string& selected,
                                               Callback callback) {
  auto b = std::make_unique<MenuButton>();
  b->initWithFile(normal);
  b->normal_ = normal;
  b->selected_ = selected.empty() ? normal : selected;
  b->callback_ = std::move(callback);
  b->setCascadeOpacity(true);
  return b;
}

void MenuButton::setNormalPicture(const std::string& picture) {
  normal_ = picture;
  // While the button is pressed only the name is stored; unselect shows it later.
  if (!selectedNow_) setPicture(picture);
}

void MenuButton::select() {
  selectedNow_ = true;
  setPicture(selected_);
}

void MenuButton::unselect() {
  selectedNow_ = false;
  setPicture(normal_);
}

void MenuButton::activate() {
  if (enabled_ && callback_) callback_(this);
}

Menu::Menu() {
  setCascadeOpacity(true);
  Director* d = Director::current();
  // Without a Director the menu gets neither a position nor a touch listener.
  if (!d) return;
  Size v = d->view().visibleSize();
  setPosition(v.width / 2, v.height / 2);

  TouchListener l;
  l.swallow = true;
  l.began = [this](const Touch& t) {
    // Returning false leaves the touch to the listeners behind this menu.
    if (!enabled_ || !shownOnScreen()) return false;
    pressed_ = buttonAt(t.location);
    if (!pressed_) return false;
    pressed_->select();
    return true;
  };
  l.moved = [this](const Touch& t) {
    MenuButton* now = buttonAt(t.location);
    if (now == pressed_) return;
    if (pressed_) pressed_->unselect();
    pressed_ = now;
    if (pressed_) pressed_->select();
  };
  l.ended = [this](const Touch&) {
    MenuButton* b = pressed_;
    // Cleared, and the picture restored, before the callback runs, so the callback finds no press
    // in progress.
    pressed_ = nullptr;
    if (!b) return;
    b->unselect();
    b->activate();
  };
  d->input().addTouchListener(this, std::move(l));
}

std::unique_ptr<Menu> Menu::create() { return std::make_unique<Menu>(); }

bool Menu::shownOnScreen() const {
  for (const Node* n = this; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

MenuButton* Menu::buttonAt(Vec2 world) {
  Vec2 local = toNodeSpace(world);
  const auto& kids = children();
  // Backwards, since later children are drawn on top: where two buttons overlap, the front one is
  // hit.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* b = dynamic_cast<MenuButton*>(*it);
    if (b && b->isVisible() && b->isEnabled() && b->boundingBox().contains(local)) return b;
  }
  return nullptr;
}

}  // namespace engine
