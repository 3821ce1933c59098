/*
 * Looks up the texts and icon names of an ability by its index. Two ways lead to a name: fixed
 * rules (an id offset or the Vocabulary helpers) and the id arrays filled from the scene
 * configuration, which must be applied before the last two lookups give useful ids.
 */
#include "rules/Database_Sp.h"

#include "core/SceneService.h"
#include "engine/Numbers.h"
#include "engine/SceneObject.h"
#include "rules/RulesText.h"
#include "rules/Vocabulary.h"

Database_Sp* Database_Sp::instance = nullptr;

TextTriple Database_Sp::Get_String_Ab_Name_Array(int32_t sp_index) const {
  if (!Vocabulary::IsAbility(sp_index)) return {"", "", ""};
  return {RulesText::Ui(Vocabulary::AbilityListLabel(sp_index)), "+",
          Vocabulary::AbilityIsPercent(sp_index) ? "%" : ""};
}

std::string Database_Sp::Get_String_Sp_Name(int32_t sp_index) const {
  // Index 0 stands for no ability and gives empty text; index 1 reads name text 406.
  return sp_index == 0 ? std::string() : RulesText::Name(sp_index + 405);
}

std::string Database_Sp::Get_Sprite_Name_Sp(int32_t sp_index) const { return "sp_" + engine::IntToText(sp_index); }

std::string Database_Sp::Get_Name_Sp(int32_t sp_index) const { return RulesText::Name(Sp_Name_Int[sp_index]); }

std::string Database_Sp::Get_Name_Sp_Value(int32_t sp_index) const { return RulesText::Ui(Sp_Infor_Int[sp_index]); }

SW_SCENE_SERVICE(Database_Sp);
