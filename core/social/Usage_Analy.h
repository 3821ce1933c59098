#pragma once

#include "engine/Component.h"
#include "engine/InstanceClaim.h"

// Usage-report hooks: the lobby and the stage clear call them at the moments an analytics
// service would want; this build reports nothing.
class Usage_Analy : public engine::Component {
 public:
  static Usage_Analy* instance;
  // This build's scenes carry no usage reporter: its hooks are left out without a line.
  static constexpr bool SceneMayLack = true;

  void Level_Up_Event(int lv) { (void)lv; }
  void Mode_0_Clear_Event(int numb) { (void)numb; }
  void Mode_1_Clear_Event(int numb) { (void)numb; }
  void Mode_2_Clear_Event(int numb) { (void)numb; }
  void Ads_View_Start_INGAME() {}
  void Ads_View_End_INGAME() {}
  void Ads_View_Start() {}
  void Ads_View_End() {}
  void Ads_View_FULLADS() {}
  void BUY_SUCCESS(int index_inapp) { (void)index_inapp; }

 private:
  engine::InstanceClaim<Usage_Analy> claim_{instance, this, "Usage_Analy"};
};
