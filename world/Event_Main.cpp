#include "world/Event_Main.h"

#include "core/ServiceLookup.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "rules/DataBaseScript.h"

Event_Main* Event_Main::instance = nullptr;

Event_Main& Event_Main::Ensure() {
  if (instance) return *instance;
  engine::SceneObject& object = engine::SceneObject::Create("Event_Main");
  engine::DontDestroyOnLoad(object);
  // Its claim is taken when it is made, before its creation callback (which a scene being built
  // holds back until the build is done): a second call meanwhile finds this one.
  return object.AddComponent<Event_Main>();
}

void Event_Main::OnCreate() {
  ON_Event_Drop2x = false;
  ON_Event_Gold2x = false;
  ON_Event_Drop_Event_Material = false;
}

void Event_Main::Set_Drop_Event_Material_Setting(int32_t event_mode_) {
  if (event_mode_ < 1 || event_mode_ > 12) return;
  ON_Event_Drop_Event_Material = true;
  Drop_Event_Material_Index = 85 + event_mode_;
  Drop_Event_Material_Persent = 1;
}

bool Event_Main::Check_Drop_Mat_Item(int32_t lv_) {
  (void)lv_;
  if (Drop_Event_Material_Index <= 0) return false;
  const float p = Drop_Event_Material_Persent;
  const DataBaseScript* rules = SceneService<DataBaseScript>();
  const float bonus = rules ? rules->Get_Total_Get_Item() : 0.0f;
  const float r = engine::Random::RangeFloat(0.0f, 100.0f);
  return r <= p + p * bonus * 0.01f + (ON_Event_Drop2x ? p : 0.0f);
}
