/*
 * Removes objects after DesTime, by delayed destruction or by a frame timer.
 */
#include "battle/TimedRemoval.h"

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"

void Des_Second::OnFirstFrame() { engine::Destroy(Object(), DesTime); }

void Des_Second_Makeob::OnFrame() {
  streamtime += engine::Time::DeltaTime();
  if (!bool_end && streamtime >= DesTime) DesThis();
}

void Des_Second_Makeob::DesThis() {
  // Set before the removal so OnFrame cannot start a second one.
  bool_end = true;
  if (!OB_DES.empty()) engine::Templates::Instantiate(OB_DES, Object().Position());
  engine::Destroy(Object());
}
