/*
 * Subtracts speed times frame time; fmod keeps the angle within one turn, so -370 becomes -10.
 */
#include "toolkit/components/rotate_object.h"

#include <cmath>

#include "engine/game_time.h"

namespace Solitaire::GameUtils {

void RotateObject::OnEveryFrame() {
    if (isRotating) Object().SetRotation(std::fmod(Object().Rotation() - rotateSpeed * GameTime::Delta(), 360.f));
}

}  // namespace Solitaire::GameUtils
