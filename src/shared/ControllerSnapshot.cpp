/*
 * Copies a gamepad profile's pressed states into plain fields, while the d-pad and left stick
 * become ControllerStick values, so later changes to the profile do not reach the snapshot.
 */
#include "shared/ControllerSnapshot.h"

#include "fw/ExtendedGamepad.h"

namespace game {

ControllerSnapshot::ControllerSnapshot(const fw::ExtendedGamepad& profile)
    : ButtonA(profile.ButtonA.IsPressed),
      ButtonB(profile.ButtonB.IsPressed),
      ButtonX(profile.ButtonX.IsPressed),
      ButtonY(profile.ButtonY.IsPressed),
      LeftTrigger(profile.LeftTrigger.IsPressed),
      LeftShoulder(profile.LeftShoulder.IsPressed),
      RightTrigger(profile.RightTrigger.IsPressed),
      RightShoulder(profile.RightShoulder.IsPressed),
      DPad(profile.DPad),
      LeftStick(profile.LeftThumbstick) {}

}  // namespace game
