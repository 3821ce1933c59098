// The combat numbers and markers of ItemManager.

#include "battle/ItemManager.h"
#include "battle/IText.h"
#include "core/SceneList.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace {

// IText is not derived from Component, so the search casts across from one base of the object to
// the other. With several number components the first one wins.
IText* TextOf(engine::SceneObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    if (auto* text = dynamic_cast<IText*>(&object.ComponentAt(i))) return text;
  return nullptr;
}

}  // namespace

// Shared path of the number popups: picks the template, makes the copy, finds its IText and gives
// it the value. The handle comes back empty if the list is empty, the copy fails or the copy has
// no number component; in that last case the copy still stays in the scene.
engine::Handle<engine::Component> ItemManager::MakeNumber(const TemplateList& list, std::int32_t index,
                                                          const char* listName, std::int32_t value,
                                                          engine::Vector3 position) {
  // Must come before the fallback below, which relies on an entry 0 being there.
  if (list.empty()) {
    scene_list::ReportOutside(listName, index, 0);
    return {};
  }
  std::size_t entry = 0;
  // For a list of 5, index 3 picks entry 3, while 7 or -1 logs a line and shows entry 0.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size())
    entry = static_cast<std::size_t>(index);
  else
    engine::Log::Dev(std::string(listName) + "[" + std::to_string(index) + "] is outside the list (length " +
                     std::to_string(list.size()) + "); entry 0 is shown");
  engine::SceneObject* made = MakeAt(list[entry], position);
  if (!made) return {};
  IText* text = TextOf(*made);
  if (!text) return {};
  text->SetTextData(value);
  // Casts back across to the component base, since the handles the manager keeps are to
  // components.
  return dynamic_cast<engine::Component*>(text);
}

void ItemManager::Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, float x, float y, float z) {
  // With the number display switched off, the handle keeps pointing at the previous popup, if
  // there was one.
  if (!Check_Bool_On_Sprite_Text()) return;
  Script_Itext_DamTxt = MakeNumber(Sprite_DAMAGETEXT, type, "ItemManager.Sprite_DAMAGETEXT", dam, {x, y, z});
}

// Does not consult the number switch, so these numbers show even when the other three kinds are
// off.
void ItemManager::Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, float x, float y, float z) {
  Script_Itext_DamTxt_Last =
      MakeNumber(Sprite_DAMAGETEXT_LAST, type, "ItemManager.Sprite_DAMAGETEXT_LAST", dam, {x, y, z});
}

void ItemManager::Make_Popup_Heal_Txt(std::int32_t value, float x, float y, float z) {
  if (!Check_Bool_On_Sprite_Text()) return;
  // Heals have no list of their own: they take entry 4 of the damage list, or entry 0 if that list
  // has fewer than five entries.
  Script_Itext_DamTxt_Heal = MakeNumber(Sprite_DAMAGETEXT, 4, "ItemManager.Sprite_DAMAGETEXT", value, {x, y, z});
}

void ItemManager::Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, float x, float y, float z) {
  if (!Check_Bool_On_Sprite_Text()) return;
  Script_Itext_DamTxt_Condition =
      MakeNumber(Sprite_Number_Condition, slot, "ItemManager.Sprite_Number_Condition", dam, {x, y, z});
}

// The markers carry no value, so the copy is not kept, and they do not depend on the number
// switch. A marker whose template name is empty shows nothing.
void ItemManager::Make_Popup_Dodge(float x, float y, float z) { MakeAt(Sprite_DODGE, {x, y, z}); }
void ItemManager::Make_Popup_Block(float x, float y, float z) { MakeAt(Sprite_BLOCK, {x, y, z}); }
void ItemManager::Make_Popup_Parry(float x, float y, float z) { MakeAt(Sprite_PARRY, {x, y, z}); }
void ItemManager::Make_Popup_Undead(float x, float y, float z) { MakeAt(Sprite_UNDEAD, {x, y, z}); }
void ItemManager::Make_Popup_Regist(float x, float y, float z) { MakeAt(Sprite_REGIST, {x, y, z}); }
void ItemManager::Make_Popup_Immune(float x, float y, float z) { MakeAt(Sprite_IMMUNE, {x, y, z}); }
void ItemManager::Make_Popup_Miss(float x, float y, float z) { MakeAt(Sprite_MISS, {x, y, z}); }
