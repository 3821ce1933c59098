#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameScript_BKH.h"
#include "battle/GameScript_UI_Battle.h"
#include "content/templates/BattleTemplates.h"
#include "core/tables/TableOf.h"
#include "data/RefStage.h"
#include "engine/EventLog.h"
#include "rules/DB_Dungeon_Manager.h"
#include "rules/DB_Equipment_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_Etc.h"
#include "tests/battle/BattleFixture.h"
#include "world/Event_Main.h"

namespace battletest {
namespace {

using Slot = std::pair<int, int>;  // material index, count

// Float draws of 0 pass every chance test and roll the highest rarities; 100 fails every test
// below 100 % and rolls the lowest.
constexpr float kPass = 0;
constexpr float kFail = 100;

class DropPlanTest : public BattleTest {
 protected:
  // Sets the stage up under the given draws and runs it to its first fight. `picks` are the
  // integer draws 0 to 2: the equipment kind of modes 6, 7 and 9 (drawn when the map and again
  // when the waves are set up), then the pick-ups of each wave.
  GameScript_BKH& SetUpStage(int mode, int stage, float floats, std::vector<int> picks, int type = 0) {
    auto random = std::make_unique<PlanRandom>();
    random->floats = floats;
    random->ints[{0, 3}] = std::move(picks);
    engine::Random::SetSource(std::move(random));
    LoadBattle(mode, stage, type);
    EXPECT_TRUE(RunUntil(BattleState::Fight, 5));
    return Director();
  }

  static std::vector<Slot> Slots(const GameScript_BKH& d) {
    std::vector<Slot> slots;
    for (int i = 0; i < DropPlan::kSlots; ++i) slots.emplace_back(d.GET_ITEM_INDEX[i], d.GET_ITEM_GETNUMB[i]);
    return slots;
  }
  static std::vector<int> Numb(const GameScript_BKH& d) {
    std::vector<int> n;
    for (int k = 0; k < 5; ++k) n.push_back(d.GET_ITEM_NUMB[k]);
    return n;
  }
  // The catalogue piece of a kind and rarity as the rules choose it under the same draws.
  static int Piece(int type, int rare) { return DataBaseScript::instance->Get_Eq_Index_By_Rare(type, rare); }
};

// The plan's slots from a list, the rest empty.
std::vector<Slot> Plan(std::vector<Slot> used) {
  used.resize(DropPlan::kSlots, {0, 0});
  return used;
}

TEST_F(DropPlanTest, EveryModeFillsItsSlotsAndSettlesItsPrizes) {
  struct Case {
    const char* name;
    int mode, stage, type;
    float floats;
    std::vector<int> picks;
    std::vector<int> numb;
    std::vector<Slot> slots;
    bool eq;
    int eqType;
    int eqRare;  // 0: the row's own piece
    bool charm;
  };
  // Rolled slots: the chapters' table gives material 1 at both ends of the rarities; the boss
  // raid's 13 (rarity 5) or 11 (rarity 1); the beast forest's 18 or 16.
  const std::vector<Case> cases = {
      {"0 chapters, all pass",
       0,
       1,
       0,
       kPass,
       {2, 0, 1, 2},
       {2, 0, 1, 2, 2},
       Plan({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {11, 1}}),
       true,
       3,
       0,
       true},
      // The stage's piece is paid while not owned (stage 11 or below) even when its test fails.
      {"0 chapters, all fail",
       0,
       1,
       0,
       kFail,
       {0, 0, 0, 0},
       {0, 0, 0, 0, 2},
       Plan({{1, 1}, {1, 1}}),
       true,
       3,
       0,
       false},
      {"1 boss raid",
       1,
       1,
       0,
       kPass,
       {1, 1, 1, 1},
       {1, 1, 1, 1, 2},
       Plan({{13, 1}, {13, 1}, {13, 1}, {13, 1}, {13, 1}, {11, 1}}),
       true,
       17,
       4,
       false},
      {"1 boss raid, material missed",
       1,
       1,
       0,
       kFail,
       {0, 0, 0, 1},
       {0, 0, 0, 1, 2},
       Plan({{11, 1}, {11, 1}, {11, 1}}),
       true,
       17,
       1,
       false},
      {"2 beast forest", 2, 1, 0, kPass, {0, 0, 0, 0}, {0, 0, 0, 0, 2}, Plan({{18, 1}, {11, 1}}), true, 15, 4, false},
      {"3 treasure chest",
       3,
       0,
       0,
       kPass,
       {2, 2, 2, 2},
       {2, 2, 2, 2, 2},
       Plan(std::vector<Slot>(10, {13, 1})),
       false,
       0,
       0,
       false},
      // Two waves of two pick-ups: six slots, the sixth the fire stone (as many as the floor).
      {"4 tower",
       4,
       1,
       0,
       kFail,
       {2, 2, 0, 0},
       {2, 2, 0, 0, 2},
       Plan({{11, 1}, {11, 1}, {11, 1}, {11, 1}, {11, 1}, {47, 1}}),
       false,
       0,
       0,
       false},
      {"5", 5, 2, 0, kFail, {0, 0, 0, 0}, {0, 0, 0, 0, 2}, Plan({{11, 1}, {48, 2}}), false, 0, 0, false},
      // No pick-up rolled for the waves: the boss's two slots hold both materials.
      {"6", 6, 1, 0, kFail, {1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 2}, Plan({{11, 1}, {49, 1}}), true, 4, 1, false},
      {"7", 7, 1, 0, kPass, {2, 2, 1, 0, 0, 0}, {1, 0, 0, 0, 2}, Plan({{18, 1}, {11, 1}, {49, 1}}), true, 8, 2, false},
      {"8 adventurer grades",
       8,
       1,
       0,
       kPass,
       {1, 0, 0, 0},
       {1, 0, 0, 0, 2},
       Plan({{18, 1}, {18, 1}, {11, 1}}),
       true,
       3,
       2,
       false},
      {"9 event dungeon",
       9,
       2,
       2,
       kFail,
       {2, 2, 0, 0, 0, 1},
       {0, 0, 0, 1, 2},
       Plan({{16, 1}, {16, 1}, {12, 1}}),
       true,
       12,
       1,
       false},
      {"10 golem", 10, 1, 0, kPass, {0, 0, 0, 0}, {0, 0, 0, 0, 2}, Plan({{1, 1}, {11, 1}}), true, 0, 0, false},
      {"11 sunken city, both missed",
       11,
       1,
       0,
       kFail,
       {0, 0, 0, 0},
       {0, 0, 0, 0, 2},
       Plan({{1, 1}, {1, 1}}),
       false,
       0,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScript_BKH& d = SetUpStage(c.mode, c.stage, c.floats, c.picks, c.type);
    EXPECT_EQ(Numb(d), c.numb);
    int used = 0;
    for (int n : c.numb) used += n;
    EXPECT_EQ(d.max_getitem_numb_, used);
    EXPECT_EQ(Slots(d), c.slots);
    EXPECT_EQ(d.GET_ITEM_EQ_BOOL, c.eq);
    if (c.eq) {
      EXPECT_EQ(d.GET_ITEM_EQ_TYPE, c.eqType);
      if (c.eqRare != 0) {
        EXPECT_EQ(d.GET_ITEM_EQ_INDEX, Piece(c.eqType, c.eqRare));
      }
    }
    EXPECT_EQ(d.GET_ITEM_CHARM_BOOL, c.charm);
    EXPECT_EQ(d.GET_ITEM_ADV_BOOL, c.mode == 8);
    EXPECT_EQ(d.GET_ITEM_AVATOR_BOOL, c.mode == 9);
    EXPECT_EQ(d.GET_ITEM_VIEW_COUNT_INDEX, 0);
    // Only the normal chapters preview their prizes.
    EXPECT_EQ(d.PrizePreview.size(), c.mode == 0 ? 2u : 0u);
  }
}

TEST_F(DropPlanTest, EquipmentModesPayTheirPieceAtFullChance) {
  // Modes 1, 2 and 6 to 9 always pay; their chance is shown as 100 % from then on.
  for (int mode : {1, 2, 6, 7, 8, 9}) {
    SCOPED_TRACE(mode);
    GameScript_BKH& d = SetUpStage(mode, 1, kFail, {}, 1);
    EXPECT_TRUE(d.GET_ITEM_EQ_BOOL);
    EXPECT_FLOAT_EQ(d.GET_ITEM_EQ_PERSENT, 100.0f);
  }
}

TEST_F(DropPlanTest, EventDungeonTakesItsMonstersFromTheEventSetAndItsWavesFromTheRow) {
  GameScript_BKH& d = SetUpStage(9, 3, kPass, {}, 2);
  const EventMonsterSet set = DB_Dungeon_Manager::instance->Get_Mode_9_Monster_Data(2);
  EXPECT_EQ(d.Index_Boss_Index, set[1]);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(d.Index_Enemy[k], set[static_cast<std::size_t>(2 + k)]);
  EXPECT_EQ(d.MAX_WAVE, 4);
  EXPECT_EQ(d.GET_ITEM_AVATOR_INDEX, set[0]);
  EXPECT_EQ(d.GET_ITEM_AVATOR_NUMB, 3);
  ASSERT_FALSE(StandInMonster::made.empty());
  EXPECT_EQ(StandInMonster::made[0].first, "EnemyOb_" + std::to_string(set[2]));
}

TEST_F(DropPlanTest, ChaptersPayTheStagePieceUntilOwnedThenAConsolationPiece) {
  const RefStage& row = TableOf<RefStage>(Tables()).at(5);
  // Not owned: paid though its chance fails.
  GameScript_BKH& first = SetUpStage(0, 5, kFail, {});
  EXPECT_TRUE(first.GET_ITEM_EQ_BOOL);
  EXPECT_EQ(first.GET_ITEM_EQ_INDEX, row.EQ_1_INDEX);

  // Owned: a failed chance pays a piece of the same kind, of a lower rarity; the preview keeps
  // the stage's own piece. An owned charm is never paid.
  DB_Equipment_Manager::instance->Get_Equipment_Bool(row.EQ_1_TYPE, row.EQ_1_INDEX, true);
  const int charm = DB_Dungeon_Manager::instance->Get_Stage_M0_Drop_Charm_Index_by_Csv(5, 0);
  DB_Equipment_Manager::instance->Get_Equipment_Bool(13, charm, true);
  GameScript_BKH& owned = SetUpStage(0, 5, kFail, {});
  EXPECT_TRUE(owned.GET_ITEM_EQ_BOOL);
  EXPECT_EQ(owned.GET_ITEM_EQ_TYPE, row.EQ_1_TYPE);
  EXPECT_EQ(owned.GET_ITEM_EQ_INDEX, Piece(row.EQ_1_TYPE, 1));
  EXPECT_EQ(owned.GET_ITEM_EQ_TYPE_STAGE_INS, row.EQ_1_TYPE);
  EXPECT_EQ(owned.GET_ITEM_EQ_INDEX_STAGE_INS, row.EQ_1_INDEX);
  EXPECT_EQ(owned.GET_ITEM_CHARM_INDEX, charm);
  EXPECT_FALSE(owned.GET_ITEM_CHARM_BOOL);
  ASSERT_EQ(owned.PrizePreview.size(), 2u);
  EXPECT_EQ(owned.PrizePreview[0].index, row.EQ_1_INDEX);
  EXPECT_EQ(owned.PrizePreview[0].label, "no." + std::to_string(row.EQ_1_INDEX));
  EXPECT_TRUE(owned.PrizePreview[0].owned);
  EXPECT_EQ(owned.PrizePreview[1].type, 13);
  EXPECT_EQ(owned.PrizePreview[1].index, charm);
  EXPECT_TRUE(owned.PrizePreview[1].owned);
  EXPECT_EQ(owned.PrizePreview[1].chanceText,
            Database_Etc::instance->Get_String_Drop_Persent_Text(
                DataBaseScript::instance->Get_Total_Drop_Item_Persent_All_Passive(owned.GET_ITEM_CHARM_PERSENT)));

  GameScript_BKH& lucky = SetUpStage(0, 5, kPass, {});
  EXPECT_EQ(lucky.GET_ITEM_EQ_INDEX, row.EQ_1_INDEX);
  EXPECT_FALSE(lucky.GET_ITEM_CHARM_BOOL);
}

TEST_F(DropPlanTest, PickUpsShowThePlanInSlotOrderAndTheEventMaterialJoinsIt) {
  Event_Main::Ensure().Drop_Event_Material_Index = 86;
  // Seven slots: waves of 2, 0, 1, 2 and the boss's two.
  GameScript_BKH& d = SetUpStage(0, 1, kPass, {2, 0, 1, 2});
  d.Drop_Items(0, 0, 0);
  EXPECT_EQ(d.GET_ITEM_VIEW_COUNT_INDEX, 2);
  d.NOW_WAVE = 1;
  d.Drop_Items(0, 0, 0);
  EXPECT_EQ(d.GET_ITEM_VIEW_COUNT_INDEX, 2);
  d.NOW_WAVE = d.MAX_WAVE;  // the boss
  d.Drop_Items(0, 0, 0);
  EXPECT_EQ(d.GET_ITEM_VIEW_COUNT_INDEX, 4);
  d.Drop_Items_Boss(d.Lv_Boss, 0, 0, 0);
  EXPECT_EQ(d.max_getitem_numb_, 8);
  EXPECT_EQ(Slots(d)[7], Slot(86, 1));
}

// Four waves of two pick-ups and the boss's two fill the ten rolled slots; the event material the
// boss then drops takes one more, and the clear lists and pays all eleven.
TEST_F(DropPlanTest, TheEventMaterialOnAFullPlanIsPaidBesideTheTenRolledSlots) {
  Event_Main::Ensure().Drop_Event_Material_Index = 86;
  GameScript_BKH& d = SetUpStage(0, kStage4WavesBoss, kPass, {2, 2, 2, 2});
  ASSERT_EQ(d.max_getitem_numb_, 10);
  std::vector<Slot> plan = Slots(d);
  d.NOW_WAVE = d.MAX_WAVE;
  d.Drop_Items_Boss(d.Lv_Boss, 0, 0, 0);
  plan.resize(11);
  plan[10] = Slot(86, 1);
  EXPECT_EQ(Slots(d), plan);
  EXPECT_EQ(d.max_getitem_numb_, 11);

  double before = 0, after = 0, planned = 0;
  for (const Slot& s : plan) planned += s.second;
  for (int m = 1; m < 100; ++m) before += Record().Material_Have[m];
  const double event = Record().Material_Have[86];
  d.UI_STATE = static_cast<std::int32_t>(BattleState::ClearEnd);  // the clear screen runs the clear
  Frames(1);
  const GameScript_UI_Battle& screen = *GameScript_UI_Battle::instance;
  for (int m = 1; m < 100; ++m) after += Record().Material_Have[m];
  EXPECT_DOUBLE_EQ(after - before, planned);
  EXPECT_DOUBLE_EQ(Record().Material_Have[86], event + 1);
  EXPECT_TRUE(screen.UI_GET_ITEMS[10]->ActiveSelf());
}

TEST_F(DropPlanTest, TheBossDropsRubiesAvatarPiecesItsEquipmentAndCharmAsPickUps) {
  auto made = [](const std::string& name) {
    int n = 0;
    for (const auto& e : engine::EventLog::Events())
      if (e.kind == "template" && e.text.rfind(name + " -> ", 0) == 0) ++n;
    return n;
  };
  struct Case {
    int mode, stage, type;
    int rubies, pieces, equipment;  // the equipment pick-up carries the piece and the charm
  };
  // Chapter 1 pays no rubies but its piece and (all chances passing) its charm; the boss raid six
  // rubies and its piece; the event dungeon as many avatar pieces as the stage number.
  for (Case c : {Case{0, 1, 0, 0, 0, 2}, Case{1, 1, 0, 6, 0, 1}, Case{9, 4, 2, 0, 4, 1}}) {
    SCOPED_TRACE(c.mode);
    GameScript_BKH& d = SetUpStage(c.mode, c.stage, kPass, {}, c.type);
    engine::EventLog::Clear();
    d.Drop_Items_Boss(d.Lv_Boss, 1, 2, 0);
    EXPECT_EQ(made(BattleTemplateNames::Ruby), c.rubies);
    EXPECT_EQ(made(BattleTemplateNames::Piece), c.pieces);
    EXPECT_EQ(made(BattleTemplateNames::Eq), c.equipment);
  }
}

}  // namespace
}  // namespace battletest
