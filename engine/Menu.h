#pragma once
// Menus of picture buttons. A menu sits at the centre of the visible area
// by default, and its buttons are placed relative to that. A menu takes a
// touch on one of its enabled buttons before the screen behind it does and
// swallows it; the button shows its selected picture while pressed and
// fires its callback when the finger lifts on it.
#include <functional>
#include <memory>
#include <string>

#include "engine/Sprite.h"

namespace engine {

class MenuButton : public Sprite {
 public:
  using Callback = std::function<void(MenuButton*)>;
  static std::unique_ptr<MenuButton> create(const std::string& normal, const std::string& selected, Callback callback);
  const char* kind() const override { return "button"; }

  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  // Swaps the picture shown when the button is not pressed.
  void setNormalPicture(const std::string& picture);
  void setSelectedPicture(const std::string& picture) { selected_ = picture; }
  const std::string& normalPicture() const { return normal_; }
  void setCallback(Callback c) { callback_ = std::move(c); }

  void select();
  void unselect();
  void activate();
  bool isSelected() const { return selectedNow_; }

 private:
  std::string normal_, selected_;
  Callback callback_;
  bool enabled_ = true;
  bool selectedNow_ = false;
};

class Menu : public Node {
 public:
  Menu();
  static std::unique_ptr<Menu> create();
  const char* kind() const override { return "menu"; }
  MenuButton* addButton(std::unique_ptr<MenuButton> button, int z = 0, int tag = -1) {
    return addChild(std::move(button), z, tag);
  }
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }

 private:
  MenuButton* buttonAt(Vec2 world);
  bool shownOnScreen() const;
  MenuButton* pressed_ = nullptr;
  bool enabled_ = true;
};

}  // namespace engine
