// Light baked into a course: the shadows of its land and props, and the pools under its lamps.
#pragma once

#include <cstdint>
#include <vector>

#include "content/courses/landscape.h"
#include "engine/render/mesh_data.h"

namespace content {

class ShadeMap {
 public:
  ShadeMap(const Landscape& land, const Lighting& lighting);

  // Of something round that stands at `foot`.
  void AddShadow(Vec3 foot, float radius, float height);
  void AddLamp(Vec3 foot, float radius);

  struct Light {
    Color tint;
    float glow = 0;

    void ApplyTo(Vertex& vertex) const {
      vertex.color = Lerp(vertex.color * tint, vertex.color, vertex.glow);
      vertex.glow = std::max(vertex.glow, glow);
    }
  };
  // `propShare` is how much of the props' shadows falls on the point: all of it on the ground, little on a prop.
  Light LightAt(Vec3 point, float propShare = 1) const;

 private:
  // A value for each square of the ground plan.
  template <class T>
  struct Field {
    Field(Rect area, float cell);
    float Sample(Vec2 point) const;

    Vec2 origin;
    float cell;
    glm::ivec2 size;
    std::vector<T> values;
  };

  static void Dab(Field<std::uint8_t>& field, Vec2 center, float radius, float strength);
  float LandShadow(Vec3 point) const;

  Vec3 sun;
  Color shadowTint;
  // Lamps light the ground only as far as the sun leaves room for it.
  float darkness;
  Field<float> heights;
  Field<std::uint8_t> shadows, lamps;
};

}  // namespace content
