/*
 * Keeps a tree of owned nodes and turns it into transforms, displayed opacity and drawing order.
 * Each node holds its children twice: an owning list in order of adding, and a list of plain
 * pointers that is sorted by z and arrival only when someone asks for it. Opacity is pushed down
 * the tree when it changes, while transforms are worked out afresh on each call. Actions and
 * timers are handed to the current director.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Director.h"

namespace engine {

namespace {
uint64_t g_arrivals = 0;
}

Node::Node() : arrival_(++g_arrivals), creation_(arrival_) {}

// The plain pointers go first, so none dangles while the children are destroyed.
Node::~Node() {
  ordered_.clear();
  owned_.clear();
  if (Director* d = Director::current()) d->nodeDestroyed(this);
}

void Node::setOpacity(uint8_t o) {
  opacity_ = o;
  refreshDisplayedOpacity();
}

void Node::setCascadeOpacity(bool on) {
  cascadeOpacity_ = on;
  for (auto& c : owned_) c->refreshDisplayedOpacity();
}

void Node::refreshDisplayedOpacity() {
  unsigned parentShown = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
  // Adding 127 rounds to nearest: 128 under a parent shown at 128 gives 16511 / 255 = 64.
  displayedOpacity_ = uint8_t((opacity_ * parentShown + 127) / 255);
  updateDisplayedColor();
  for (auto& c : owned_) c->refreshDisplayedOpacity();
}

void Node::setColor(Color3 c) {
  color_ = c;
  updateDisplayedColor();
}

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
  Node* raw = child.get();
  raw->parent_ = this;
  raw->z_ = z;
  // A tag of -1 leaves the child's own tag as it was.
  if (tag != -1) raw->tag_ = tag;
  raw->arrival_ = ++g_arrivals;
  owned_.push_back(std::move(child));
  ordered_.push_back(raw);
  orderDirty_ = true;
  raw->refreshDisplayedOpacity();
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [child](auto& c) { return c.get() == child; });
  if (it == owned_.end()) return;
  // Held here so the child is destroyed on return, once neither list mentions it.
  std::unique_ptr<Node> doomed = std::move(*it);
  owned_.erase(it);
  std::erase(ordered_, child);
  doomed->parent_ = nullptr;
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
  ordered_.clear();
  auto doomed = std::move(owned_);
  owned_.clear();
}

const std::vector<Node*>& Node::children() {
  sortChildren();
  return ordered_;
}

void Node::sortChildren() {
  if (!orderDirty_) return;
  // Arrival numbers are unique, so equal z still gives one fixed order although std::sort is not
  // stable.
  std::sort(ordered_.begin(), ordered_.end(),
            [](const Node* a, const Node* b) { return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_; });
  orderDirty_ = false;
}

Node* Node::childByTag(int tag) const {
  // Searches direct children in order of adding, so the earliest added wins among equal tags,
  // whatever its z.
  for (auto& c : owned_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

void Node::setZOrder(int z) {
  z_ = z;
  arrival_ = ++g_arrivals;
  if (parent_) parent_->orderDirty_ = true;
}

Transform Node::nodeToParent() const {
  const double r = double(rotation_) * std::numbers::pi / 180.0;
  const float c = float(std::cos(r)), s = float(std::sin(r));
  // Clockwise rotation in a y-up space: x' = x cos + y sin, y' = -x sin + y cos.
  Transform t;
  t.a = c * scaleX_;
  t.b = -s * scaleX_;
  t.c = s * scaleY_;
  t.d = c * scaleY_;
  const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
  // Puts the anchor point at position_: with size 100x50, anchor (0.5, 0.5), scale 2, no rotation
  // and position (200, 100), the origin lands at (100, 50).
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Transform Node::nodeToWorld() const {
  Transform t = nodeToParent();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParent() * t;
  return t;
}

Rect Node::boundingBox() const { return nodeToParent().apply(Rect{{0, 0}, contentSize_}); }

Action* Node::runAction(std::unique_ptr<Action> action) {
  Director* d = Director::current();
  // With no director the action is destroyed and the caller gets null.
  return d ? d->actions().run(this, std::move(action)) : nullptr;
}

void Node::stopAllActions() {
  if (Director* d = Director::current()) d->actions().stopAll(this);
}

void Node::stopAction(Action* action) {
  if (Director* d = Director::current()) d->actions().stop(action);
}

int Node::runningActionCount() const {
  Director* d = Director::current();
  return d ? d->actions().count(this) : 0;
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay) {
  if (Director* d = Director::current()) d->timers().start(this, std::move(callback), delay, d->time());
}

void Node::unscheduleAll() {
  if (Director* d = Director::current()) d->timers().cancel(this);
}

// Children with z below 0 draw behind the node, the rest over it; hiding a node skips its whole
// subtree. The loops walk the live child list, so drawing must not add or remove this node's
// children.
void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
  if (!visible_) return;
  const Transform toWorld = parentToWorld * nodeToParent();
  const auto& kids = children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; i < kids.size(); ++i) kids[i]->visit(renderer, toWorld);
}

// The size is taken once, at construction.
Layer::Layer() {
  setCascadeOpacity(true);
  if (Director* d = Director::current()) setContentSize(d->view().visibleSize());
}

Scene::Scene() {
  setCascadeOpacity(true);
  if (Director* d = Director::current()) setContentSize(d->view().visibleSize());
}

}  // namespace engine
