#pragma once
// The per-scene registry of the battle and the lobby: the templates of pick-ups, hit areas,
// effects and combat numbers (all scene data, by template name), and the makers of drops and of
// the number and marker popups. Its instance is set when it is made, so the first objects of a
// scene can already make drops.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/InstanceClaim.h"
#include "engine/Vector3.h"

class CombatCues;
class IText;

class ItemManager : public engine::Component {
 public:
  static ItemManager* instance;
  // A scene may lack it (the battle's and the lobby's templates: a part made alone has none).
  static constexpr bool SceneMayLack = true;

  using TemplateRef = std::string;  // a template name; empty: none
  using TemplateList = std::vector<TemplateRef>;

  // Pick-ups.
  TemplateRef OB_GOLD_LOBBY;
  TemplateList Item;  // [0] gold coin, [1] ruby, [2] avatar piece
  TemplateRef Item_Bag, Item_Eq;
  TemplateList Item_Chest, Item_Chest_Equipment, Item_Chest_Eq_Ring, Item_Chest_Eq_Pet, Item_Chest_Artipact;
  // Hit areas and skills.
  TemplateList MELEE_OB, SLASH_OB, SLASH_OB_DOUBLE, SKILL_OB;
  TemplateList Skill_Hero_1, Skill_Hero_2, Skill_Hero_3, Skill_Hero_4, Skill_Hero_5;
  TemplateList PET_ATTACK, SOUL_ATTACK;
  // Effects.
  TemplateList FX_EAT, FX_GETITEM, FX_EFFECT;
  TemplateRef FX_PARRY, FX_HIT_PARRY, FX_SWICH_WEAPON, FX_SLASH_HIT, FX_SLASH_DUST;
  TemplateList FX_DUST;
  TemplateRef FX_MISS, FX_BLOCK, FX_HIT_STRONG, FX_DUST_DEATH, FX_MAP_OPEN;
  TemplateList FX_SKILL_CHARGE;
  // Combat numbers and markers.
  TemplateList Sprite_DAMAGETEXT, Sprite_DAMAGETEXT_LAST, Sprite_Number_Condition;
  TemplateRef Sprite_DODGE, Sprite_MISS, Sprite_IMMUNE, Sprite_BLOCK, Sprite_REGIST, Sprite_PARRY, Sprite_UNDEAD;
  TemplateList Sprite_Number, Sprite_Number_GetItem;

  // The number component of the last popup of each kind.
  engine::Handle<engine::Component> Script_Itext_DamTxt, Script_Itext_DamTxt_Last, Script_Itext_DamTxt_Heal,
      Script_Itext_DamTxt_Condition;

  ItemManager();
  ~ItemManager() override;
  // Shows the damage model's numbers, markers and contact effects (CombatCues) from here on.
  void OnCreate() override;

  // Pick-ups.
  engine::SceneObject* Make_Item_Material(std::int32_t index, std::int32_t numb, float x, float y, float z);
  engine::SceneObject* Make_Item_Eq(std::int32_t type, std::int32_t index, float x, float y, float z);
  engine::SceneObject* Make_Fx_Skill_Charge(std::int32_t k, float x, float y, float z);

  // The coin split of an amount of gold: how many coins and what each pays.
  struct CoinSplit {
    std::int32_t count = 0;
    std::int32_t value = 0;
  };
  static CoinSplit SplitCoins(std::int32_t gold);
  // Makes the coins of an amount from a coin template at a position, each sent "Set_Gold"
  // with its worth (every maker of coins: monsters, the lobby's practice monster and pot).
  // Paid ahead, the coins show gold the maker has paid already and pay nothing as they land.
  enum class CoinPay { OnLanding, Ahead };
  static void MakeGoldCoins(const TemplateRef& coin, std::int32_t gold, engine::Vector3 position,
                            CoinPay pay = CoinPay::OnLanding);
  // The lobby's coins (the practice monster's drops, the pot): their gold goes into the lobby's
  // wallet as they are made, as one pick-up with its deferred save, and the coins only show it
  // on their way to the bag, so gold a hit or a tap brought is kept however the lobby is left
  // before they land. With no lobby wallet to pay into, each coin pays as it lands.
  static void MakeGoldCoinsLobby(std::int32_t gold, engine::Vector3 position);

  // Switches read by the battle pieces.
  static bool Check_Bool_On_Skill_Text();
  static bool Check_Bool_On_Sprite_Text();
  static bool Check_Bool_On_Slash_Hit();

  // Combat numbers and markers (ItemManager_Numbers.cpp).
  void Make_Popup_Damage_Txt(std::int32_t type, std::int32_t dam, float x, float y, float z);
  void Make_Popup_Damage_Txt_Last(std::int32_t type, std::int32_t dam, float x, float y, float z);
  void Make_Popup_Heal_Txt(std::int32_t value, float x, float y, float z);
  void Make_Popup_Damage_Txt_Condition(std::int32_t slot, std::int32_t dam, float x, float y, float z);
  void Make_Popup_Dodge(float x, float y, float z);
  void Make_Popup_Block(float x, float y, float z);
  void Make_Popup_Parry(float x, float y, float z);
  void Make_Popup_Undead(float x, float y, float z);
  void Make_Popup_Regist(float x, float y, float z);
  void Make_Popup_Immune(float x, float y, float z);
  void Make_Popup_Miss(float x, float y, float z);

  // A copy of a template at a position with the manager's rotation; null when the name is empty
  // or unknown.
  engine::SceneObject* MakeAt(const TemplateRef& name, engine::Vector3 position) const;

 private:
  // A number popup from a list entry; an entry outside the list falls back to entry 0.
  engine::Handle<engine::Component> MakeNumber(const TemplateList& list, std::int32_t index, const char* listName,
                                               std::int32_t value, engine::Vector3 position);

  std::unique_ptr<CombatCues> cues_;
  engine::InstanceClaim<ItemManager> claim_{instance, this, "ItemManager"};
};
