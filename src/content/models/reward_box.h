// The reward boxes: chests of five grades, from 1 (bronze) to 5 (diamond). One is a metre wide, stands on the origin
// and opens towards +z.
#pragma once

#include "content/models/kit/shape.h"

namespace content {

inline constexpr int kRewardBoxGrades = 5;
inline constexpr Vec3 kRewardBoxHinge{0, 0.46f, -0.34f};

Shape RewardBoxBody(int grade);
// Around its hinge; it opens by turning to about -110 degrees in x.
Shape RewardBoxLid(int grade);

// The templates "Props/RewardBox_1" to "_5", each with a child "Lid", and the sprites "Image_Box_1" to "_5".
void RegisterRewardBoxes();

}  // namespace content
