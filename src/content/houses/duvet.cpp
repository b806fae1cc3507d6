#include "content/houses/duvet.h"

#include "content/houses/kit/furniture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content {
namespace {

// From the sleeper's hips to the foot of the bed, where the duvet has its origin.
constexpr float kFootEnd = 0.95f;

Shape Mound(Color cloth, Color stripe) {
  struct Section {
    float along, height;
    Color color;
  };
  const Section sections[] = {{0, 0.05f, cloth},     {0.02f, 0.33f, cloth},  {0.2f, 0.38f, stripe},
                              {0.3f, 0.39f, cloth},  {0.4f, 0.4f, stripe},   {0.5f, 0.41f, cloth},
                              {0.8f, 0.43f, cloth},  {0.98f, 0.41f, kCream}, {0.99f, 0.43f, kCream},
                              {1.14f, 0.39f, kCream}};
  Shape mound;
  const auto ring = [](const Section& at) { return Ring({0, at.along, 0}, {0.66f, at.height}, 12, 0.25f); };
  for (std::size_t i = 1; i < std::size(sections); ++i) {
    mound += Loft({ring(sections[i - 1]), ring(sections[i])}).Paint(sections[i - 1].color);
  }
  return mound.Turn({-90, 0, 0});
}

class Duvet : public Component {
 public:
  Duvet(Animator& sleeper, std::string sleeping, MeshRenderer& cloth)
      : sleeper(sleeper), sleeping(std::move(sleeping)), cloth(cloth) {}

  void OnUpdate() override {
    inBed = sleeper.State().name == sleeping ? inBed + DeltaTime() : 0;
    pulled = MoveTowards(pulled, inBed > kYawnSeconds ? 1.0f : 0.0f, DeltaTime() / kPullSeconds);
    cloth.SetEnabled(pulled > 0);
    if (pulled > 0) GetNode().SetLocalScale({1, SmoothStep(0, 0.6f, pulled), SmoothStep(0, 1, pulled)});
  }

 private:
  static constexpr float kYawnSeconds = 1.5f, kPullSeconds = 0.4f;

  Animator& sleeper;
  std::string sleeping;
  MeshRenderer& cloth;
  float inBed = 0, pulled = 0;
};

}  // namespace

void AddDuvet(Animator& sleeper, std::string sleeping, Color cloth, Color stripe) {
  Node& node = sleeper.GetNode().AddChild("Duvet", {0, kMattressHeight, kFootEnd});
  node.Add<Duvet>(sleeper, std::move(sleeping),
                  node.Add<MeshRenderer>(Mound(cloth, stripe).ToMesh(), Material{.rim = 0}));
  node.Get<MeshRenderer>()->SetEnabled(false);
}

}  // namespace content
