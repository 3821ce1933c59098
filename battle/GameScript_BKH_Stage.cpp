// Stage set-up and the drop plan: the stage row becomes the waves, the boss, the monsters' levels
// and the complete list of what a clear pays, all rolled before the first monster appears.

#include "battle/GameScript_BKH.h"

#include <string>

#include "battle/GameScript_UI_Battle.h"
#include "battle/ItemManager.h"
#include "battle/Map_Manager.h"
#include "core/ServiceLookup.h"
#include "core/audio/InGameBgm.h"
#include "core/services/EventService.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "rules/Vocabulary.h"

namespace {

DB_Dungeon_Manager& Dungeon() { return RequiredService<DB_Dungeon_Manager>(); }
DB_Equipment_Manager& Equipment() { return RequiredService<DB_Equipment_Manager>(); }

std::int32_t I(float value) { return engine::TruncToInt<std::int32_t>(value); }

// The row's waves: one for each of its four monster slots that names a monster.
std::int32_t CountedWaves(const StageDescriptor& d) {
  std::int32_t waves = 0;
  for (std::size_t k = 0; k < 4; ++k)
    if (I(d[2 + k]) != 0) ++waves;
  return waves;
}

// A chance test of p percent, raised by the hero's drop bonus and the drop event.
bool Chance(float p) { return Dungeon().Get_Drop_Item_On(p, true); }

}  // namespace

// ---- Map and music (first frame)

void GameScript_BKH::Set_Start_Map_Object() {
  const StageDescriptor d = Dungeon().Get_Dungeon_Csv_Data(MODE, STAGE, STAGE_DIFFICULT);
  MAP_BG = I(d[7]);
  MAP_WEATHER = I(d[8]);
  MAP_OBS = I(d[9]);
  MAP_BGM = I(d[10]);
  if (InGameBgm* music = SceneService<InGameBgm>()) music->SetBgm_Num(MAP_BGM);
  if (Map_Manager::instance) Map_Manager::instance->SetOB_Maps(MAP_BG, MAP_WEATHER, MAP_OBS);
  SetStartWaves(d);
}

// The waves and the boss as the set-up will count them, drawn before it: the set-up counts them
// again from the stage row and draws the row anew when the first monster comes. (Reading the row
// draws a prize kind in some modes: the row already read is used, so no draw is added.)
void GameScript_BKH::SetStartWaves(const StageDescriptor& d) {
  NOW_WAVE = 0;
  MAX_WAVE = CountedWaves(d);
  Index_Boss_Index = I(d[6]);
  if (MODE == 9) Index_Boss_Index = Dungeon().Get_Mode_9_Monster_Data(STAGE_TYPE)[1];
  SetUI_Stage_Wave();
}

// ---- The set-up (after the walk-in and the tutorial gate)

void GameScript_BKH::CopyDescriptor(const StageDescriptor& d) {
  Lv_Normal = I(d[0]);
  Lv_Boss = I(d[1]);
  for (std::int32_t k = 0; k < 4; ++k) Index_Enemy[k] = I(d[static_cast<std::size_t>(2 + k)]);
  Index_Boss_Index = I(d[6]);
  RUBY = I(d[11]);
  GET_ITEM_MATERIAL_INDEX = I(d[12]);
  GET_ITEM_MATERIAL_PERSENT = d[13];
  GET_ITEM_MATERIAL_NUMB = I(d[14]);
  GET_ITEM_MATERIAL_2_INDEX = I(d[15]);
  GET_ITEM_MATERIAL_2_NUMB = I(d[17]);
  GET_ITEM_EQ_TYPE = I(d[18]);
  GET_ITEM_EQ_INDEX = I(d[19]);
  GET_ITEM_EQ_PERSENT = d[20];
  GET_ITEM_EQ_MIN_RARE_CSV = I(d[21]);
  GET_ITEM_EQ_MAX_RARE_CSV = I(d[22]);
}

void GameScript_BKH::Set_Start_Mode() {
  const StageDescriptor d = Dungeon().Get_Dungeon_Csv_Data(MODE, STAGE, STAGE_DIFFICULT);
  NOW_WAVE = 0;
  MAX_WAVE = CountedWaves(d);
  CopyDescriptor(d);

  // Pick-ups shown after each wave's kill: 0 to 2 for a wave, always 2 for the boss.
  max_getitem_numb_ = 0;
  for (std::int32_t k = 0; k < 4; ++k) {
    GET_ITEM_NUMB[k] = Index_Enemy[k] != 0 ? engine::Random::RangeInt(0, 3) : 0;
    max_getitem_numb_ += GET_ITEM_NUMB[k];
  }
  GET_ITEM_NUMB[4] = 2;
  max_getitem_numb_ += GET_ITEM_NUMB[4];
  GET_ITEM_INDEX.Fill(0);
  GET_ITEM_GETNUMB.Fill(0);

  // A mode the map never hands over sets nothing up and spawns nothing.
  if (MODE < 0 || MODE > 11) {
    engine::Log::Error("GameScript_BKH: no stage set-up for mode " + std::to_string(MODE));
    return;
  }
  if (MODE == 9) {
    // The event dungeon's monsters come from its set; the number of waves stays the row's.
    const EventMonsterSet set = Dungeon().Get_Mode_9_Monster_Data(STAGE_TYPE);
    GET_ITEM_AVATOR_INDEX = set[0];
    Index_Boss_Index = set[1];
    for (std::int32_t k = 0; k < 4; ++k) Index_Enemy[k] = set[static_cast<std::size_t>(2 + k)];
    GET_ITEM_AVATOR_NUMB = STAGE;
    GET_ITEM_AVATOR_BOOL = true;
  }
  RollSlots(MODE);
  SettlePrizes(MODE);

  StartRoutine(Wait_Make_Enemy_First(Index_Enemy[0]), "Wait_Make_Enemy_First");
  if (MODE == 0) SetUI_Start_Bot_Drop_Item_MODE_0();
  SetUI_Stage_Wave();
}

void GameScript_BKH::RollSlots(std::int32_t mode) {
  DataBaseScript& db = RequiredService<DataBaseScript>();
  for (std::int32_t slot = 0; slot < max_getitem_numb_; ++slot) {
    const std::int32_t rare = db.GET_DROP_ITEM_RARE();
    MaterialAmount got{};
    switch (mode) {
      case 0:
      case 10:
      case 11:
        got = db.GET_DROP_ITEM(rare);
        break;
      case 1:
      case 3:
      case 4:
      case 5:
        got = db.GET_DROP_ITEM_BOSSRAID(rare);
        break;
      default:
        got = db.GET_DROP_ITEM_PETSTAGE(rare);
        break;
    }
    SetSlot(slot, got[0], got[1]);
  }
}

void GameScript_BKH::SetSlot(std::int32_t slot, std::int32_t index, std::int32_t numb) {
  GET_ITEM_INDEX[slot] = index;
  GET_ITEM_GETNUMB[slot] = numb;
}

void GameScript_BKH::SetLastSlot(std::int32_t index, std::int32_t numb) { SetSlot(max_getitem_numb_ - 1, index, numb); }

void GameScript_BKH::SettlePrizes(std::int32_t mode) {
  GET_ITEM_EQ_BOOL = false;
  GET_ITEM_CHARM_BOOL = false;
  switch (mode) {
    case 0:
      SettleMode0();
      return;
    case 1:
    case 2:
      if (Chance(GET_ITEM_MATERIAL_PERSENT)) SetLastSlot(GET_ITEM_MATERIAL_INDEX, GET_ITEM_MATERIAL_NUMB);
      GET_ITEM_EQ_PERSENT = 100;
      GET_ITEM_EQ_BOOL = true;
      GET_ITEM_EQ_INDEX = RequiredService<DataBaseScript>().Get_Eq_Index_By_Rare(
          GET_ITEM_EQ_TYPE, RequiredService<DataBaseScript>().Get_Draw_Eq_Normal());
      GET_ITEM_CHARM_INDEX = 0;
      GET_ITEM_CHARM_PERSENT = 0;
      return;
    case 3:
      return;
    case 4:
    case 5:
      SetLastSlot(GET_ITEM_MATERIAL_2_INDEX, GET_ITEM_MATERIAL_2_NUMB);
      return;
    case 6:
    case 7:
      SetSlot(max_getitem_numb_ - 2, GET_ITEM_MATERIAL_INDEX, GET_ITEM_MATERIAL_NUMB);
      SetLastSlot(GET_ITEM_MATERIAL_2_INDEX, GET_ITEM_MATERIAL_2_NUMB);
      SettleRarityPrize();
      GET_ITEM_CHARM_INDEX = 1;
      GET_ITEM_CHARM_PERSENT = 0;
      return;
    case 8:
    case 9:
      SetLastSlot(GET_ITEM_MATERIAL_INDEX, 1);
      SettleRarityPrize();
      if (mode == 8) {
        GET_ITEM_ADV_BOOL = true;
        GET_ITEM_ADV_INDEX = STAGE;
      }
      return;
    case 10:
    case 11:
      if (Chance(GET_ITEM_MATERIAL_PERSENT)) SetLastSlot(GET_ITEM_MATERIAL_INDEX, GET_ITEM_MATERIAL_NUMB);
      GET_ITEM_EQ_BOOL = Chance(GET_ITEM_EQ_PERSENT);
      GET_ITEM_EQ_TYPE_STAGE_INS = GET_ITEM_EQ_TYPE;
      GET_ITEM_EQ_INDEX_STAGE_INS = GET_ITEM_EQ_INDEX;
      GET_ITEM_CHARM_INDEX = 0;
      GET_ITEM_CHARM_PERSENT = 0;
      return;
    default:
      return;
  }
}

// Modes 6 to 9: the highest rarity of the row when its chance passes, else the lowest; always paid.
void GameScript_BKH::SettleRarityPrize() {
  const std::int32_t rare = Chance(GET_ITEM_EQ_PERSENT) ? GET_ITEM_EQ_MAX_RARE_CSV : GET_ITEM_EQ_MIN_RARE_CSV;
  GET_ITEM_EQ_INDEX = RequiredService<DataBaseScript>().Get_Eq_Index_By_Rare(GET_ITEM_EQ_TYPE, rare);
  GET_ITEM_EQ_PERSENT = 100;
  GET_ITEM_EQ_BOOL = true;
}

// Normal chapters: the row's piece by chance (or whenever it is not owned yet on the first eleven
// stages), else a consolation piece of the same kind; the charm by chance unless owned.
void GameScript_BKH::SettleMode0() {
  DB_Equipment_Manager& eq = Equipment();
  DataBaseScript& db = RequiredService<DataBaseScript>();
  GET_ITEM_EQ_RARE_MAXIUM = eq.Get_Rare_Equipments(GET_ITEM_EQ_TYPE, GET_ITEM_EQ_INDEX);
  GET_ITEM_EQ_TYPE_STAGE_INS = GET_ITEM_EQ_TYPE;
  GET_ITEM_EQ_INDEX_STAGE_INS = GET_ITEM_EQ_INDEX;
  GET_ITEM_CHARM_INDEX = Dungeon().Get_Stage_M0_Drop_Charm_Index_by_Csv(STAGE, STAGE_DIFFICULT);
  GET_ITEM_CHARM_PERSENT = Dungeon().Get_Stage_M0_Drop_Charm_Persent_by_Csv(STAGE, STAGE_DIFFICULT);

  if (Chance(GET_ITEM_MATERIAL_PERSENT)) SetLastSlot(GET_ITEM_MATERIAL_INDEX, GET_ITEM_MATERIAL_NUMB);

  GET_ITEM_EQ_BOOL = Chance(GET_ITEM_EQ_PERSENT);
  if (STAGE <= 11 && !eq.Get_Equipment_Bool(GET_ITEM_EQ_TYPE, GET_ITEM_EQ_INDEX, false)) GET_ITEM_EQ_BOOL = true;
  if (!GET_ITEM_EQ_BOOL) {
    GET_ITEM_EQ_BOOL = true;
    GET_ITEM_EQ_INDEX = db.Get_Eq_Index_By_Rare(GET_ITEM_EQ_TYPE, db.Get_Drop_Rare_Fail_Drop(GET_ITEM_EQ_RARE_MAXIUM));
  }

  GET_ITEM_CHARM_BOOL = Chance(GET_ITEM_CHARM_PERSENT);
  if (eq.Get_Equipment_Bool(Vocabulary::Charm, GET_ITEM_CHARM_INDEX, false)) GET_ITEM_CHARM_BOOL = false;
}

void GameScript_BKH::SetUI_Start_Bot_Drop_Item_MODE_0() {
  PrizePreview = {GetPrizeCard(0), GetPrizeCard(1)};
  if (GameScript_UI_Battle::instance) GameScript_UI_Battle::instance->SetUI_Start_Bot_Drop_Item_MODE_0();
}

GameScript_BKH::PrizeCard GameScript_BKH::GetPrizeCard(std::int32_t card) {
  DB_Equipment_Manager& eq = Equipment();
  DataBaseScript& db = RequiredService<DataBaseScript>();
  PrizeCard c;
  const bool charm = card == 1;
  c.type = charm ? Vocabulary::Charm : GET_ITEM_EQ_TYPE_STAGE_INS;
  c.index = charm ? GET_ITEM_CHARM_INDEX : GET_ITEM_EQ_INDEX_STAGE_INS;
  c.icon = eq.Get_Sprite_Name_Equipment(c.type, c.index);
  c.tint = db.Get_Color_Star(eq.Get_Rare_Equipments(c.type, c.index));
  c.label = "no." + std::to_string(c.index);
  c.owned = eq.Get_Equipment_Bool(c.type, c.index, false);
  const float p = db.Get_Total_Drop_Item_Persent_All_Passive(charm ? GET_ITEM_CHARM_PERSENT : GET_ITEM_EQ_PERSENT);
  const Database_Etc& etc = RequiredService<Database_Etc>();
  c.chanceText = etc.Get_String_Drop_Persent_Text(p);
  c.chanceColor = etc.Get_Color_Drop_Persent_Text(p);
  return c;
}

// ---- Drops during the fight

void GameScript_BKH::Drop_Items(float x, float y, float z) {
  const engine::Vector3 at{x, y, z};
  const std::int32_t n = NOW_WAVE == MAX_WAVE ? GET_ITEM_NUMB[4] : GET_ITEM_NUMB[NOW_WAVE];
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t v = GET_ITEM_VIEW_COUNT_INDEX;
    Make_Item_Material(GET_ITEM_INDEX[v], GET_ITEM_GETNUMB[v], at);
    ++GET_ITEM_VIEW_COUNT_INDEX;
  }
}

void GameScript_BKH::Drop_Items_Boss(std::int32_t lv, float x, float y, float z) {
  const engine::Vector3 at{x, y, z};
  for (std::int32_t i = 0; i < RUBY; ++i) MakeItemCopy(1, at);
  if (GET_ITEM_AVATOR_BOOL)
    for (std::int32_t i = 0; i < GET_ITEM_AVATOR_NUMB; ++i) MakeItemCopy(2, at);
  if (GET_ITEM_EQ_BOOL) Make_Item_Eq(GET_ITEM_EQ_TYPE, GET_ITEM_EQ_INDEX, at);
  if (GET_ITEM_CHARM_BOOL) Make_Item_Eq(Vocabulary::Charm, GET_ITEM_CHARM_INDEX, at);
  if (EventService::instance && EventService::instance->Check_Drop_Mat_Item(lv)) {
    const std::int32_t material = EventService::instance->Drop_Event_Material_Index;
    Make_Item_Material(material, 1, at);
    Get_Material_Droped(material, 1);
  }
}

void GameScript_BKH::Get_Material_Droped(std::int32_t index, std::int32_t numb) {
  for (std::int32_t slot = 0; slot < kSlots; ++slot) {
    if (GET_ITEM_INDEX[slot] != 0) continue;
    SetSlot(slot, index, numb);
    ++max_getitem_numb_;
    return;
  }
  // The plan has a slot for every pick-up a stage can show; none is given up for another.
  engine::Log::Error("GameScript_BKH: no plan slot left for material " + std::to_string(index));
}

// ---- Pick-ups (the scene's ItemManager makes them; they show the plan and pay nothing)

namespace {

ItemManager* Items() {
  if (!ItemManager::instance) engine::Log::Error("GameScript_BKH: no ItemManager in the scene");
  return ItemManager::instance;
}

}  // namespace

void GameScript_BKH::Make_Item_Material(std::int32_t index, std::int32_t numb, engine::Vector3 position) {
  if (ItemManager* items = Items()) items->Make_Item_Material(index, numb, position.x, position.y, position.z);
}

void GameScript_BKH::Make_Item_Eq(std::int32_t type, std::int32_t index, engine::Vector3 position) {
  if (ItemManager* items = Items()) items->Make_Item_Eq(type, index, position.x, position.y, position.z);
}

void GameScript_BKH::MakeItemCopy(std::int32_t item, engine::Vector3 position) {
  ItemManager* items = Items();
  if (!items) return;
  if (item < 0 || static_cast<std::size_t>(item) >= items->Item.size()) {
    engine::Log::Error("GameScript_BKH: ItemManager has no pick-up " + std::to_string(item));
    return;
  }
  if (engine::SceneObject* copy = engine::Templates::Instantiate(items->Item[static_cast<std::size_t>(item)], position))
    copy->GetTransform().SetLocalRotation({0, 0, Object().GetTransform().RotationZ()});
}
