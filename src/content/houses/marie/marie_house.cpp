// Marie's house.
#include "content/houses/house_plan.h"
#include "content/houses/kit/furniture.h"
#include "content/houses/shared/gym.h"
#include "content/houses/shared/street.h"
#include "content/houses/shared/unfurnished.h"

namespace content {
namespace {

constexpr GymLook kGym{.frame = kRose, .pads = kTeal, .weights = kSunny};

void FurnishOwnStreet(Room& room) { FurnishStreet(room, {.accent = kTeal, .car = Van(kRose), .dog = kOak}); }

void FurnishHome(Room& room) { LeaveUnfurnished(room, MarieChoreography()); }

void FurnishOffice(Room& room) { LeaveUnfurnished(room, MarieChoreography()); }

void FurnishOwnGym(Room& room) { FurnishGym(room, kGym); }

void RegisterProps() {
  RegisterGymProps(MarieChoreography(), kGym);
  RegisterMissingProps(MarieChoreography());
}

}  // namespace

HousePlan MarieHouse() {
  return {.street = {Rgb(0xFFD9E2), Rgb(0xC9694E), kCream, kTeal, Flooring::Tiles, Rgb(0xD9D2C6), Rgb(0xC8C2BC),
                     FurnishOwnStreet},
          .home = {Rgb(0xFFD9E2), kTeal, kCream, kOak, Flooring::Planks, Rgb(0xE3AC6E), Rgb(0xD0935A), FurnishHome},
          .office = {kCream, kRose, kCream, kWalnut, Flooring::Checks, Rgb(0xF1E8D8), Rgb(0xC9D4DC), FurnishOffice},
          .gym = {Rgb(0xE4EEF2), kTeal, kCream, kRose, Flooring::Tiles, Rgb(0x8794AE), Rgb(0x7A86A2), FurnishOwnGym},
          .roof = Rgb(0x8A6BC0),
          .sky = Rgb(0x6FB7F2),
          .haze = Rgb(0xD5ECF7),
          .ridges = Rgb(0x6F9CCF),
          .registerProps = RegisterProps};
}

}  // namespace content
