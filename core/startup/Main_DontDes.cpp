/*
 * Makes its object outlive scene loads from the first frame on.
 */
#include "core/startup/Main_DontDes.h"

#include "engine/SceneObject.h"

void Main_DontDes::OnFirstFrame() { engine::DontDestroyOnLoad(Object()); }
