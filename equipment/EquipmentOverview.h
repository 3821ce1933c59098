#pragma once
// The equipment overview sheet: on one page, everything the hero wears (portrait and skin, both
// weapons and the shield, the worn item of every slot type from helmet to adventurer grade with
// its plus level and rarity frame, pet and sword-soul levels, owned charms and artifacts), the
// potion stock, and every total of the hero from the rules. It changes nothing and is drawn
// whole each time it is shown.

#include <cstdint>
#include <string>

#include "core/SceneList.h"
#include "engine/Component.h"
#include "engine/EngineFwd.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"

class UI_INFOR_EQUIPMENT : public engine::Component {
 public:
  // Scene data. Slot positions: 0 support weapon, 1 main weapon, 2 shield, 3 to 19 the slot type
  // of that number.
  engine::Handle<engine::Sprite> Sprite_Skin_Icon;
  SceneList<engine::Sprite> Sprite_Equipments{"Sprite_Equipments"};
  SceneList<engine::Label> Label_Plus{"Label_Plus"};
  SceneList<engine::Sprite> Sprite_Equipments_Color{"Sprite_Equipments_Color"};
  engine::Handle<engine::Label> Label_Pet_Lv, Label_Soul_Lv;
  engine::Handle<engine::Label> Label_Charm_Now, Label_Artifact_Now;
  engine::Handle<engine::Sprite> Sprite_Eq_Skin, Sprite_Eq_Skin_Color;
  SceneList<engine::Label> Label_Potion_Have{"Label_Potion_Have"};
  engine::Handle<engine::Label> Label_Advanturer;
  engine::Handle<engine::Sprite> Sprite_Advanturer;
  engine::Handle<engine::Label> LABEL_POWER, LABEL_DAM, LABEL_AT_SPEED, LABEL_HP, LABEL_DEF, LABEL_DAMDOWN,
      LABEL_WEIGHT, LABEL_REDUCTION, LABEL_ACCURACY, LABEL_EVADE, LABEL_POTION_UP, LABEL_GET_ITEM, LABEL_GET_GOLD,
      LABEL_REGIST, LABEL_MAGIC_HIT, LABEL_SKILL_COLDTIME, Label_Antimagic, Label_GetExp, Label_Cri_Per, Label_Cri_Dam,
      Label_Double_Per, Label_Block_Per;
  std::int32_t Equiped_e16 = 0;

  void SetUI();
  void SetUI_Data_1();
  void SetUI_Data_2();

  void OnEnable() override;
  const engine::MethodTable* Methods() const override;

 private:
  // One slot position: hidden, or showing an icon, a frame colour and a plus text.
  void SlotEmpty(std::int32_t position);
  void Slot(std::int32_t position, const std::string& icon, engine::Color frame, const std::string& plus);
  void DrawListEntry(std::int32_t position, std::int32_t type, std::int32_t index, std::int32_t plus);
  void DrawCompanion(std::int32_t type, std::int32_t index, std::int32_t plus, std::int32_t level,
                     engine::Label* levelLabel);
};
