/*
 * Makes its scene object survive scene loads, from its first frame on.
 */
#include "core/Main_DontDes.h"

void Main_DontDes::OnFirstFrame() { engine::DontDestroyOnLoad(Object()); }
