/*
 * Asks SocialManager to sign in on the first frame; either the flag or a positive Auto_Login is
 * enough.
 */
#include "core/social/Google_Login_Auto.h"

#include "core/ServiceLookup.h"
#include "core/social/SocialManager.h"
#include "engine/Settings.h"

void Google_Login_Auto::OnFirstFrame() {
  if (!Bool_Auto_Login_Go && engine::Settings::GetInt("Auto_Login") <= 0) return;
  if (SocialManager* social = SceneService<SocialManager>()) social->Login_Go();
}
