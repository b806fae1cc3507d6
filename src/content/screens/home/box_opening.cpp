// The opening of a box: a 3D stage drawn over the screen, the cards, and the light and sound that go with both.
#include "content/screens/home/boxes_and_tricks.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/home/boxes/random_box_popup.h"
#include "game/home/boxes/random_reward_item.h"
#include "game/home/home_scene.h"
#include "game/services/sound_mgr.h"
#include "game/tables/ids.h"

namespace content {
namespace {

using namespace theme;

// Builds the popup that opens a box together with a separate 3D stage, and fills the handles
// RandomBoxPopup works with. Three signals drive OpeningShow: onOpened resets and tints the light,
// the animator's events time sound, effects and light, and onCardTurned celebrates a card. The
// stage must be built before the signals are connected, because it supplies the animator that
// sends those events. Panels are layered by order: the popup at kPopupOrder, the light behind the
// cards one above it, the reward window two above, the flash and tap guard three above.
constexpr int kTextCollect = 60001024, kTextOpening = 60017003;
// The stage lies far below the house. On its plane z = 0 a metre is this many canvas units.
constexpr Vec3 kStagePlace{0, -500, 0};
// kUnitsPerMetre links the two spaces: OnLateUpdate fits the camera to it, and Celebrate divides
// by it to place effects on the stage.
constexpr float kUnitsPerMetre = 200, kCameraDistance = 14, kBoxScale = 2.25f;
constexpr Vec2 kCardSize{208, 300};
// Where the light is centred before the burst and after it.
constexpr float kClosedY = -20, kOpenY = -300;

// Answers the events of the box's animation and the turning of cards.
class OpeningShow : public Component {
 public:
  // Keeps one metre on the plane z = 0 equal to 200 canvas units, whatever the window's shape.
  // With 1080 units visible, half the height is 2.7 m; seen from 14 m that is atan(2.7 / 14),
  // about 10.9 degrees, so the field of view becomes about 21.8.
  void OnLateUpdate() override {
    camera->fieldOfView = 2 * Degrees(std::atan(VisibleCanvasSize().y / 2 / kUnitsPerMetre / kCameraDistance));
  }

  // Undoes the blanking done at "Land", or the house would stay undrawn once the popup is gone.
  // The handle is empty if the popup hides before a box has ever landed, hence the test.
  void OnHide() override {
    if (houseCamera) houseCamera->layerMask = kEveryLayer;
  }

  // Clears what the last opening left behind: its effects, the light resting at kOpenY and any
  // flash. It must run before the animation's events, which use the glow stored here. The light's
  // move takes 0.01 seconds, so it looks immediate.
  void Begin(const BoxSkin& skin) {
    glow = skin.glow;
    effects->DestroyChildren();
    // Only the hue changes. Keeping each sprite's own alpha preserves the balance between the
    // layers of the shine.
    for (Sprite* sprite : light->GetAllInTree<Sprite>()) sprite->color = glow.WithAlpha(sprite->color.a);
    MoveLight(kClosedY, 0.3f, 0.01f);
    flash->alpha = 0;
    haze->color = glow.WithAlpha(0.24f);
  }

  void OnAnimationEvent(std::string_view event) {
    if (event == "Land") {
      // The cover is opaque by now, so the house need not be drawn.
      houseCamera = Camera::Main();
      houseCamera->layerMask = 0;
      Cue("boxLand", "box_land", kWhite);
      MoveLight(kClosedY, 0.75f, 0.3f);
    } else if (event == "Knock") {
      Cue("boxKnock", "box_knock", glow);
      // Builds on the scale of this moment, so knocks add up: from the 0.75 reached after "Land",
      // a finished knock leaves 0.92 and the next 1.09. "Charge" then draws the light in to 0.65.
      MoveLight(kClosedY, light->LocalScale().x + 0.17f, 0.2f);
    } else if (event == "Charge") {
      Cue("boxCharge", "box_charge", glow);
      MoveLight(kClosedY, 0.65f, 0.7f);
    } else if (event == "ShowContents") {
      Cue("boxBurst", "box_burst", Lerp(glow, kWhite, 0.4f));
      // Set before MoveLight, which reads the current scale as its start. The light therefore
      // jumps to 1.9 and shrinks to 0.8 while it travels to kOpenY.
      light->SetLocalScale(Vec3(1.9f));
      MoveLight(kOpenY, 0.8f, 0.8f);
      Flash(glow, 0.9f);
    }
  }

  // Relies on grade values rising from B through A to S. An A card gets the "cardRare" sound, the
  // "card_rare" effect and confetti but no flash; a card without a grade gets one sound and
  // nothing else.
  void Celebrate(const RandomRewardItem& card) {
    const int grade = card.Get_Grade();
    // From canvas units to the stage's metres: a card 400 units right of the centre gets its
    // effect 2 m to the right.
    const Vec3 place = card.GetNode().Position() / kUnitsPerMetre;
    if (grade == ITEM_GRADE::NONE) return SoundMgr::Play("cardTurn");
    SoundMgr::Play(grade >= ITEM_GRADE::S ? "cardLegend" : grade >= ITEM_GRADE::B ? "cardRare" : "cardGear");
    Spawn(grade >= ITEM_GRADE::B ? "card_rare" : "card_gear", place, card.Get_Color());
    if (grade >= ITEM_GRADE::A) Spawn("confetti_burst", place + kUp * 0.7f, kWhite);
    if (grade >= ITEM_GRADE::S) Flash(card.Get_Color(), 0.55f);
  }

  Handle<Camera> camera;
  Handle<Node> effects, light;
  Handle<Sprite> flash, haze;

 private:
  void Spawn(std::string_view effect, Vec3 place, Color tint) {
    const BuildScope wiring;
    effects->AddChild("Effect", place).Add<ParticleSystem>(effect).tint = tint;
  }

  void Cue(std::string_view sound, std::string_view effect, Color tint) {
    SoundMgr::Play(sound);
    Spawn(effect, Vec3(0), tint);
  }

  void MoveLight(float y, float scale, float seconds) {
    // Without this, an unfinished move would go on writing the same position and scale as the new
    // one.
    Stop(lightMove);
    const Vec3 fromPlace = light->LocalPosition(), fromScale = light->LocalScale();
    lightMove = StartTween(*this, seconds, [=, this](float t) {
                  light->SetLocalPosition(Mix(fromPlace, kUp * y, t));
                  light->SetLocalScale(Mix(fromScale, Vec3(scale), t));
                }).Easing(Ease::InOutSine);
  }

  void Flash(Color color, float strength) {
    flash->color = Lerp(color, kWhite, 0.6f);
    flash->alpha = strength;
    FadeTo(*flash, 0, 0.32f);
  }

  Color glow;
  Handle<Camera> houseCamera;
  Handle<Task> lightMove;
};

void AddCardBack(RandomRewardItem& cell) {
  Sprite& back = Named("Back", AddCard(*cell.card, {0, 0, kCardSize.x, kCardSize.y}, kSteel));
  // The picture has to fill the whole 184 by 276 area, so it may be stretched.
  AddImage(back, {0, 0, kCardSize.x - 24, kCardSize.y - 24}, "Stripes", kWhite.WithAlpha(0.08f)).keepAspect = false;
  AddOutline(back, {0, 0, kCardSize.x - 20, kCardSize.y - 20}, kWhite.WithAlpha(0.25f), 14);
  AddText(back, {0, 4}, "?", kHero);
  cell.back = back.GetNode();
}

void AddCardFace(RandomRewardItem& cell) {
  Sprite& face = Hidden(Named("Face", AddBox(*cell.card, {0, 0, kCardSize.x, kCardSize.y}, kWhite)));
  AddBox(face, {0, 0, kCardSize.x - 10, kCardSize.y - 10}, kWell, 16);
  Sprite& window = AddBox(face, {0, 42, kCardSize.x - 10, 206}, kWhite.WithAlpha(0.75f), 16);
  window.bottomShade = kWhite.WithAlpha(0.08f);
  // Appends, because BuildCard has already put the sprites of the light into this list.
  cell.tinted.insert(cell.tinted.end(), {face, window});
  cell.itemSprite = Named("Icon", AddImage(face, {0, 40, 172}, ""));
  cell.nameLabel = AddText(face, {0, -102, kCardSize.x - 24, 76}, "", kCaption.In(kWhite));
  cell.equipClass = Named("Grade", AddImage(face, {-70, 116, 76}, ""));
  cell.equipPanel = cell.equipClass->GetNode();
  cell.countLabel = Named("Count", AddText(face, {88, -38, 170}, "", kHeading.Outlined().Right()));
  cell.countPanel = cell.countLabel->GetNode();
  cell.face = face.GetNode();
}

void BuildCard(Node& node) {
  RandomRewardItem& cell = node.Add<RandomRewardItem>();
  cell.gradeColors = kGradeColors;
  cell.card = Hidden(AddGroup(node, "Card"));
  // The light lies under all cards, not just under this one.
  Node& behind = cell.card->AddChild("Light");
  behind.Add<Panel>().order = kPopupOrder + 1;
  cell.shine = Hidden(AddShine(behind, {0, 0, 600}));
  Sprite& aura = AddImage(behind, {0, 0, kCardSize.x * 2.3f, kCardSize.y * 2}, "Glow");
  aura.keepAspect = false;
  aura.alpha = 0;
  cell.aura = aura;
  for (Sprite* sprite : behind.GetAllInTree<Sprite>()) cell.tinted.push_back(sprite);
  AddCardBack(cell);
  AddCardFace(cell);
}

void AddStage(Node& sceneRoot, RandomBoxPopup& popup, OpeningShow& show) {
  // The stage hangs under the scene, not under the popup's root, so hiding the root does not hide
  // it. The popup reaches it through popup.stage.
  Node& stage = Hidden(sceneRoot.AddChild("BoxStage", kStagePlace));
  Camera& camera = stage.AddChild("Camera", -kForward * kCameraDistance).Add<Camera>();
  camera.depth = Camera::kOverInterface;
  camera.backdrop = Backdrop::Keep;
  camera.subject = stage;
  // With the camera at 14 m, things are drawn from 10 m in front of the plane z = 0 to 26 m behind
  // it. Fog starts at 40, the far limit, so it never tints the box.
  camera.nearClip = 4;
  camera.farClip = 40;
  camera.lighting = Lighting{.sunDirection = {-0.35f, 0.6f, -0.7f}, .fogStart = 40, .fogEnd = 80, .shadowRange = 0};

  // The clip moves "Stand" in the stage's metres, and "Chest" in the box's own, seen a little from above.
  Node& tilt = stage.AddChild("Stand", {0, -1.05f, 0}).AddChild("Tilt");
  // The fixed turn and scale sit on a node between the two animated ones, where the clip does not
  // overwrite them.
  tilt.SetLocalEuler({14, 180, 0});
  tilt.SetLocalScale(Vec3(kBoxScale));
  popup.meshRender = AddBoxModel(tilt.AddChild("Chest"));
  StateMachine machine;
  // Runs once and then stays in "Rest", which has no way back, so another opening has to start
  // "Open" anew.
  machine.Add("Open", "box_open").To("Rest").AtEnd();
  machine.Add("Rest", "box_rest");
  popup.myAnimator = stage.Add<Animator>(std::move(machine));
  popup.stage = stage;
  show.camera = camera;
  show.effects = stage.AddChild("Effects");
}

}  // namespace

void AddBoxOpening(Node& sceneRoot, Node& screen, HomeScene& home) {
  Node& root = Hidden(AddGroup(screen, "RandomBoxPopup"));
  root.Add<Panel>().order = kPopupOrder;
  RandomBoxPopup& popup = root.Add<RandomBoxPopup>();
  OpeningShow& show = root.Add<OpeningShow>();
  AddStage(sceneRoot, popup, show);

  Sprite& cover = AddCover(root, kInk);
  // The clip's "Land" has to come after these 0.3 seconds. From that event on the house is not
  // drawn, and a cover still half clear would show it vanish.
  cover.GetNode().Add<ColorTween>(kInk.WithAlpha(0), kInk, 0.3f).PlayOnEveryShow();
  AddTapArea(root, {}, HANDLER(popup, Button_Hurry)).size = kCanvasSize * 4.0f;
  show.haze = AddImage(root, {0, -100, 2400}, "Glow");
  show.light = AddShine(root, {0, kClosedY, 1500});
  popup.boxName = AddText(root, {0, 452, 1400}, "", kHero.Scaled(0.62f));
  SlideIn(*popup.boxName, {0, 80});
  popup.textObj = AddText(root, {0, -440, 1200}, kTextOpening, kHeading).GetNode();
  Blink(*popup.textObj);

  popup.rewardPopup = Hidden(AddGroup(root, "RewardWindow"));
  popup.rewardPopup->Add<Panel>().order = kPopupOrder + 2;
  popup.rewardGrid = AddGrid(*popup.rewardPopup, {0, 150, kCardSize.x + 18, kCardSize.y});
  popup.rewardItemPrefab = BuildCard;
  popup.dealPosition = root.AddChild("DealFrom", {0, -120, 0});
  popup.collectButton = AddGroup(*popup.rewardPopup, "Collect", {600, -380});
  AddButton(*popup.collectButton, {0, 0, 420, 120}, kTextCollect, HANDLER(popup, Button_ClosePopup));
  PopIn(*popup.collectButton);
  popup.tutorialOKArrow = AddPointerAt(*popup.collectButton, *popup.collectButton);

  Node& front = AddGroup(root, "Front");
  front.Add<Panel>().order = kPopupOrder + 3;
  show.flash = AddImage(front, {0, 0, 4 * kCanvasSize.x}, "White");
  popup.tapGuard = AddTapGuard(front, {0, 0, 4 * kCanvasSize.x, 4 * kCanvasSize.y});

  popup.onOpened.Connect(show, &OpeningShow::Begin);
  popup.onCardTurned.Connect(show, &OpeningShow::Celebrate);
  popup.myAnimator->onEvent.Connect(show, &OpeningShow::OnAnimationEvent);
  home.randomBoxPopup = popup;
  home.Set_Popup(HomePopup::BoxOpening, root, HANDLER(popup, Button_ClosePopup));
}

}  // namespace content
