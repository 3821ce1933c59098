// The lobby's effects and information sheets.

#include <string>

#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/LobbyParts.h"
#include "content/scenes/SceneWidgets.h"
#include "content/templates/LobbyEffectTemplates.h"
#include "core/widgets/UI_MOVE.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "lobby/Lobby_Infor_Panels.h"
#include "lobby/Lobby_Pages_Spine.h"
#include "lobby/UIEF_W_Script.h"
#include "progression/Lobby_Hero.h"
#include "progression/Lobby_Skills.h"

namespace lobby_scene {

namespace {

// ---- Effects and information sheets ----

// An anchor the effect spawner plays: its object moves when an effect lands on it.
UI_MOVE* Anchor(engine::SceneObject* at) {
  if (!at) return nullptr;
  at->AddComponent<engine::Animator>([](engine::Animator& a) { a.SetDefaultClip("ui_move"); });
  return &at->AddComponent<UI_MOVE>([](UI_MOVE& u) {
    u.Bool_Onenable = false;
    u.Animation_Move = "ui_move";
  });
}

engine::Animator* Animation(engine::SceneObject& at, const char* clip) {
  return &at.AddComponent<engine::Animator>([&](engine::Animator& a) { a.SetDefaultClip(clip); });
}

engine::Label* Line(engine::SceneObject& parent, const std::string& name) {
  return LabelOf(scenes::Text(parent, name.c_str(), ""));
}

}  // namespace

// The effect spawner with its anchors: every slot panel, the skin, skill and potion panels, the
// hero's stat lines (each also an ability line), the hero-ability lines and the potion items.
void BuildEffects(engine::SceneObject& canvas, const LobbyParts& parts) {
  Lobby_Pages& m = parts.Of<Lobby_Pages>();
  auto& effects = engine::SceneObject::Create("Effects", &canvas);
  auto& up = engine::SceneObject::Create("Up", &effects);
  auto& touch = engine::SceneObject::Create("Touch", &effects);
  auto& spawner = effects.AddComponent<UIEF_W_Script>([&](UIEF_W_Script& s) {
    s.FX_HUD_2D_UPGRADE = LobbyEffectTemplateNames::HudEffects();
    s.UI_EFFECT = LobbyEffectTemplateNames::TouchEffects();
    s.POS_UP = &up;
    s.POS_EFFECT = &touch;
  });
  m.UI_INVEN_0_EQUIPMENT.Each(
      [&](std::int32_t, engine::SceneObject& panel) { spawner.UIMOVE_Equipments.Add(Anchor(&panel)); });
  spawner.UIMOVE_Skin = Anchor(parts.Of<Lobby_Hero>().UI_INVENS_1_HERO.At(1));
  spawner.UIMOVE_Skill = Anchor(parts.Of<Lobby_Skills>().UI_INVENS_2_SKILL.At(0));
  spawner.UIMOVE_Potion = Anchor(m.UI_INVENS.At(static_cast<std::int32_t>(Lobby_Page::Potions)));

  // The four stat points, strength to vitality (abilities 21 to 24).
  if (engine::SceneObject* stats = parts.Of<Lobby_Hero>().UI_INVENS_1_HERO.At(0)) {
    static const char* kStats[] = {"STR", "DEX", "INT", "VIT"};
    for (int k = 0; k < 4; k++) {
      auto& line = engine::SceneObject::Create(kStats[k], stats);
      line.AddComponent<Lobby_Sp_Infor>([&](Lobby_Sp_Infor& sp) {
        sp.Sp_Index = 21 + k;
        sp.Sprite_Icon_Sp = Pic(line, "Icon");
        sp.Label_Sp_Name = Line(line, "Name");
        // No value line: the ability's description text is its name again ("STR").
      });
      spawner.EF_STAT_ABILITY.Add(Anchor(&line));
      spawner.Ani_STAT_PLUS.Add(Animation(engine::SceneObject::Create("Plus", &line), "stat_plus"));
    }
  }
  // One anchor per ability row of the ability tab (abilities 0 to 23), by ability number.
  if (engine::SceneObject* abilities = parts.Of<Lobby_Hero>().UI_INVENS_1_HERO.At(3))
    for (int k = 0; k < 24; k++)
      spawner.POS_HERO_ABILITY_UPGRADE.Add(&engine::SceneObject::Create("Ability" + std::to_string(k), abilities));
  if (engine::SceneObject* potions = m.UI_INVENS.At(static_cast<std::int32_t>(Lobby_Page::Potions)))
    for (int k = 0; k < 5; k++)
      spawner.Ani_Potion_Item.Add(
          Animation(engine::SceneObject::Create("Potion" + std::to_string(k), potions), "potion_item"));

  // Touch points are turned into the world through the interface camera.
  engine::SceneObject::Create("UICamera").AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
}

// The information page: records and the equipped look on the first tab; the property sheet and
// the ability list on the second.
void BuildInformationSheets(Lobby_Pages& m) {
  if (engine::SceneObject* records = m.UI_INVENS_7_INFOR.At(0)) {
    auto& honor = engine::SceneObject::Create("Records", records);
    honor.AddComponent<Lobby_Infor_Honor>([&](Lobby_Infor_Honor& h) {
      h.Label_Hero_Lv = Line(honor, "Level");
      h.Label_playtime = Line(honor, "PlayTime");
      h.Label_huntedmonster = Line(honor, "Hunted");
      h.Label_stageclear = Line(honor, "Cleared");
    });
    auto& look = engine::SceneObject::Create("Look", records);
    look.AddComponent<Lobby_Infor_Data>([&](Lobby_Infor_Data& d) {
      d.Sprite_Hero = Pic(look, "Hero");
      d.Sprite_Hero_Glow = Pic(look, "HeroGlow");
      d.Sprite_Weapon = Pic(look, "Weapon");
      d.Sprite_Wp_Glow = Pic(look, "WeaponGlow");
      d.Sprite_Shield = Pic(look, "Shield");
      d.Sprite_Sd_Glow = Pic(look, "ShieldGlow");
      d.Sprite_Pet = Pic(look, "Pet");
      d.Sprite_Pet_Glow = Pic(look, "PetGlow");
    });
  }
  if (engine::SceneObject* stats = m.UI_INVENS_7_INFOR.At(1)) {
    auto& property = engine::SceneObject::Create("Property", stats);
    property.AddComponent<Lobby_Infor_Data_Property>([&](Lobby_Infor_Data_Property& p) {
      p.Label_Gold = Line(property, "Gold");
      p.Label_Gem = Line(property, "Gems");
      p.Label_Ruby = Line(property, "Rubies");
      p.Label_Ticket.Add(nullptr);
      for (int i = 1; i <= 4; i++) p.Label_Ticket.Add(Line(property, "Ticket" + std::to_string(i)));
      for (int i = 0; i <= 25; i++)
        p.Label_Material.Add(i >= 11 ? Line(property, "Material" + std::to_string(i)) : nullptr);
    });
    auto& list = engine::SceneObject::Create("Abilities", stats);
    list.AddComponent<Lobby_Turret_Sp_Infor>([&](Lobby_Turret_Sp_Infor& t) {
      for (int i = 0; i <= 30; i++) {
        // Abilities 1 to 14 and 26; 27 to 30 are no ability the game has words for.
        const bool shown = (i >= 1 && i <= 14) || i == 26;
        auto* line = shown ? &engine::SceneObject::Create("Sp" + std::to_string(i), &list) : nullptr;
        t.Label_Sp_Name.Add(line ? Line(*line, "Name") : nullptr);
        t.Label_Sp_Value.Add(line ? Line(*line, "Value") : nullptr);
      }
    });
  }
}

}  // namespace lobby_scene
