#pragma once
// Posing a skeleton from an animation's keys at a time. Between two keys a
// value goes linearly to the next one, unless the earlier key is stepped,
// which holds its value until the next key. Before the first key a timeline
// holds its first value, after the last key its last. A rotation takes the
// shorter way round between two keys.

#include "engine/skeleton/Skeleton.h"

namespace engine {

// The animation's own time for a track's time: wrapped into the animation
// when it loops, else held at its end.
float animationTime(const Animation& animation, float trackTime, bool loop);

// Sets every bone and slot value the animation keys, from the setup pose,
// for the animation's own time `time`.
void applyAnimation(const Animation& animation, float time, Skeleton& skeleton);

// Rotation a turned toward b by t, the shorter way round.
float mixAngle(float a, float b, float t);

}  // namespace engine
