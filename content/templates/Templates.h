#pragma once
// One registration function per template file of content/templates/.

void RegisterMainDontDesTemplate();
void RegisterPopupTemplates();
void RegisterHitAreaTemplates();
