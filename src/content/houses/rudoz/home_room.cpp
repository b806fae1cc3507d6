// Rudoz's den: a sofa before the screen, his bed, and a corner for the buggy and the drone; with the props of his tasks
// there.
#include "content/houses/kit/furniture.h"
#include "content/houses/rudoz/gadgets.h"
#include "content/houses/rudoz/rudoz_rooms.h"
#include "engine/render/particle_system.h"
#include "game/home/riders/house_life.h"
#include "game/tables/animation_keys.h"

namespace content::rudoz {
namespace {

using enum KEY_POSITION_LIST;

// Used for the furniture and for the toys resting on it, so that these stay on top if a height
// changes.
constexpr float kCoffeeTableHeight = 0.34f, kNightstandHeight = 0.55f;
// Of the buggy's laps, about kTrack.
constexpr float kLapRadius = 0.82f;
// Shared by the frame, the picture and the film that covers it.
constexpr Vec2 kScreenSize{1.5f, 0.86f};

constexpr Place kSofa{-1.75f, 1.35f, -46}, kChairSpot{1.3f, 1.2f, -22}, kDroneSpot{1.05f, 2.6f, 8};
constexpr Place kTrack{-0.1f, 3}, kLandingPad{1.85f, 3.65f};
// The seats and the coffee table are derived from the sofa, and the toys' resting places from the
// table, so moving kSofa takes the whole group along. The screen hangs on its own wall and stays.
const Place kGameSpot = kSofa.Moved({0.3f, 0, 0.1f}), kMovieSpot = kSofa.Moved({-0.1f, 0, 0.06f});
const Place kCoffeeTable = kSofa.Moved({-0.1f, 0, 1.15f});
const Place kScreen = OnWall(Wall::Right, -0.55f, 0.06f, 1.38f);
const Place kBed = OnWall(Wall::Left, 0.7f), kNightstand = OnWall(Wall::Left, -0.35f, 0.25f);
const Place kMusicSpot = kBed.Moved({0, 0, 1.3f}, 22), kWorkbench = OnWall(Wall::Back, 1.58f, 0.3f);

// Where the toys lie between tasks.
const Place kGamepadRest = kCoffeeTable.Moved({0.32f, kCoffeeTableHeight + 0.035f, 0}),
            kRemoteRest = kCoffeeTable.Moved({0.02f, kCoffeeTableHeight + 0.02f, 0}, 20),
            kPopcornRest = kCoffeeTable.Moved({-0.28f, kCoffeeTableHeight, 0}),
            kHeadphonesRest = kNightstand.Moved({0, kNightstandHeight + 0.12f, 0.05f}, 20),
            kGogglesRest = kWorkbench.Moved({0.4f, kTableHeight + 0.07f, 0.15f}),
            kDroneRest = kLandingPad.Moved({0, 0.11f, 0});

// Stands on y = 0: the wheels' centres are 0.09 up, which is their radius. The pieces are flat and
// stacked along z in steps of at least 0.002, so that later ones show in front.
Shape GameHero() {
  Shape hero =
      (Disc(0.09f, kSlate, 10) + Disc(0.05f, Glow(kCream), 8).Move({0, 0, 0.002f})).Move({0.14f, 0.09f, 0}).MirrorX();
  Shape rider = Polygon({{0.14f, 0.08f}, {0.06f, 0.22f}, {-0.11f, 0.24f}, {0, 0.08f}}).Paint(Glow(kSunny));
  rider +=
      Polygon({{0.1f, 0.22f}, {0, 0.4f}, {-0.12f, 0.25f}, {0.01f, 0.14f}}).Move({0, 0, 0.002f}).Paint(Glow(kCoral));
  return hero + (rider + Disc(0.07f, Glow(kCream), 8).Move({-0.04f, 0.42f, 0.004f})).Move({0, 0, 0.004f});
}

// Builds the pad and an empty part at the middle of the screen, both as seen from the game seat.
// From(kGameSpot) does the conversion, and the pad thus starts where the room's own pad lies.
Prop GameProp() {
  Prop prop;
  prop.Part("Pad", Gamepad(), kGamepadRest.From(kGameSpot)).Part("GameScreen", {}, kScreen.From(kGameSpot));
  // The screen's picture hangs 0.05 in front of kScreen, so 0.07 puts the hero before it. At -0.38
  // his wheels run 0.05 above the lower edge, which is at -0.43.
  return prop.Child("GameScreen", "Hero", GameHero(), {0, -0.38f, 0.07f});
}

// With the remote comes the film: a monster by night.
Prop RemoteProp() {
  const Tint hide = Glow(Rgb(0x62D65A));
  // Larger than the screen by 0.05 each way, 1.55 by 0.91, and hung at 0.065 against the picture's
  // 0.05, so it hides the whole mountain view.
  Shape night =
      Card(kScreenSize + 0.05f, {}, Glow(Rgb(0x3B2A78))) + Disc(0.13f, kLamplight).Move({0.52f, 0.24f, 0.002f});
  // Skull, neck, teeth and eye make one piece. The lower jaw is left out here because it is a part
  // of its own.
  Shape head = Polygon({{-0.3f, -0.05f}, {-0.26f, 0.22f}, {0, 0.26f}, {0.3f, 0.13f}, {0.32f, 0}}).Paint(hide);
  head += Polygon({{-0.3f, -0.05f}, {-0.05f, 0}, {-0.05f, -0.36f}, {-0.38f, -0.36f}}).Paint(hide);
  head += Polygon({{0, 0}, {0.08f, 0}, {0.04f, -0.09f}}).Row(4, {0.075f, 0, 0}).Paint(Glow(kWhite));
  head += Disc(0.06f, Glow(kWhite), 8).Move({-0.06f, 0.15f, 0.002f}) +
          Disc(0.028f, kSlate, 6).Move({-0.04f, 0.15f, 0.004f});
  Prop prop;
  prop.Part("Remote", RemoteControl(), kRemoteRest.From(kMovieSpot));
  prop.Part("Film", night, kScreen.Moved({0, 0, 0.065f}).From(kMovieSpot));
  prop.Child("Film", "Monster", head, {-0.1f, -0.06f, 0.006f});
  // The jaw's outline starts at its origin, which acts as the hinge: a turn about z opens the
  // mouth. As a child of the monster it goes wherever the head goes.
  return prop.Child("Monster", "Jaw", Polygon({{0, 0}, {0.42f, 0}, {0.36f, -0.1f}, {0, -0.14f}}).Paint(hide),
                    {-0.12f, -0.07f, 0});
}

Prop PopcornProp() {
  // The tub comes with its own heap. Kernels is a second, smaller one that starts 0.03 lower,
  // within the first, and can move apart from it.
  Prop prop;
  return prop.Part("Tub", PopcornTub(), kPopcornRest.From(kMovieSpot))
      .Child("Tub", "Kernels", Popcorn(0.08f), {0, 0.2f, 0});
}

Prop BuggyProp() {
  Prop prop;
  // An empty part at the track's centre, with the buggy kLapRadius away from it. Turning Lap about
  // y therefore drives the buggy round a circle of 0.82, nose along the path.
  prop.Part("Lap", {}, kTrack.From(kChairSpot));
  return prop.Child("Lap", "Buggy", Buggy(), {-kLapRadius, 0.02f, 0});
}

Prop DroneProp() {
  Prop prop;
  // Both places are the room's resting places seen from the pilot's spot, so drone and goggles
  // begin the task where they lay.
  return prop.Part("Quad", Quadcopter(), kDroneRest.From(kDroneSpot))
      .Part("Goggles", Goggles(), kGogglesRest.From(kDroneSpot));
}

// Gives the built drone prop its behaviour: the two effects, the component that holds them and the
// state for flying. It relies on DroneProp's part name Quad, since the result of FindChild is
// dereferenced without a check, so rename both together.
void WireDrone(Node& node, StateMachine& machine) {
  const auto add = [](Node& parent, const char* effect, Vec3 at) {
    ParticleSystem& particles = parent.AddChild(effect, at).Add<ParticleSystem>(effect);
    // Keeps an effect from starting as soon as the prop is shown; it has to be played on purpose.
    particles.playOnShow = false;
    return &particles;
  };
  HomeSceneDronObj& drone = node.Add<HomeSceneDronObj>();
  // The propeller effect hangs on Quad and flies with it, while the dust hangs on the prop's root
  // and stays at the landing pad.
  drone.propellerEff = add(*node.FindChild("Quad"), "drone_propellers", {});
  drone.landingDustEff = add(node, "drone_dust", kLandingPad.From(kDroneSpot).Position());
  machine[KeyEnum::GetKeyValue(KEY_ANIM_LIST::KEY_ST_HOME_DRONE)].With<HomeDroneObjState>();
}

void FurnishTvCorner(Room& room) {
  room.Put(Rug({2.3f, 1.9f}, Rgb(0xFFE2A0), kCoral), kSofa.Moved({0, 0, 0.65f}));
  room.Put(Sofa(1.9f, kTeal), kSofa);
  room.Put(Cushion(0.4f, kSunny).Turn({68, 25, 0}), kSofa.Moved({-0.58f, 0.58f, -0.08f}));
  room.Put(Table({1, kCoffeeTableHeight, 0.46f}, kCream, kWalnut), kCoffeeTable);
  // The toys are put by name, and at the same resting places that the props start from; a toy
  // moved here alone would jump when its task begins.
  room.PutNamed("st_home_pscontroler", Gamepad(), kGamepadRest);
  room.PutNamed("st_home_remocon", RemoteControl(), kRemoteRest);
  room.PutNamed("st_home_snackpack", PopcornTub(), kPopcornRest);
  room.Anchor(KEY_POS_HOME_GAME, kGameSpot);
  room.Anchor(KEY_POS_HOME_MOVIE, kMovieSpot);
  room.Anchor(KEY_POS_HOME_MOVE_SOFA, kSofa.Moved({1.15f, 0, 0.7f}));

  room.Put(Frame(kScreenSize, kSlate, kSlate), kScreen);
  // Set 0.05 before the frame. The film and the game's hero count on this depth to appear in
  // front.
  room.Put(MountainView(kScreenSize, Glow(Rgb(0x6CC8FF)), Glow(Rgb(0x7D7FD8))), kScreen.Moved({0, 0, 0.05f}));
  const Place sideboard = OnWall(Wall::Right, -0.55f, 0.24f);
  room.Put(Cabinet({1.6f, 0.52f, 0.4f}, 3, 1, kWalnut, kOak), sideboard);
  // The sideboard is 0.52 high, so whatever stands on it is moved up by 0.52.
  room.Put(
      Block({0.42f, 0.09f, 0.26f}, {}, kWhite, 0.02f) + Block({0.3f, 0.02f, 0.01f}, {0, 0.035f, 0.135f}, Glow(kCobalt)),
      sideboard.Moved({0, 0.52f, 0}));
  room.Put(Books(0.35f, 4), sideboard.Moved({0.55f, 0.52f, 0}));
  room.Put(Cactus(0.36f, kSunny), sideboard.Moved({-0.6f, 0.52f, 0}));
  room.Put(Speaker(0.85f, kCream), OnWall(Wall::Right, 0.56f, 0.26f));
  room.Put(Lamp(1.65f, Rgb(0xFFE08A)), OnWall(Wall::Right, 1.2f, 0.3f));
  room.Put(StringLights(3.1f), OnWall(Wall::Right, 0, 0, 2.7f));
  room.Put(WallClock(0.22f, kCoral), OnWall(Wall::Right, 0.85f, 0, 2.1f));
  room.Put(Bicycle(kCoral).Scale({0.92f, 0.92f, 0.7f}), OnWall(Wall::Back, -1.52f, 0.13f, 1.45f));
  room.Put(LeafyPlant(1.25f, kCream), OnWall(Wall::Back, -0.98f, 0.32f));
}

void FurnishBedCorner(Room& room) {
  room.Put(Bed(1.3f, kWalnut, kBlanket, kBlanketStripe), kBed);
  room.Put(Cabinet({0.56f, kNightstandHeight, 0.42f}, 1, 2, kWalnut, kOak), kNightstand);
  room.PutNamed("st_home_headphone", Headphones(), kHeadphonesRest);
  room.Anchor(KEY_POS_HOME_SLEEP, kBed.Moved({0, 0, 1.17f}));
  room.Anchor(KEY_POS_HOME_MUSIC, kMusicSpot);
  room.Anchor(KEY_POS_HOME_MOVE_BED, kBed.Moved({-1, 0, 1.85f}));

  const Place window = OnWall(Wall::Left, -0.8f, 0, 1.72f);
  room.Put(ViewWindow({1, 1.05f}, kCream, kSunny), window);
  // The light is as wide as the window, 1 in both calls.
  room.Sunlight(1, window);
  const Place poster = OnWall(Wall::Left, 0.85f, 0, 1.72f);
  room.Put(Frame({0.95f, 0.7f}, kCream, kCream), poster);
  // The print is 0.08 smaller than the frame each way, which leaves a border of 0.04 all round.
  room.Put(MountainView({0.87f, 0.62f}, Rgb(0xFF9A62), Rgb(0x6B4A9C)), poster.Moved({0, 0, 0.05f}));
  room.Put(StringLights(3.1f), OnWall(Wall::Left, 0, 0, 2.75f));
  Shape skateboard = Block({0.24f, 0.8f, 0.03f}, {}, kTeal, 0.014f);
  // Two pairs of wheels in one: a roller 0.22 wide at 0.15 and again at 0.65 along the board's
  // 0.8.
  skateboard += Roller(0.04f, 0.22f, kSunny, 6).Move({0, 0.15f, 0.05f}).Row(2, {0, 0.5f, 0});
  // The negative turn tips the top back to the wall. Over a length of 0.8, 14 degrees comes to
  // about 0.19, less than the 0.25 at which the foot stands.
  room.Put(skateboard.Turn({-14, 0, 0}), OnWall(Wall::Left, -1, 0.25f));
}

void FurnishHobbyCorner(Room& room) {
  room.Put(Table({1.5f, kTableHeight, 0.55f}, kOak, kSlate), kWorkbench);
  room.Put(Cabinet({0.42f, 0.24f, 0.24f}, 1, 1, Rgb(0xE8413C), Rgb(0xF26A5C)),
           kWorkbench.Moved({-0.4f, kTableHeight, -0.05f}));
  room.Put(Mug(kTeal), kWorkbench.Moved({0, kTableHeight, 0.05f}));
  const Place shelf = OnWall(Wall::Back, 1.55f, 0, 1.4f);
  room.Put(WallShelf(1.4f, kWalnut).Row(2, {0, 0.62f, 0}), shelf);
  room.Put(Books(0.75f, 1), shelf.Moved({0.28f, 0, 0.14f}));
  room.Put(Lamp(0.42f, kRose), shelf.Moved({-0.42f, 0, 0.14f}));
  // The middle trophy is the tallest. The 0.62 is the step between the two shelves, so these stand
  // on the upper one.
  for (int i = -1; i <= 1; ++i) room.Put(Trophy(i == 0 ? 0.5f : 0.36f), shelf.Moved({i * 0.45f, 0.62f, 0.14f}));

  room.PutNamed("st_home_chair_001_setup", SwivelChair(kCoral).AtRest(), kChairSpot);
  room.Shadow(Vec2(0.5f), kChairSpot);
  // Put at the chair and not at the track, because BuggyProp has already converted kTrack into the
  // chair's space.
  room.PutNamed("st_home_car", BuggyProp().AtRest(), kChairSpot);
  room.Put(RoundRug(1.1f, Rgb(0x4E6FB8), kCream), kTrack);
  Shape ramp = Extrude({{-0.25f, 0}, {0.2f, 0.17f}, {0.2f, 0}}, 0.42f).Paint(kSunny);
  // The ramp lies on the lap itself: its middle is 0.79 from the track's centre and it is 0.42
  // wide, so the path at 0.82 crosses it.
  room.Put(ramp, kTrack.Moved({-0.2f, 0.02f, kLapRadius - 0.03f}));
  // One cone and its copy on the opposite side, 0.3 from the centre and so well inside the lap.
  room.Put(Cone(0.08f, 0.22f, 6).Paint(kCoral).Move({0.3f, 0.02f, 0}).Around(2), kTrack);
  room.Anchor(KEY_POS_HOME_RC, kChairSpot);
  room.Anchor(KEY_POS_HOME_MOVE_CHAIRE, kChairSpot.Moved({-0.1f, 0, 0.62f}));

  // Two uprights and a crossbar, drawn standing, then laid flat at 0.025, just above the pad's top
  // at 0.02.
  Shape mark = Card({0.06f, 0.34f}, {0.11f, 0, 0}, kCream).MirrorX() + Card({0.2f, 0.06f}, {}, kCream);
  room.Put(Post(0.42f, 0.02f, {}, kSlate, 14) + mark.Turn({-90, 0, 0}).Move({0, 0.025f, 0}), kLandingPad);
  room.PutNamed("st_home_drone", Quadcopter(), kDroneRest);
  room.PutNamed("st_home_vr", Goggles(), kGogglesRest);
  room.Anchor(KEY_POS_HOME_DRONE, kDroneSpot);
}

}  // namespace

// Seat and casters are separate parts, so the seat can turn while the feet stay still. The office
// builds its chair with this function too, in another colour.
Prop SwivelChair(Color cloth) { return Prop().Part("Casters", SwivelBase()).Part("Swivel", SwivelSeat(cloth)); }

// The corners share no state and meet just through the places at the top, so their order is free
// as far as this code goes.
void FurnishHome(Room& room) {
  FurnishTvCorner(room);
  FurnishBedCorner(room);
  FurnishHobbyCorner(room);
  room.Anchor(KEY_POS_HOME_MOVE_SUB, {0.75f, 2.2f});
}

// Ties each key to the function that builds its prop, laid out from the spot where the task takes
// place.
void RegisterHomeProps() {
  using enum KEY_OBJECT_LIST;
  RegisterProp(KEY_HOME_ST_PSCONTROLER, GameProp);
  RegisterProp(KEY_HOME_ST_REMOCON, RemoteProp);
  RegisterProp(KEY_HOME_ST_SNACKPACK, PopcornProp);
  RegisterProp(KEY_HOME_ST_CHAIR, [] { return SwivelChair(kCoral); });
  RegisterProp(KEY_HOME_ST_RC, BuggyProp);
  RegisterProp(KEY_HOME_ST_VRCONTROLER, [] { return Prop().Part("Radio", RadioControl(), Vec3(0, 0.8f, 0.1f)); });
  RegisterProp(KEY_HOME_ST_HEADPHONE,
               [] { return Prop().Part("Cans", Headphones(), kHeadphonesRest.From(kMusicSpot)); });
  // The drone also passes WireDrone, as it needs particles and a state on top of its shapes.
  RegisterProp(KEY_HOME_ST_DRONE, DroneProp, WireDrone);
}

}  // namespace content::rudoz
