#pragma once
// The battle's pick-up, number, marker, floating text and effect templates, and the builders the
// battle and lobby scene builders call to add the drop registry, the bag, the options panel, the
// map switcher and the hero's look with every field set.

#include <string>

#include "engine/EngineFwd.h"

class EffectManager_GamePlay;
class EffectManager_Sfx;
class FxManager_GamePlay;
class GameScript_Option_Game;
class ItemManager;
class Map_Manager;
class Set_Ob_Hero;

void RegisterBattleTemplates();

namespace BattleTemplateNames {
inline constexpr const char* Gold = "ITEM_GOLD";
inline constexpr const char* Ruby = "ITEM_RUBY";
inline constexpr const char* Piece = "ITEM_PIECE";
inline constexpr const char* GoldLobby = "OB_GOLD_LOBBY";
inline constexpr const char* Bag = "ITEM_BAG";
inline constexpr const char* Eq = "ITEM_EQ";
// Hit kinds and condition slots the number lists cover.
inline constexpr int HitKinds = 11;
inline constexpr int ConditionSlots = 31;
std::string Damage(int kind);
std::string DamageLast(int kind);
std::string Condition(int slot);
std::string HudText(int kind);
}  // namespace BattleTemplateNames

// ItemManager on an object (the first object of the battle scene), every template list set.
ItemManager& AddItemManager(engine::SceneObject& object);
// The floating texts and pick-up sounds, converting through the two cameras.
EffectManager_GamePlay& AddEffectManagerGamePlay(engine::SceneObject& object, engine::Camera* world,
                                                 engine::Camera* ui);
// The bag the pick-ups fly to: "GoldFormPos" with its "Itembox" collider.
engine::SceneObject& BuildBag(engine::SceneObject& parent);
// The coin and monster skill sounds.
EffectManager_Sfx& AddEffectManagerSfx(engine::SceneObject& object);
// The attack sounds of the slash effects (INGAME_SFX_ATTACK on each).
FxManager_GamePlay& AddFxManagerGamePlay(engine::SceneObject& object);
// The battle's options panel (pages, switches, speed and camera buttons) under the canvas.
GameScript_Option_Game& BuildBattleOptions(engine::SceneObject& canvas, engine::Camera* cam2D);
// Background, weather and obstacle lists as long as the stage tables use.
Map_Manager& BuildMapManager(engine::SceneObject& parent);
// What the options' quality switches hide: the stage's weather and the glows of the battle's
// interface under the canvas (built by then).
void SetQualityLooks(GameScript_Option_Game& options, Map_Manager& map, engine::SceneObject& canvas);
// The hero's item object with its look lists as long as the equipment tables.
Set_Ob_Hero& BuildHeroLook(engine::SceneObject& parent);
