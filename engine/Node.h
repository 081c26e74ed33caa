#pragma once
// A node of the scene graph: something placed in its parent's space with a
// position, anchor, per-axis scale, rotation (degrees, clockwise positive),
// opacity, visibility and a z-order. A node owns its children; whoever adds
// a child keeps a plain pointer to it. Timed actions and one-shot timers run
// on a node and die with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Action;
class Renderer;

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Color3&) const = default;
};

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::unique_ptr<Node> create() { return std::make_unique<Node>(); }

  // What the driver's dump calls this kind of node.
  virtual const char* kind() const { return "node"; }

  // --- placement
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 position() const { return position_; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  Vec2 anchor() const { return anchor_; }
  void setContentSize(Size s) { contentSize_ = s; }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Degrees, clockwise positive.
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }

  // --- appearance
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  void setOpacity(uint8_t o);
  uint8_t opacity() const { return opacity_; }
  // Opacity as drawn: own opacity times that of every cascading ancestor.
  uint8_t displayedOpacity() const { return displayedOpacity_; }
  // Whether this node's opacity multiplies into its children's.
  void setCascadeOpacity(bool on);
  bool cascadesOpacity() const { return cascadeOpacity_; }
  void setColor(Color3 c);
  Color3 color() const { return color_; }

  // --- tree
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = 0, int tag = -1) {
    T* raw = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), z, tag);
    return raw;
  }
  // Destroys the child and everything it built.
  void removeChild(Node* child);
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  // Children in drawing order (z, then arrival).
  const std::vector<Node*>& children();
  Node* childByTag(int tag) const;
  void setTag(int t) { tag_ = t; }
  int tag() const { return tag_; }
  int zOrder() const { return z_; }
  // Sets z; the node then draws after every sibling of the same z.
  void setZOrder(int z);
  void reorderChild(Node* child, int z) { child->setZOrder(z); }

  // --- space
  Transform nodeToParent() const;
  Transform nodeToWorld() const;
  Transform worldToNode() const { return nodeToWorld().inverse(); }
  Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
  Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
  // The node's content rectangle in its parent's space; visibility plays no part.
  Rect boundingBox() const;

  // --- time
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  int runningActionCount() const;
  // A one-shot timer; the callback gets the time that elapsed since it was started.
  void scheduleOnce(std::function<void(float)> callback, float delay);
  void unscheduleAll();

  // --- drawing
  // Draws this node and its subtree with the given parent-to-world transform.
  virtual void visit(Renderer& renderer, const Transform& parentToWorld);
  // Draws this node alone (children are drawn by visit).
  virtual void draw(Renderer& renderer, const Transform& toWorld) {}
  // Called whenever the displayed colour or opacity changes.
  virtual void updateDisplayedColor() {}

  // Order of arrival among siblings; later arrivals draw on top at equal z.
  uint64_t arrival() const { return arrival_; }
  // Order of creation among all nodes of the process.
  uint64_t creation() const { return creation_; }

 private:
  void adopt(std::unique_ptr<Node> child, int z, int tag);
  void refreshDisplayedOpacity();
  void sortChildren();

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255, displayedOpacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3 color_;
  int z_ = 0, tag_ = -1;
  uint64_t arrival_ = 0;
  uint64_t creation_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> owned_;
  std::vector<Node*> ordered_;
  bool orderDirty_ = false;
};

// A full-screen container for a screen's content; it cascades opacity.
class Layer : public Node {
 public:
  Layer();
  static std::unique_ptr<Layer> create() { return std::make_unique<Layer>(); }
};

// The root of what the director shows; a screen is a layer inside a scene.
class Scene : public Node {
 public:
  Scene();
  static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }
  // The class name of the screen this scene holds (for the driver).
  std::string screenName;
};

}  // namespace engine
