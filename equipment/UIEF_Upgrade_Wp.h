#pragma once
// The upgrade result window of a weapon or shield upgrade from the safe level on: six timed
// states, two confirmations, the plus level before and after, and on closing the lobby's input
// and cover given back. Made from its template by EffectManager::Make_UIEF_Upgrade, which sends
// "toplus", "tosuccess" and "toweapon" or "toshield".

#include <array>
#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class UIEF_Upgrade_Wp : public engine::Component {
 public:
  // Scene data.
  engine::Handle<engine::Sprite> Sprite_Icon_WP, Sprite_Icon_SD;
  engine::Handle<engine::Label> Label_Plus_Next;
  engine::Handle<engine::Label> Label_Plus;
  engine::Handle<engine::Label> Label_Plus_Next_SUCCESS, Label_Plus_SUCCESS;
  std::array<engine::Handle<engine::Sprite>, 2> Sprite_Frame;
  SceneList<engine::SceneObject> OB_SUCCESS{"OB_SUCCESS"};
  SceneList<engine::SceneObject> OB_FAIL{"OB_FAIL"};
  std::int32_t State_This = 0;
  SceneList<engine::SceneObject> UI_STATE_OB{"UI_STATE_OB"};
  float WaitTime_Start = 0.5f;
  float WaitTime = 2.0f;
  float WaitTime_2 = 1.0f;
  float WaitTime_3 = 1.0f;
  std::int32_t PLUS_NOW = 0;
  std::int32_t PLUS_PLUS = 0;

  void toplus(std::int32_t plus);
  void tosuccess(bool success);
  void toweapon(std::int32_t index);
  void toshield(std::int32_t index);
  void tocheck_btn();
  void toend();
  void SETUI();
  engine::Routine WaitActive();
  engine::Routine WaitActive_2();

  void OnEnable() override;
  void OnDestroy() override;
  const engine::MethodTable* Methods() const override;

 private:
  void Enter(std::int32_t state);
  void Frames(std::int32_t rare);
};
