// The battle screen's objects: the panels of every battle state, the pause panel, the two endings
// with the result list, the ways out, the repeats, the potion shop, the information panels, the
// prize previews and the touch effect.

#include "content/scenes/BattleScreen.h"

#include <string>

#include "battle/GameScript_BKH.h"
#include "battle/GameScript_UI_Battle.h"
#include "battle/Item_Mat.h"
#include "battle/UIEF_Battle_Script.h"
#include "content/ItemNames.h"
#include "content/scenes/CollectionPanels.h"
#include "content/scenes/SceneWidgets.h"
#include "core/text/Language_Set_Csv.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/camera/Camera.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modal.h"
#include "engine/ui/Sprite.h"

using engine::SceneObject;

namespace {

constexpr const char* kTouchEffect = "FX_UI_Touch";
// Language-table ids of the tutorial pages, one per hero level 0 to 20 (scripts/make_tables.py).
constexpr int kTutorialTexts = 1301;

SceneObject& Panel(SceneObject& parent, const char* name) { return SceneObject::Create(name, &parent); }

engine::Label* LabelOf(SceneObject& o) { return o.GetComponent<engine::Label>(); }
engine::Sprite* SpriteOf(SceneObject& o) { return o.GetComponent<engine::Sprite>(); }

// A reward cell: frame, glow, icon, count and number.
Item_Mat& Cell(SceneObject& parent, const std::string& name, bool withNumber) {
  SceneObject& cell = SceneObject::Create(name, &parent);
  SceneObject& frame = scenes::Picture(cell, "Frame", "frame_item");
  SceneObject& glow = scenes::Picture(cell, "Glow", "frame_glow");
  SceneObject& icon = scenes::Picture(cell, "Icon", "");
  SceneObject& numb = scenes::Text(cell, "Numb", "");
  SceneObject* no = withNumber ? &scenes::Text(cell, "No", "") : nullptr;
  return cell.AddComponent<Item_Mat>([&](Item_Mat& m) {
    m.Sprite_Frame[0] = SpriteOf(frame);
    m.Sprite_Glow = SpriteOf(glow);
    m.Sprite_Icon_Material = SpriteOf(icon);
    m.Label_Numb = LabelOf(numb);
    if (no) m.Label_No = LabelOf(*no);
  });
}

// The ways out of the two endings: one set of buttons, built into the clear panel; the screen
// moves it into the defeat panel when the battle is lost, so both endings offer the same ones.
// Returns the next-and-restart group, which the hero's level opens.
SceneObject& Leave_Buttons(SceneObject& panel, SceneObject& screen, GameScript_UI_Battle& s) {
  SceneObject& lobby = Panel(panel, "Lobby");
  scenes::ButtonTo(lobby, "ToLobby", "Lobby", screen, "togiveup");
  scenes::ButtonTo(lobby, "Equipment", "Equipment", screen, "tolobby_inven");
  scenes::ButtonTo(lobby, "Potions", "Potions", screen, "tolobby_potion");
  scenes::ButtonTo(lobby, "Skills", "Skills", screen, "tolobby_skill");
  scenes::ButtonTo(lobby, "Craft", "Craft", screen, "tolobby_craft");
  scenes::ButtonTo(lobby, "Summon", "Summon", screen, "tolobby_summon");
  // Next and restart, with or without tickets: the group the hero's level opens.
  SceneObject& nextRestart = Panel(panel, "NextRestart");
  SceneObject& plain = Panel(nextRestart, "Bottom");
  scenes::ButtonTo(plain, "Restart", "Restart", screen, "torestart");
  SceneObject& next = scenes::ButtonTo(plain, "Next", "Next", screen, "tonext");
  SceneObject& ticket = Panel(nextRestart, "Bottom_Ticket");
  SceneObject& onTicket = Panel(ticket, "Ticket");
  SceneObject& key = scenes::Picture(onTicket, "Key", "Icon_key_0");
  SceneObject& keys = scenes::Text(onTicket, "Keys", "");
  // The ticket buttons' faces dim when no ticket is left.
  SceneObject& onRestart = scenes::ButtonTo(ticket, "Restart", "Restart", screen, "torestart_ticket");
  onRestart.AddComponent<engine::Sprite>([](engine::Sprite& sprite) { sprite.SetSpriteName("btn_restart"); });
  SceneObject& onNext = scenes::ButtonTo(ticket, "Next", "Next", screen, "tonext_ticket");
  onNext.AddComponent<engine::Sprite>([](engine::Sprite& sprite) { sprite.SetSpriteName("btn_next"); });
  s.UI_BTN_BOT_RESTART_NEXT = &plain;
  s.UI_BTN_NEXT_MODE_0 = &next;
  s.UI_BTN_BOT_RESTART_NEXT_WITH_TICKET = &ticket;
  s.UI_ON_TICKET = &onTicket;
  s.UI_ON_RESTART = &onRestart;
  s.UI_ON_NEXT = &onNext;
  s.Sprite_Btn_Next_Restart_Alpha[0] = SpriteOf(onRestart);
  s.Sprite_Btn_Next_Restart_Alpha[1] = SpriteOf(onNext);
  s.Sprite_Bot_Ticket = SpriteOf(key);
  s.Label_Bot_Ticket = LabelOf(keys);

  // The repeats: the button and, while repeating, the count of battles left and the seconds to the
  // next one. Beside the button, apart from it, the hundred repeats that the automatic refill pack
  // opens, locked until bought.
  SceneObject& once = Panel(panel, "Repeat");
  SceneObject& repeatBtn = scenes::ButtonTo(once, "Repeat10x", "Auto x10", screen, "torestart_10x");
  repeatBtn.AddComponent<engine::Sprite>([](engine::Sprite& sprite) { sprite.SetSpriteName("btn_repeat"); });
  SceneObject& lock = scenes::Text(once, "Lock100", "x100");
  lock.AddComponent<engine::Sprite>([](engine::Sprite& sprite) { sprite.SetSpriteName("icon_lock"); });
  lock.SetLocalPosition({0, -60, 0});
  SceneObject& repeating = Panel(panel, "Repeating");
  SceneObject& playing = Panel(repeating, "Play10x");
  SceneObject& count = scenes::Text(playing, "Count", "");
  SceneObject& restart = scenes::Text(playing, "Next", "");
  scenes::ButtonTo(repeating, "Stop", "Stop", screen, "StopRepeats");
  s.BTNS_CLEAR[0] = &once;
  s.BTNS_CLEAR[1] = &repeating;
  s.Label_AutoBattle_10x_btn = LabelOf(repeatBtn);
  s.Sprite_Btn_Repeat_Alpha = SpriteOf(repeatBtn);
  s.LOCK_BTN_AUTOBATTLE_10X = &lock;
  s.UI_OB_10X_PLAY = &playing;
  s.Label_10x = LabelOf(count);
  s.Label_Restart_10x = LabelOf(restart);
  s.UI_END_BUTTONS = {&lobby, &nextRestart, &once, &repeating};
  return nextRestart;
}

void Potion_Shop(SceneObject& canvas, SceneObject& screen, GameScript_UI_Battle& s) {
  SceneObject& shop = Panel(canvas, "UI_POTION_SHOP");
  SceneObject& closed = Panel(shop, "Closed");
  scenes::ButtonTo(closed, "Open", "Potion shop", screen, "toopen_potion_shop", 1);
  SceneObject& open = Panel(shop, "Open");
  scenes::ButtonTo(open, "Close", "Close", screen, "toopen_potion_shop", 0);
  // The kinds it fills, named as every other screen names them, each with what it holds.
  const char* kinds[3] = {"Red", "Green", "Purple"};
  for (int k = 0; k < 3; ++k)
    s.Label_Potion_Now[k] = LabelOf(scenes::Text(scenes::Text(open, kinds[k], item_names::Potion(k)), "Have", ""));
  SceneObject& buy = scenes::ButtonTo(open, "FullCharge", "Full charge", screen, "tobuy_potion_full_gem");
  SceneObject& price = scenes::Picture(buy, "Price", "icon_gem");
  price.AddComponent<engine::Label>();
  scenes::ButtonTo(buy, "Ad", "Watch ad", screen, "tobuy_potion_full_ads");
  SceneObject& full = scenes::Text(open, "Full", "Full");
  s.UI_POTION_SHOP = &shop;
  s.UI_POTION_SHOP_OPEN[0] = &closed;
  s.UI_POTION_SHOP_OPEN[1] = &open;
  s.BTN_POTION_FULL_CHARGE = &buy;
  s.BTN_POTION_FULL_CHARGED_END = &full;
  s.Sprite_Alpha_Potion_Full_Charge = SpriteOf(price);
  s.Label_Price_Potion_Full_Charge = LabelOf(price);
}

// One prize preview (the bottom of the fight screen or the pause panel): two cards.
void Preview(SceneObject& panel, GameScript_UI_Battle& s, bool pause) {
  for (int card = 0; card < 2; ++card) {
    SceneObject& c = Panel(panel, card == 0 ? "Equipment" : "Charm");
    SceneObject& icon = scenes::Picture(c, "Icon", "");
    SceneObject& no = scenes::Text(c, "No", "");
    SceneObject& owned = scenes::Text(c, "Owned", "Owned");
    if (pause) {
      s.Sprite_Pause_Drop_Icon[card] = SpriteOf(icon);
      s.Label_Pause_Drop_No[card] = LabelOf(no);
      s.OB_Pause_Drop_Owned[card] = &owned;
      s.Label_Pause_Drop_Persent[card] = LabelOf(scenes::Text(c, "Chance", ""));
    } else {
      s.Sprite_Bot_Drop_Icon[card] = SpriteOf(icon);
      s.Label_Bot_Drop_No[card] = LabelOf(no);
      s.OB_Bot_Drop_Owned[card] = &owned;
    }
  }
}

void Results(SceneObject& clear, GameScript_UI_Battle& s) {
  SceneObject& stars = Panel(clear, "Stars");
  // Entry 0 is the row's plate, shown with any rating; entries 1 to 3 are the stars earned.
  for (int i = 0; i < 4; ++i) {
    SceneObject& star = scenes::Picture(stars, ("Star_" + std::to_string(i)).c_str(), i == 0 ? "star_plate" : "star");
    star.SetLocalPosition({40.0f * static_cast<float>(i), 0, 0});
    s.OBSTAR_CLEAR[i] = &star;
  }
  SceneObject& items = Panel(clear, "Items");
  for (int i = 0; i < s.UI_GET_ITEMS.Length(); ++i) {
    Item_Mat& cell = Cell(items, "Mat_" + std::to_string(i), false);
    s.UI_GET_ITEMS[i] = &cell.Object();
  }
  Item_Mat& eq = Cell(items, "Equipment", true);
  s.UI_GET_ITEMS_1_Equipment = &eq.Object();
  s.UI_GET_ITEMS_1_Equipment_NEW = &scenes::Text(eq.Object(), "New", "NEW");
  Item_Mat& charm = Cell(items, "Charm", true);
  s.UI_GET_ITEMS_2_Artipact = &charm.Object();
  s.UI_GET_ITEMS_2_Artipact_NEW = &scenes::Text(charm.Object(), "New", "NEW");
  s.UI_RUBY = &scenes::Picture(items, "Ruby", "icon_ruby");
  s.UI_AVATOR = &Cell(items, "Avatar", true);
}

// What the clear was and what it brought, in the clear screen's information panel.
void ClearInformation(SceneObject& information, GameScript_UI_Battle& s) {
  GameScript_UI_Battle::ClearInformation& i = s.Infor_Clear;
  i.Stage = LabelOf(scenes::Text(information, "Stage", ""));
  i.Time = LabelOf(scenes::Text(information, "Time", ""));
  i.Stars = LabelOf(scenes::Text(information, "Stars", ""));
  i.Kills = LabelOf(scenes::Text(information, "Kills", ""));
  i.Gold = LabelOf(scenes::Text(information, "Gold", ""));
  i.Exp = LabelOf(scenes::Text(information, "Experience", ""));
  i.Materials = LabelOf(scenes::Text(information, "Materials", ""));
}

// The mastery cards of the two weapons, the shield and the skin worn, in the clear screen's
// proficiency panel.
void MasteryCards(SceneObject& proficiency, GameScript_UI_Battle& s) {
  SceneObject& mastery = Panel(proficiency, "Mastery");
  static const char* kCards[] = {"Weapon_0", "Weapon_1", "Shield", "Skin"};
  static const int kTypes[] = {1, 1, 2, 0};
  for (int i = 0; i < 4; ++i) {
    BuildBattleMasteryCard(mastery, kCards[i], kTypes[i]);
    s.UI_PRO_CARDS[i] = &mastery.Child(static_cast<std::size_t>(i));
  }
}

engine::FillBar* Bar(SceneObject& parent, const char* name) {
  SceneObject& o = SceneObject::Create(name, &parent);
  auto& fill = o.AddComponent<engine::Sprite>([](engine::Sprite& sp) { sp.SetSpriteName("bar_fill"); });
  return &o.AddComponent<engine::FillBar>([&](engine::FillBar& b) {
    b.SetForeground(&fill);
    b.SetValue(0.0f);
  });
}

// What the clear brought the hero and his companions: level, experience, gold and rubies, and the
// pet and sword-soul panels (shown only when one is worn).
void Level_Display(SceneObject& clear, GameScript_BKH& d) {
  SceneObject& hero = Panel(clear, "Hero");
  d.Sprite_Equiped_Skin_Icon_End = SpriteOf(scenes::Picture(hero, "Skin", ""));
  d.Label_Hero_Lv_End = LabelOf(scenes::Text(hero, "Level", ""));
  d.Bar_Exp_Hero_End = Bar(hero, "Exp");
  d.Label_Hero_Exp_float_End = LabelOf(scenes::Text(hero, "ExpPercent", ""));
  d.Label_Hero_Exp_Plus_float_End = LabelOf(scenes::Text(hero, "ExpGained", ""));
  d.Label_Hero_Get_Gold = LabelOf(scenes::Text(hero, "Gold", ""));
  d.Label_Hero_Get_Ruby = LabelOf(scenes::Text(hero, "Ruby", ""));
  d.OB_LVUP = &scenes::Text(hero, "LevelUp", "Level up!");
  d.OB_LVUP->SetActive(false);
  SceneObject& companions = Panel(clear, "Companions");
  auto panel = [&](const char* name, engine::Handle<SceneObject>& active, engine::Handle<SceneObject>& lvup,
                   engine::Handle<engine::Sprite>& icon, engine::Handle<engine::Label>& level,
                   engine::Handle<engine::Label>& exp, engine::Handle<engine::FillBar>& bar) {
    SceneObject& p = Panel(companions, name);
    icon = SpriteOf(scenes::Picture(p, "Icon", ""));
    level = LabelOf(scenes::Text(p, "Level", ""));
    bar = Bar(p, "Exp");
    exp = LabelOf(scenes::Text(p, "ExpPercent", ""));
    lvup = &scenes::Text(p, "LevelUp", "Level up!");
    active = &p;
    p.SetActive(false);
  };
  panel("Pet", d.OB_ACTIVE_PET, d.OB_LVUP_PET, d.Sprite_Pet_Icon_End, d.Label_Pet_Lv_End, d.Label_Pet_Exp_End,
        d.Bar_Exp_Pet_End);
  panel("SwordSoul", d.OB_ACTIVE_SOUL, d.OB_LVUP_SOUL, d.Sprite_Soul_Icon_End, d.Label_Soul_Lv_End,
        d.Label_Soul_Exp_End, d.Bar_Exp_Soul_End);
}

}  // namespace

void BuildBattleScreen(SceneObject& canvas, engine::Camera* uiCam, SceneObject& director) {
  SceneObject& screen = SceneObject::Create("Screen", &canvas);
  GameScript_UI_Battle& s = screen.AddComponent<GameScript_UI_Battle>();

  SceneObject& always = Panel(screen, "UI_ALWAYS_ON");
  s.UI_ALWAYS_ON = &always;
  s.Label_Now_Stage_Top = LabelOf(scenes::Text(always, "Stage", ""));

  SceneObject& start = Panel(screen, "UI_START");
  s.UI_START = &start;
  SceneObject& game = Panel(screen, "UI_GAME");
  s.UI_GAME = &game;
  scenes::ButtonTo(game, "Pause", "Pause", screen, "topause_ingame");
  SceneObject& bot = Panel(game, "Prizes");
  Preview(bot, s, false);
  s.OB_BOT_ITEM_DROP = &bot;
  s.UI_GAME_ALWAYS = &Panel(screen, "UI_GAME_ALWAYS");
  s.UI_RED_BG = &scenes::Picture(screen, "UI_RED_BG", "bg_red");
  s.UI_RED_BG->SetActive(false);

  SceneObject& next = Panel(screen, "UI_NEXT");
  s.UI_NEXT = &next;
  scenes::ButtonTo(next, "NextWave", "Next wave", director, "tonext_wave_btn");
  scenes::ButtonTo(next, "Pause", "Pause", screen, "topause");
  s.UI_NEXT_Black = &Panel(screen, "UI_NEXT_Black");

  SceneObject& pause = Panel(screen, "UI_PAUSE");
  s.UI_PAUSE = &pause;
  s.Label_Now_Stage_Pause = LabelOf(scenes::Text(pause, "Stage", ""));
  scenes::ButtonTo(pause, "Resume", "Resume", screen, "toresume");
  scenes::ButtonTo(pause, "GiveUp", "Give up", screen, "togiveup");
  SceneObject& pausePrizes = Panel(pause, "Prizes");
  Preview(pausePrizes, s, true);
  s.OB_PAUSE_ITEM_DROP = &pausePrizes;

  // The lesson of each hero level, from the language table.
  SceneObject& tutorial = Panel(screen, "UI_TUTORIAL");
  tutorial.AddComponent<engine::Modal>();
  s.UI_TUTORIAL = &tutorial;
  scenes::ButtonTo(tutorial, "Close", "OK", director, "tox_tutorial");
  for (int lv = 0; lv <= 20; ++lv) {
    SceneObject& page = scenes::Text(tutorial, ("Page_" + std::to_string(lv)).c_str(), "");
    page.AddComponent<Language_Set_Csv>([lv](Language_Set_Csv& l) { l.CSVNUM = kTutorialTexts + lv; });
    page.SetActive(false);
    s.UI_TUTORIAL_DETAIL[lv] = &page;
  }

  SceneObject& overWait = Panel(screen, "UI_OVER_WAIT");
  s.UI_OVER_WAIT = &overWait;
  scenes::Text(overWait, "Title", "Defeat");
  SceneObject& overEnd = Panel(screen, "UI_OVER_END");
  // The defeat lies over the battle, whose hero bar still shows what was left of him.
  overEnd.AddComponent<engine::Modal>();
  s.UI_OVER_END = &overEnd;
  scenes::Text(overEnd, "Title", "Defeat");
  s.Label_Now_Stage_Over = LabelOf(scenes::Text(overEnd, "Stage", ""));

  SceneObject& clearWait = Panel(screen, "UI_CLEAR_WAIT");
  s.UI_CLEAR_WAIT = &clearWait;
  scenes::Text(clearWait, "Title", "Stage clear");
  SceneObject& clearEnd = Panel(screen, "UI_CLEAR_END");
  // The clear fills the screen over the battle; only a popup after it is on top.
  clearEnd.AddComponent<engine::Modal>([](engine::Modal& m) { m.Opaque = true; });
  s.UI_CLEAR_END = &clearEnd;
  scenes::Text(clearEnd, "Title", "Stage clear");
  s.Label_Now_Stage = LabelOf(scenes::Text(clearEnd, "Stage", ""));
  Results(clearEnd, s);
  if (auto* d = director.GetComponent<GameScript_BKH>()) Level_Display(clearEnd, *d);
  SceneObject& infos = Panel(clearEnd, "Infor");
  s.UI_Infor_OPEN[0] = &Panel(infos, "Closed");
  scenes::ButtonTo(*s.UI_Infor_OPEN[0], "Information", "Information", screen, "toopen_infor");
  scenes::ButtonTo(*s.UI_Infor_OPEN[0], "Proficiency", "Proficiency", screen, "toopen_wp_pro");
  s.UI_Infor_OPEN[1] = &Panel(infos, "Information");
  ClearInformation(*s.UI_Infor_OPEN[1], s);
  s.UI_Infor_OPEN[2] = &Panel(infos, "Proficiency");
  MasteryCards(*s.UI_Infor_OPEN[2], s);
  for (int i = 1; i <= 2; ++i) scenes::ButtonTo(*s.UI_Infor_OPEN[i], "Close", "Close", screen, "toclose_infor");
  SceneObject& nextRestart = Leave_Buttons(clearEnd, screen, s);
  if (auto* d = director.GetComponent<GameScript_BKH>()) d->OB_UI_NEXT_RESTART_BTN = &nextRestart;

  Potion_Shop(screen, screen, s);

  bot.SetActive(false);
  pausePrizes.SetActive(false);
  // Every panel starts hidden; the screen shows those of the state on its first frame.
  for (auto* p : {&s.UI_START, &s.UI_GAME, &s.UI_GAME_ALWAYS, &s.UI_PAUSE, &s.UI_OVER_WAIT, &s.UI_OVER_END,
                  &s.UI_CLEAR_WAIT, &s.UI_CLEAR_END, &s.UI_NEXT, &s.UI_NEXT_Black, &s.UI_TUTORIAL, &s.UI_POTION_SHOP})
    (*p)->SetActive(false);

  SceneObject& fx = SceneObject::Create("UIEF", &canvas);
  SceneObject& at = Panel(fx, "POS_EFFECT");
  SceneObject& up = Panel(fx, "POS_UP");
  fx.AddComponent<UIEF_Battle_Script>([&](UIEF_Battle_Script& e) {
    e.POS_EFFECT = &at;
    e.POS_UP = &up;
    e.UI_EFFECT = {kTouchEffect};
    e.UI_Cam = uiCam;
  });
}

void RegisterBattleScreenTemplates() {
  engine::Templates::Register(kTouchEffect, [](SceneObject& root) { engine::Destroy(root, 0.5f); });
}
