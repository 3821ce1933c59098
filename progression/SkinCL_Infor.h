#pragma once
// The collection page's summary: for all collections or one kind, the bonus the active entries
// add to each ability (one row per ability that gains anything, stacked from the top), and a bar
// of how many entries of the kind are active. It only reads.

#include <cstdint>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"

class SkinCL_Infor : public engine::Component {
 public:
  SceneList<engine::Sprite> Sprite_Taps{"Sprite_Taps"};
  std::int32_t State_This = 0;
  SceneList<engine::SceneObject> POS_VIEW{"POS_VIEW"};
  SceneList<engine::Label> Label_Datas{"Label_Datas"};
  engine::Handle<engine::FillBar> Bar_Skincl;
  float Float_Bar_Skincl = 0;
  engine::Handle<engine::Label> Label_Skincl_Persent;
  float Array_Lenge = -32;

  void totap(std::int32_t numb);
  void SetUI();
  void SETUI_Collection(std::int32_t type);
  void SETUI_MonCL();
  void SETUI_EqCL();
  void SETUI_BowCL();
  void SETUI_MatCL();
  void SETUI_SkinCL();
  void SETUI_ALLCL();

  void OnFirstFrame() override;
  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

 private:
  void Draw(std::int32_t type, bool skin_sets_bar);
  bool started_ = false;
};
