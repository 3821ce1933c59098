/*
 * Sets the frame rate target to 60 on the first frame.
 */
#include "core/startup/fps60.h"

#include "core/startup/FrameManager.h"

void fps60::OnFirstFrame() { FrameManager::TargetFrameRate = 60; }
