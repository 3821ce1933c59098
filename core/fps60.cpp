/*
 * Sets the frame manager's target rate to 60 on the first frame.
 */
#include "core/fps60.h"

#include "core/FrameManager.h"

void fps60::OnFirstFrame() { FrameManager::Target_Frame_Rate = 60; }
