/*
 * Pairs found during a step are compared with those of the step before: a new overlap queues
 * Enter, a vanished one Exit, and a new or hard touch Collision. EndStep makes this step's lists
 * the previous ones, so it has to follow all the step's notes. Deliver later tells both sides of
 * each queued pair.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"

namespace engine::physics {
namespace {

// A closing speed above this is a new blow; anything less is leaning or scraping.
constexpr float kFreshBlowSpeed = 2;

template <class T>
bool Has(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsLive(const Handle<Collider>& collider) { return collider && collider->IsShown(); }

}  // namespace

void Contacts::NoteOverlap(Collider& a, Collider& b) {
  overlaps.push_back({a, b});
  if (!Has(lastOverlaps, overlaps.back())) events.push_back({Event::Kind::Enter, overlaps.back()});
}

void Contacts::NoteTouch(Collider& a, Collider& b, Vec3 point, Vec3 normal, float impactSpeed) {
  const Pair pair{a, b};
  // A pair that touched last step at speed 0.5 stays silent, while at 3 it is reported again.
  // Checking `touches` as well keeps a second soft contact in the same step from repeating the
  // news.
  if (impactSpeed > kFreshBlowSpeed || (!Has(lastTouches, pair) && !Has(touches, pair))) {
    events.push_back({Event::Kind::Collision, pair, point, normal, impactSpeed});
  }
  touches.push_back(pair);
}

void Contacts::EndStep() {
  for (const Pair& pair : lastOverlaps) {
    if (!Has(overlaps, pair)) events.push_back({Event::Kind::Exit, pair});
  }
  lastOverlaps.swap(overlaps);
  lastTouches.swap(touches);
  overlaps.clear();
  touches.clear();
}

void Contacts::Deliver() {
  for (const Event& event : events) {
    const auto& [a, b] = event.pair;
    // An earlier listener may have switched one of them off.
    if (!IsLive(a) || !IsLive(b)) continue;
    Tell(*a, *b, event, event.normal);
    // The normal is flipped so that each hearer gets one pointing towards itself.
    Tell(*b, *a, event, -event.normal);
  }
  events.clear();
}

void Contacts::Tell(Collider& hearer, Collider& other, const Event& event, Vec3 normal) {
  const auto tellNode = [&](const Node& node) {
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
      Component& component = *node.Components()[i];
      auto* listener = component.IsShown() ? dynamic_cast<ContactListener*>(&component) : nullptr;
      if (!listener) continue;
      switch (event.kind) {
        case Event::Kind::Enter: listener->OnTriggerEnter(other); break;
        case Event::Kind::Exit: listener->OnTriggerExit(other); break;
        case Event::Kind::Collision: listener->OnCollision({other, event.point, normal, event.impactSpeed}); break;
      }
    }
  };
  tellNode(hearer.GetNode());
  const Rigidbody* body = hearer.Body();
  // A collider on a child node also informs its body's node; the comparison avoids telling a
  // shared node twice.
  if (body && &body->GetNode() != &hearer.GetNode()) tellNode(body->GetNode());
}

}  // namespace engine::physics
