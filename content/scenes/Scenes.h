#pragma once
// One registration function per scene file of content/scenes/.

void RegisterDemoScene();
