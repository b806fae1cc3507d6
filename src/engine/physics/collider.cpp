/*
 * Keeps a collider in the run's PhysicsWorld while it is shown. Setters act only on a real change:
 * size and centre go to Refit, which tries to adjust the shape in place, trigger and friction to
 * Reshape. Reshape takes a shown collider out before its shape is destroyed, then adds it again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/world.h"

namespace engine {

Collider::Collider(Form form) : form(std::move(form)) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) Reshape();
  return *this;
}

Collider& Collider::SetFriction(float value) {
  if (std::exchange(friction, value) != value) Reshape();
  return *this;
}

void Collider::SetCenter(Vec3 center) {
  if (std::exchange(form.center, center) != center) Refit();
}

void BoxCollider::SetSize(Vec3 size) {
  if (std::exchange(form.size, size) != size) Refit();
}

// Only the nearest body counts: if that one is hidden the result is null, even with another higher
// up.
Rigidbody* Collider::Body() const {
  Rigidbody* body = GetNode().GetInParents<Rigidbody>();
  return body && body->IsShown() ? body : nullptr;
}

void Collider::OnShow() { RunWide<PhysicsWorld>().Add(*this); }

void Collider::OnHide() { RunWide<PhysicsWorld>().Remove(*this); }

void Collider::Refit() {
  if (!shape || !shape->Refit()) return Reshape();
  if (IsShown()) RunWide<PhysicsWorld>().Refit(*this);
}

void Collider::Reshape() {
  if (IsShown()) OnHide();
  shape.reset();
  if (IsShown()) OnShow();
}

}  // namespace engine
