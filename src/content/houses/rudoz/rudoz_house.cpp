// Rudoz's house.
#include "content/houses/house_plan.h"
#include "content/houses/kit/furniture.h"
#include "content/houses/shared/gym.h"
#include "content/houses/shared/street.h"
#include "content/houses/shared/unfurnished.h"

namespace content {
namespace {

constexpr GymLook kGym{.frame = kCoral, .pads = kCobalt, .weights = kSunny};

void FurnishOwnStreet(Room& room) { FurnishStreet(room, {.accent = kCobalt, .car = kCoral, .dog = kOak}); }

void FurnishHome(Room& room) { LeaveUnfurnished(room, RudozChoreography()); }

void FurnishOffice(Room& room) { LeaveUnfurnished(room, RudozChoreography()); }

void FurnishOwnGym(Room& room) { FurnishGym(room, kGym); }

void RegisterProps() {
  RegisterGymProps(RudozChoreography(), kGym);
  RegisterMissingProps(RudozChoreography());
}

}  // namespace

HousePlan RudozHouse() {
  return {.street = {Rgb(0xFFE0A8), Rgb(0xC9694E), kCream, kCobalt, Flooring::Tiles, Rgb(0xD9D2C6), Rgb(0xC8C2BC),
                     FurnishOwnStreet},
          .home = {Rgb(0xFFE0A8), kCobalt, kCream, kOak, Flooring::Planks, Rgb(0xE3AC6E), Rgb(0xD0935A), FurnishHome},
          .office = {kCream, kCoral, kCream, kWalnut, Flooring::Checks, Rgb(0xF1E8D8), Rgb(0xC9D4DC), FurnishOffice},
          .gym = {Rgb(0xE4EEF2), kCobalt, kCream, kCoral, Flooring::Tiles, Rgb(0x8794AE), Rgb(0x7A86A2), FurnishOwnGym},
          .roof = Rgb(0x4A6FA5),
          .sky = Rgb(0x6FB7F2),
          .haze = Rgb(0xD5ECF7),
          .ridges = Rgb(0x6F9CCF),
          .registerProps = RegisterProps};
}

}  // namespace content
