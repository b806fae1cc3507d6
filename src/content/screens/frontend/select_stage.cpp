/*
 * Builds the 3D part of the rider select scene: a timber lookout before the mountains, a camera,
 * and three spots with a podium, a rider and a bike. AddSelectStage goes through kSelectOrder and
 * turns each canvas column into metres, so that a rider stands in line with the tile of the same
 * index. The rider's and the podium's animators run machines with the same state names and are
 * stored together in the scene's selectAnimatorList. Figures and bikes are built first and get
 * their gear later, when OwnGear starts.
 */
#include "content/screens/frontend/select_stage.h"

#include "content/models/rider_model.h"
#include "content/screens/frontend/vista.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world.h"
#include "game/common/assembly_character.h"
#include "game/player/item_db.h"

namespace content {
namespace {

using namespace game;
using namespace game::Vorlane;

// The distance and the angle set up the camera and also convert canvas units to metres, so
// changing them here keeps the riders above their tiles.
constexpr float kCameraDistance = 7.2f, kCameraDegrees = 30, kPodiumHeight = 0.2f;
constexpr Color kTimber = Rgb(0xC98F58), kDarkTimber = Rgb(0x7A4E32);
// In the order of kSelectOrder, by column. Each is the middle part of a clip name, as in
// select_marie_idle.
constexpr const char* kClipNames[] = {"rudoz", "marie", "devito"};

// A sagging line with a flag about every 0.32 m: 9 m gives 28 flags. Ends less than 0.32 m apart
// give no flags and an empty shape.
Shape Bunting(Vec3 from, Vec3 to, const std::array<Color, 3>& colors) {
  const int flags = static_cast<int>(Distance(from, to) / 0.32f);
  // The sag t * (1 - t) is zero at both ends, so the line meets its poles, and greatest in the
  // middle, where it hangs 0.9 / 4 = 0.225 m lower.
  const auto at = [&](float t) { return Lerp(from, to, t) - kUp * (0.9f * t * (1 - t)); };
  Shape line;
  for (int i = 0; i < flags; ++i) {
    const Vec3 left = at(static_cast<float>(i) / flags), right = at((i + 1.0f) / flags);
    line += Rod(left, right, 0.008f, 3, Ends::Open);
    Shape flag;
    const int a = flag.AddPoint(left), b = flag.AddPoint(Lerp(left, right, 0.8f));
    // The flag takes up the first 80% of its stretch of line, which leaves a gap before the next,
    // and its tip hangs 0.28 m below.
    flag.AddFace(a, b, flag.AddPoint(Lerp(left, right, 0.4f) - kUp * 0.28f));
    // Three rider colours and then white. The test for 3 has to come first, as colors holds only
    // three entries.
    line += flag.TwoSided().Paint(Tint(i % 4 == 3 ? kWhite : colors[i % 4]).Glowing(0.5f));
  }
  return line;
}

Shape Lookout(const VistaMood& mood, const std::array<Color, 3>& colors) {
  // The 41 planks run from x = -8.8 to 8.8. Each is 0.42 m wide at a pitch of 0.44, and the dark
  // slab below shows through the 2 cm gaps. Their top lies at y = 0, the height on which the spots
  // stand.
  Shape all = Box({0.42f, 0.1f, 8}).Move({-8.8f, -0.05f, -1.4f}).Row(41, {0.44f, 0, 0}).Paint(kTimber).Mottle(0.07f);
  all += Box({18, 0.1f, 8}).Move({0, -0.08f, -1.4f}).Paint(kDarkTimber);
  all += Box({0.12f, 0.85f, 0.12f}, 0.02f).Move({-9, 0.42f, 2.5f}).Row(13, {1.5f, 0, 0}).Paint(kDarkTimber);
  all += Box({18, 0.07f, 0.07f}).Move({0, 0.38f, 2.5f}).Row(2, {0, 0.36f, 0}).Paint(kTimber);
  for (const float x : {-9.6f, -4.5f, 4.5f}) {
    all += Cylinder(0.06f, 3, 6).Move({x, 0, 2.55f}).Paint(kDarkTimber);
    all += Ball(0.1f).Move({x, 3.05f, 2.55f}).Paint(Rgb(0xFFC531));
  }
  all += Bunting({-4.5f, 2.9f, 2.55f}, {4.5f, 2.9f, 2.55f}, colors);
  all += Bunting({-9.6f, 2.9f, 2.55f}, {-4.5f, 2.9f, 2.55f}, colors).MirrorX();
  int seed = 0;
  // Here y is the tree's height and not a position. Each tree stands 3 m below the deck, so the
  // lookout seems to be raised among them.
  for (const Vec3& pine : {Vec3(-6.6f, 7, 6), Vec3(-8.6f, 9, 8), Vec3(-5.2f, 4.6f, 8), Vec3(6.4f, 7.5f, 6),
                           Vec3(8.8f, 9, 7), Vec3(4.6f, 4.8f, 9)}) {
    all += VistaPine(pine.y, mood.leaves, ++seed).Move({pine.x, -3, pine.z});
  }
  return all;
}

// Picking plays the pick clip and goes on to Chosen by itself. Rider and podium share this machine
// and differ only in the clips' prefix, so the same state names work on both.
StateMachine SelectMachine(const std::string& clips) {
  StateMachine machine;
  machine.Add("Idle", clips + "_idle").Tag(AnimatoresHave::kRestingTag);
  machine.Add("Select", clips + "_pick").To("Chosen");
  machine.Add("Chosen", clips + "_chosen");
  // Shows the chosen pose for just 0.01 s and then blends into Idle over 0.35 s, so a rider who is
  // no longer picked eases back instead of jumping.
  machine.Add("return", clips + "_chosen").Tag(AnimatoresHave::kRestingTag).To("Idle").After(0.01f).Fade(0.35f);
  return machine;
}

// Its ring lights up and widens under the picked rider.
Animator& AddPodium(Node& spot, Color color) {
  Shape drum =
      Lathe({{0.68f, 0}, {0.68f, 0.14f}, {0.62f, kPodiumHeight}}, 20).Paint(color).PaintRings(0, 0, Rgb(0x2E3E5F));
  // The light top stands 4 mm above the drum, since two faces at the same height would flicker.
  drum += Cylinder(0.5f, kPodiumHeight + 0.004f, 20).Paint(Lerp(color, kWhite, 0.75f));
  Node& podium = spot.AddChild("Podium");
  podium.Add<MeshRenderer>(drum.ToMesh());
  Shape halo = Torus(0.72f, 0.035f, 28).Move({0, 0.07f, 0}).Paint(Tint(Rgb(0xCCFF00)).Glowing());
  podium.AddChild("Halo").Add<MeshRenderer>(halo.ToMesh());
  return podium.Add<Animator>(SelectMachine("select_podium"));
}

// Dresses once the scene's controller has made sure that every record has its starting gear.
class OwnGear : public Component {
 public:
  OwnGear(int rider, Mount mount) : rider(rider), mount(mount) {}

  void OnStart() override {
    // Looked up at the start and not in the constructor, which runs while the scene is still being
    // built. The rider must have a record by now, as the result is dereferenced at once.
    const CharacterDB& record = *ItemDB::Get_CharacterDB(rider);
    (mount == Mount::Bike ? AssemblyCharacter::Progress_BikeEquip : AssemblyCharacter::Progress_WearEquip)(GetNode(),
                                                                                                           record);
  }

 private:
  int rider;
  Mount mount;
};

}  // namespace

void AddSelectStage(Node& parent, CharacterSelect& select, const std::array<Color, 3>& riderColors) {
  // From higher up, and with the sun out of the way of the heading.
  Node& country = parent.AddChild("Vista", {0, -40, 0});
  country.SetLocalEuler({0, -48, 0});
  AddVista(country, kMorning);
  parent.AddChild("Lookout").Add<MeshRenderer>(Lookout(kMorning, riderColors).ToMesh());
  AddCanvasCamera(parent, {0, 1.35f, -kCameraDistance}, {0, 0.98f, 0}, kCameraDegrees).GetNode().Add<CameraPicking>();

  // The height that the camera sees at the riders' distance, shared out over the canvas: 2 * 7.2 *
  // tan(15°) is about 3.86 m for kCanvasSize.y units. It holds for z = 0, where the spots stand.
  const float metresPerUnit = kCameraDistance * std::tan(Radians(kCameraDegrees / 2)) / (kCanvasSize.y / 2);
  for (int index = 0; index < std::ssize(kSelectOrder); ++index) {
    const int rider = kSelectOrder[index];
    Node& spot = parent.AddChild(KeyEnum::GetKeyValue(static_cast<KEY_CHARACTER_LIST>(rider)),
                                 {kSelectColumns[index] * metresPerUnit, 0, 0});
    // Turns the spot from looking along +z to facing the camera, also from the side: at x = -1.8
    // the angle is 180 - 14 = 166 degrees, which points towards the middle.
    spot.SetLocalEuler({0, 180 + Degrees(std::atan(spot.LocalPosition().x / kCameraDistance)), 0});
    // Passes the same index as the tile's toggle, so a tap on the rider and a tap on the tile mean
    // the same column.
    spot.Add<Pickable>(kUp, Vec3(1.3f, 2.2f, 1)).OnClick(HANDLER(select, Event_SelectCharacter, index));

    Node& figure = spot.AddChild("Figure", kUp * kPodiumHeight);
    figure.Add<OwnGear>(rider, Mount::Foot);
    figure.AddChild("Shadow", kUp * 0.01f).Add<BlobShadow>(Vec2(0.85f));
    const StateMachine machine = SelectMachine(std::string("select_") + kClipNames[index]);
    select.selectAnimatorList[index].selectAnimators = {AddRider(figure, rider, Mount::Foot, machine),
                                                        AddPodium(spot, riderColors[index])};

    // The spot faces the camera, so a negative z lies behind the rider. As a child of the spot,
    // the bike turns with it.
    Node& bike = spot.AddChild("Bike", {-0.5f, 0, -1.4f});
    bike.SetLocalEuler({0, -32, 4});
    AddRider(bike, rider, Mount::Bike);
    bike.Add<OwnGear>(rider, Mount::Bike);
    bike.Add<BlobShadow>(Vec2(0.6f, 2));
  }
}

}  // namespace content
