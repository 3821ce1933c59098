/*
 * Supplies the battle's building blocks: functions that fill an object for a pick-up, number,
 * marker, text or effect, each registered under a template name, and managers that are given those
 * names in lists. Name and position tie the two halves together, so a name put in a manager's list
 * needs a matching registration, and the position in the list is the kind, slot or item index that
 * selects it. The rest builds parts of the scene directly: the item box, the options panel, the
 * map and the hero's look. These are assembled children first, and the controlling component comes
 * last because it takes pointers to them.
 */
#include "content/templates/BattleTemplates.h"

#include <iterator>
#include <string>
#include <vector>

#include "battle/EffectManager_GamePlay.h"
#include "battle/GameScript_Option_Game.h"
#include "battle/Img_Text.h"
#include "battle/ItemManager.h"
#include "battle/Item_Chest.h"
#include "battle/Item_Gold.h"
#include "battle/Map_Manager.h"
#include "battle/SceneMotion.h"
#include "battle/Set_Ob.h"
#include "battle/Set_Ob_Hero.h"
#include "battle/TimedRemoval.h"
#include "battle/UI_TEXT_Ingame.h"
#include "content/ItemNames.h"
#include "content/scenes/SceneWidgets.h"
#include "content/tables/ShippedTableCounts.h"
#include "content/templates/HitAreaTemplates.h"
#include "content/templates/MonsterTemplates.h"
#include "core/audio/EffectManager_Sfx.h"
#include "core/audio/FxManager_GamePlay.h"
#include "core/audio/INGAME_SFX_ATTACK.h"
#include "core/widgets/Img_Level.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteParticleEmitter.h"

namespace {

using engine::SceneObject;
using ObjectList = std::vector<engine::Handle<SceneObject>>;

// Registration and the managers' lists both build numbered names this way, which keeps them equal:
// Indexed("SLASH_", 2) is "SLASH_2" on either side.
std::string Indexed(const char* prefix, int i) { return prefix + std::to_string(i); }

// Six places hold values up to 999999. The damage numbers and the hero's level badge both use this
// width.
constexpr int kDigits = 6;
constexpr float kDigitWidth = 0.4f;
constexpr int kRarities = 8;  // rarity values 0 to 7 index the glows
constexpr int kEqTypes = 22;  // eq_type 0 to 21
constexpr int kPotions = 4;
// Display times in seconds, handed to the timed-removal component of each template.
constexpr float kNumberSeconds = 1.0f;
constexpr float kEffectSeconds = 1.0f;

// The position is the digit, so the entry at 7 must be the picture of a seven.
const std::vector<std::string> kDigitSprites = {"num_0", "num_1", "num_2", "num_3", "num_4",
                                                "num_5", "num_6", "num_7", "num_8", "num_9"};

// ---- pick-ups ----

void AddThrownBody(SceneObject& root, engine::Handle<engine::Collider>& collider) {
  // Gives a pick-up its mass and a round collider of radius 0.2. The collider goes back through
  // the reference because the pick-up's script needs a handle to it.
  root.AddComponent<engine::RigidBody>([](engine::RigidBody& b) { b.SetMass(1.0f); });
  collider = &root.AddComponent<engine::CircleCollider>([](engine::CircleCollider& c) { c.SetRadius(0.2f); });
}

// One builder for four coin templates. The callers set exactly one of gold, ruby and piece, and
// the lobby flag comes on top of that.
void BuildCoin(SceneObject& root, const char* sprite, bool gold, bool ruby, bool piece, bool lobby) {
  root.SetTag("ITEM");
  root.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
  engine::Handle<engine::Collider> collider;
  AddThrownBody(root, collider);
  root.AddComponent<Item_Gold>([&](Item_Gold& g) {
    g.Collider_2D = collider;
    g.Bool_Gold = gold;
    g.Bool_Ruby = ruby;
    g.Bool_Piece = piece;
    g.IN_LOBBY = lobby;
  });
}

// Makes count pictures numbered from 0, all switched off, and returns them so that position i is
// picture i. Showing one is up to the component that receives the list. To reach a highest index
// of n, pass n + 1.
ObjectList Looks(SceneObject& parent, const char* prefix, int count, const char* sprite) {
  ObjectList list;
  for (int i = 0; i < count; ++i) {
    auto& look = scenes::Picture(parent, Indexed(prefix, i).c_str(), Indexed(sprite, i));
    look.SetActive(false);
    list.emplace_back(&look);
  }
  return list;
}

// A material chest is a single bag picture. An equipment chest has no picture of its own but
// carries a hidden one for each equipment type and each rarity glow.
void BuildChest(SceneObject& root, bool material) {
  root.SetTag("CHEST");
  engine::Handle<engine::Collider> collider;
  AddThrownBody(root, collider);
  if (material) root.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("item_bag"); });
  // For a material chest both lists stay empty, so the script must not index them when
  // Bool_Material is set.
  ObjectList types, glows;
  if (!material) {
    types = Looks(root, "Type", kEqTypes, "eq_type_");
    glows = Looks(root, "Glow", kRarities, "glow_rare_");
  }
  root.AddComponent<Item_Chest>([&](Item_Chest& c) {
    c.Collider_2D = collider;
    c.Bool_Material = material;
    c.Bool_Equipment = !material;
    c.OB_EQ_TYPE = types;
    c.OB_RARE_GLOW = glows;
  });
}

// ---- numbers, markers, texts, effects ----

template <class Display>
Display& BuildDigits(SceneObject& root, const char* look) {
  // Shared by the normal, critical and timer numbers. It returns the display component so that
  // callers can add what their type has beyond the digits.
  std::vector<engine::Handle<engine::Sprite>> renderers;
  for (int i = 0; i < kDigits; ++i) {
    // Digit i counts from the units, so it sits left of digit i - 1.
    auto& digit = SceneObject::Create(Indexed("D", i), &root);
    // Digit 0 stands at x = 0, digit 1 at -0.4 and digit 5 at -2.0, so a longer number grows to
    // the left and its units stay in place.
    digit.SetLocalPosition({-kDigitWidth * static_cast<float>(i), 0, 0});
    renderers.emplace_back(&digit.AddComponent<engine::Sprite>([&](engine::Sprite& s) {
      s.SetSpriteName(kDigitSprites[0]);
      // Digits start disabled, so places that are never filled do not show as leading zeros.
      s.SetEnabled(false);
    }));
  }
  // The look goes on the root itself, apart from the digit sprites on the children.
  root.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(look); });
  root.AddComponent<Des_Second>([](Des_Second& d) { d.DesTime = kNumberSeconds; });
  return root.AddComponent<Display>([&](Display& d) {
    d.NumberRender = renderers;
    d.Sprite = kDigitSprites;
  });
}

// Starts hidden, so a number shows without the mark until its display switches it on.
SceneObject& Mark(SceneObject& root) {
  auto& mark = scenes::Picture(root, "K", "num_k");
  mark.SetActive(false);
  return mark;
}

// The mark is linked after BuildDigits returns, because the shared setup does not know this field.
void BuildNumber(SceneObject& root, const char* look) {
  auto& mark = Mark(root);
  auto& text = BuildDigits<Img_Text>(root, look);
  text.OB_K = &mark;
}

// Like a plain number, but with its own display type and an extra picture. That picture is left
// active, unlike the mark.
void BuildCriticalNumber(SceneObject& root, const char* look) {
  auto& mark = Mark(root);
  auto& decoration = scenes::Picture(root, "Cri", "num_cri");
  auto& text = BuildDigits<Img_Text_Cri>(root, look);
  text.OB_K = &mark;
  text.CRI_TEXT_POS = &decoration;
}

// A single picture that removes itself after one second. It has no script to fill in a value.
void BuildMarker(SceneObject& root, const char* sprite) {
  root.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
  root.AddComponent<Des_Second>([](Des_Second& d) { d.DesTime = kNumberSeconds; });
}

// The label is made first so that the text component can be given a pointer to it. The text itself
// is left for whoever creates the object.
void BuildHudText(SceneObject& root) {
  auto& label = root.AddComponent<engine::Label>();
  root.AddComponent<UI_TEXT_Ingame>([&](UI_TEXT_Ingame& t) { t.Label_TEXT = &label; });
  root.AddComponent<Des_Second>([](Des_Second& d) { d.DesTime = kNumberSeconds; });
}

// An effect is an object with a one-second life and nothing to draw. A template that needs a
// picture has to be registered with another builder.
void BuildEffect(SceneObject& root) {
  root.AddComponent<Des_Second>([](Des_Second& d) { d.DesTime = kEffectSeconds; });
}

// The sprite each hit kind's number shows with (0 normal, 1 critical, 2 skill, 3 monster skill,
// 4 healing, 8 pet and sword soul, 10 parry counter; the others plain).
const char* HitLook(int kind) {
  // Kinds without a case, such as 5 or 9, get the normal look. The results are string literals, so
  // the registered functions can keep the pointer for later.
  switch (kind) {
    case 1:
      return "num_look_critical";
    case 2:
      return "num_look_skill";
    case 3:
      return "num_look_monster_skill";
    case 4:
      return "num_look_heal";
    case 8:
      return "num_look_companion";
    case 10:
      return "num_look_parry";
    default:
      return "num_look_normal";
  }
}

void RegisterEffect(const std::string& name) { engine::Templates::Register(name, BuildEffect); }

// The slash shown on a strike: a picture that grows and goes.
constexpr int kSlashes = 6;  // the weapons' ITEM_SLASH values 0 to 5
// Shorter than the other effects, which last one second.
constexpr float kSlashSeconds = 0.3f;

// Its attack sound (FxManager_GamePlay's SFX_ATTACK): one per slash look, the double strike's last.
void BuildSlash(SceneObject& root, const std::string& sprite, int sound) {
  // The sprite name is read while the component is set up, but the sound number is copied into its
  // function.
  root.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
  root.AddComponent<Slash>();
  root.AddComponent<Des_Second>([](Des_Second& d) { d.DesTime = kSlashSeconds; });
  root.AddComponent<INGAME_SFX_ATTACK>([sound](INGAME_SFX_ATTACK& s) { s.ATTACK_SOUND_NUM = sound; });
}

// For lists where each index shares one template: the reader can use the item index directly, and
// position 0 is filled as well.
std::vector<std::string> Repeated(const char* name, int count) { return std::vector<std::string>(count, name); }

// Names("NUMBER_", 3) gives NUMBER_0, NUMBER_1 and NUMBER_2, in that order.
std::vector<std::string> Names(const char* prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(Indexed(prefix, i));
  return names;
}

}  // namespace

namespace BattleTemplateNames {
// Registration and the managers both go through these functions, so a changed prefix stays the
// same on both sides.
std::string Damage(int kind) { return Indexed("DAMAGETEXT_", kind); }
std::string DamageLast(int kind) { return Indexed("DAMAGETEXT_LAST_", kind); }
std::string Condition(int slot) { return Indexed("NUMBER_CONDITION_", slot); }
std::string HudText(int kind) { return Indexed("HUD_TEXT_", kind); }
}  // namespace BattleTemplateNames

// Stores builders under names and creates no objects. It has to run before a manager asks for one
// of these templates. The functions outlive this call, so those made in loops copy the loop
// variable instead of referring to it.
void RegisterBattleTemplates() {
  namespace names = BattleTemplateNames;
  using engine::Templates;
  // The flags are, in order, gold, ruby, piece and lobby. The lobby coin below differs from this
  // one by its last flag alone.
  Templates::Register(names::Gold, [](SceneObject& r) { BuildCoin(r, "item_gold", true, false, false, false); });
  Templates::Register(names::Ruby, [](SceneObject& r) { BuildCoin(r, "item_ruby", false, true, false, false); });
  Templates::Register(names::Piece, [](SceneObject& r) { BuildCoin(r, "item_piece", false, false, true, false); });
  Templates::Register(names::GoldLobby, [](SceneObject& r) { BuildCoin(r, "item_gold", true, false, false, true); });
  Templates::Register(names::Bag, [](SceneObject& r) { BuildChest(r, true); });
  Templates::Register(names::Eq, [](SceneObject& r) { BuildChest(r, false); });

  for (int kind = 0; kind < names::HitKinds; ++kind) {
    const char* look = HitLook(kind);
    // Kind 1 needs the critical display with its extra picture, and the others use the plain one.
    // The same builder is registered twice, so a DAMAGETEXT_ and a DAMAGETEXT_LAST_ number of one
    // kind look alike.
    auto build = [look, kind](SceneObject& r) {
      if (kind == 1)
        BuildCriticalNumber(r, look);
      else
        BuildNumber(r, look);
    };
    Templates::Register(names::Damage(kind), build);
    Templates::Register(names::DamageLast(kind), build);
  }
  for (int slot = 0; slot < names::ConditionSlots; ++slot)
    Templates::Register(names::Condition(slot), [](SceneObject& r) { BuildNumber(r, "num_look_condition"); });
  for (int i = 0; i < 3; ++i)
    Templates::Register(Indexed("NUMBER_", i), [](SceneObject& r) { BuildNumber(r, "num_look_gold"); });
  // Calls BuildDigits directly, so the timer gets digits and a look but no mark.
  Templates::Register("NUMBER_TIMER", [](SceneObject& r) { BuildDigits<Img_Text_Timer>(r, "num_look_timer"); });
  // Each name serves twice, as the template's name and as its sprite's name.
  for (const char* marker :
       {"POPUP_DODGE", "POPUP_MISS", "POPUP_IMMUNE", "POPUP_BLOCK", "POPUP_REGIST", "POPUP_PARRY", "POPUP_UNDEAD"})
    Templates::Register(marker, [marker](SceneObject& r) { BuildMarker(r, marker); });
  // The bound is included, which makes seven texts, 0 to 6. AddEffectManagerGamePlay lists the
  // same seven, so the two loops must change together.
  for (int kind = 0; kind <= 6; ++kind) Templates::Register(names::HudText(kind), BuildHudText);

  for (const char* fx :
       {"FX_PARRY", "FX_HIT_PARRY", "FX_SWICH_WEAPON", "FX_SLASH_HIT", "FX_SLASH_DUST", "FX_MISS", "FX_BLOCK",
        "FX_HIT_STRONG", "FX_DUST_DEATH", "FX_MAP_OPEN", "FX_TELEPORT", "FX_GETITEM_0", "FX_EFFECT_0", "FX_DUST_0"})
    RegisterEffect(fx);
  // One eating effect per potion kind, matching the list that AddItemManager builds from the same
  // constant.
  for (const auto& fx : Names("FX_EAT_", kPotions)) RegisterEffect(fx);
  // k chooses both picture and sound, so SLASH_3 shows slash_3 and plays attack sound 3.
  for (int k = 0; k < kSlashes; ++k)
    Templates::Register(Indexed("SLASH_", k), [k](SceneObject& r) { BuildSlash(r, Indexed("slash_", k), k); });
  // Sounds 0 to 5 belong to the numbered slashes, so the double strike takes the next one, 6.
  Templates::Register("SLASH_DOUBLE", [](SceneObject& r) { BuildSlash(r, "slash_double", kSlashes); });
  for (const auto& fx : Names("FX_SKILL_CHARGE_", MonsterTemplates::kSkillKinds)) RegisterEffect(fx);
}

// Hands over names alone and checks none of them against the registered templates. A typing error
// here would first show when the item is created.
ItemManager& AddItemManager(SceneObject& object) {
  namespace names = BattleTemplateNames;
  return object.AddComponent<ItemManager>([](ItemManager& m) {
    m.OB_GOLD_LOBBY = names::GoldLobby;
    // Gold, ruby, piece: the position is what tells them apart.
    m.Item = {names::Gold, names::Ruby, names::Piece};
    m.Item_Bag = names::Bag;
    m.Item_Eq = names::Eq;
    m.FX_EAT = Names("FX_EAT_", kPotions);
    m.FX_GETITEM = {"FX_GETITEM_0"};
    m.FX_EFFECT = {"FX_EFFECT_0"};
    m.FX_PARRY = "FX_PARRY";
    m.FX_HIT_PARRY = "FX_HIT_PARRY";
    m.FX_SWICH_WEAPON = "FX_SWICH_WEAPON";
    m.FX_SLASH_HIT = "FX_SLASH_HIT";
    m.FX_SLASH_DUST = "FX_SLASH_DUST";
    m.FX_DUST = {"FX_DUST_0"};
    m.FX_MISS = "FX_MISS";
    m.FX_BLOCK = "FX_BLOCK";
    m.FX_HIT_STRONG = "FX_HIT_STRONG";
    m.FX_DUST_DEATH = "FX_DUST_DEATH";
    m.FX_MAP_OPEN = "FX_MAP_OPEN";
    m.FX_SKILL_CHARGE = Names("FX_SKILL_CHARGE_", MonsterTemplates::kSkillKinds);
    // Pushed in order of kind, so the damage kind is the index in both lists.
    for (int kind = 0; kind < names::HitKinds; ++kind) {
      m.Sprite_DAMAGETEXT.push_back(names::Damage(kind));
      m.Sprite_DAMAGETEXT_LAST.push_back(names::DamageLast(kind));
    }
    for (int slot = 0; slot < names::ConditionSlots; ++slot)
      m.Sprite_Number_Condition.push_back(names::Condition(slot));
    m.Sprite_DODGE = "POPUP_DODGE";
    m.Sprite_MISS = "POPUP_MISS";
    m.Sprite_IMMUNE = "POPUP_IMMUNE";
    m.Sprite_BLOCK = "POPUP_BLOCK";
    m.Sprite_REGIST = "POPUP_REGIST";
    m.Sprite_PARRY = "POPUP_PARRY";
    m.Sprite_UNDEAD = "POPUP_UNDEAD";
    // Matches the three NUMBER_ templates registered above. The line below reuses the first of
    // them.
    m.Sprite_Number = Names("NUMBER_", 3);
    m.Sprite_Number_GetItem = {"NUMBER_0"};
    // Hit areas: the hero's slash for every weapon index, the slash looks by ITEM_SLASH, the
    // passive skills by index (0 is never made), the active skills by rarity and the companions'
    // strikes for every pet and sword-soul index.
    const auto& counts = ShippedTableCounts::MAX_EQ_INDEX;
    // Item indexes run from 0 to the count inclusive, hence the + 1: 35 weapons need 36 entries
    // for the last one to be reachable.
    m.MELEE_OB = Repeated(HitAreaTemplates::kHeroMelee, counts[1] + 1);
    m.SLASH_OB = Names("SLASH_", kSlashes);
    m.SLASH_OB_DOUBLE = {"SLASH_DOUBLE"};
    m.SKILL_OB.assign(std::begin(HitAreaTemplates::kPassiveSkill), std::end(HitAreaTemplates::kPassiveSkill));
    // Pointers to the five member lists, so one loop can fill them. The order must follow
    // kHeroSkill, since entry k takes its template from there.
    ItemManager::TemplateList* skills[] = {&m.Skill_Hero_1, &m.Skill_Hero_2, &m.Skill_Hero_3, &m.Skill_Hero_4,
                                           &m.Skill_Hero_5};
    // Eight equal entries, one for each rarity from 0 to 7. The rarity can be used as the index
    // although the template is the same.
    for (int k = 0; k < 5; ++k) *skills[k] = Repeated(HitAreaTemplates::kHeroSkill[k], kRarities);
    // Kind 15 has 40 items, which gives 41 entries. Kind 17 below has 21 and gets 22.
    m.PET_ATTACK = Repeated(HitAreaTemplates::kPet, counts[15] + 1);
    m.SOUL_ATTACK = Repeated(HitAreaTemplates::kSwordSoul, counts[17] + 1);
  });
}

EffectManager_GamePlay& AddEffectManagerGamePlay(SceneObject& object, engine::Camera* world, engine::Camera* ui) {
  // An audio source is added only when the object has none. Several sound managers can therefore
  // sit on one object and share a source, and the order in which they are added does not matter.
  // The two functions below do the same.
  if (!object.GetComponent<engine::AudioSource>()) object.AddComponent<engine::AudioSource>();
  return object.AddComponent<EffectManager_GamePlay>([&](EffectManager_GamePlay& e) {
    // Position 0 is the coin sound and position 1 the chest sound.
    e.SFX_GETITEM = {"sfx_getitem_coin", "sfx_getitem_chest"};
    for (int kind = 0; kind <= 6; ++kind) e.Effect_GUI_Text.push_back(BattleTemplateNames::HudText(kind));
    e.Worldcam = world;
    e.UIcam = ui;
  });
}

EffectManager_Sfx& AddEffectManagerSfx(SceneObject& object) {
  if (!object.GetComponent<engine::AudioSource>()) object.AddComponent<engine::AudioSource>();
  return object.AddComponent<EffectManager_Sfx>([](EffectManager_Sfx& e) {
    e.SFX_Get_Item = {"sfx_getitem_coin"};
    // As many sounds as there are skill-charge effects, so one skill number fits both lists.
    e.SFX_Skill_Use = Names("sfx_skill_", MonsterTemplates::kSkillKinds);
  });
}

FxManager_GamePlay& AddFxManagerGamePlay(SceneObject& object) {
  if (!object.GetComponent<engine::AudioSource>()) object.AddComponent<engine::AudioSource>();
  // Seven sounds, sfx_attack_0 to sfx_attack_6. The extra one at the end is the number that
  // SLASH_DOUBLE carries.
  return object.AddComponent<FxManager_GamePlay>(
      [](FxManager_GamePlay& f) { f.SFX_ATTACK = Names("sfx_attack_", kSlashes + 1); });
}

// An invisible target area with a tag and a collider. It has no sprite.
SceneObject& BuildBag(SceneObject& parent) {
  auto& bag = SceneObject::Create("GoldFormPos", &parent);
  bag.SetTag("Itembox");
  bag.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
    // As a trigger it reports overlaps without pushing bodies away, so thrown pick-ups can enter
    // it.
    c.SetTrigger(true);
    c.SetSize({0.6f, 0.6f});
  });
  return bag;
}

// ---- the options panel ----

namespace {

// Keeps the object that receives the calls, so each button needs just its method and argument. It
// holds a reference, so that object must outlive the builder.
struct PanelBuilder {
  SceneObject& target;
  engine::Handle<engine::Sprite> Switch(SceneObject& parent, const char* name, std::string caption, const char* method,
                                        engine::Arg arg = {}) {
    auto& button = scenes::ButtonTo(parent, name, std::move(caption), target, method, std::move(arg));
    // A switch starts with the "on" picture whatever the saved setting is. The handle is returned
    // so that the options component can change it.
    return &button.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("BTN_B_ON"); });
  }
  SceneObject& Button(SceneObject& parent, const char* name, std::string caption, const char* method,
                      engine::Arg arg = {}) {
    return scenes::ButtonTo(parent, name, std::move(caption), target, method, std::move(arg));
  }
};

// Adds a sprite instead of looking one up, so it should be called once per object. A second call
// would put a second sprite on it.
engine::Handle<engine::Sprite> SpriteOf(SceneObject& o, const char* sprite) {
  return &o.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(sprite); });
}

// What the play page hands the options component: speed, auto move, auto potion, auto skill, red
// potions per use.
struct OptionsPlayPage {
  // Empty until BuildOptionsPlayPage fills it. The fields carry over what the options component
  // needs, because that component is added only after the pages are built.
  SceneObject* speed = nullptr;
  SceneObject* speedLock = nullptr;
  std::vector<engine::Handle<engine::Sprite>> speedSprites;
  SceneObject* autoMove = nullptr;
  SceneObject* autoPotion = nullptr;
  std::vector<engine::Handle<engine::Sprite>> potionSwitches;
  engine::Slider* slider = nullptr;
  SceneObject* autoSkill = nullptr;
  SceneObject* autoSkillButton = nullptr;
  SceneObject* autoSkillTap = nullptr;
  SceneObject* autoSkillLock = nullptr;
  std::vector<engine::Handle<engine::Sprite>> skillSwitches;
  std::vector<engine::Handle<engine::Sprite>> redTabs;
  SceneObject* redLabel = nullptr;
  SceneObject* potionShop = nullptr;
};

// Button presses go to the builder's target and the slider's changes to panel. BuildBattleOptions
// passes the same object for both, and the options component sits there.
OptionsPlayPage BuildOptionsPlayPage(PanelBuilder& ui, SceneObject& panel, SceneObject& play) {
  OptionsPlayPage page;
  auto& speed = ui.Button(play, "Speed", "1.0X", "to15x");
  page.speed = &speed;
  // Placed beside the speed button, not under it, so it can show while the button is hidden.
  page.speedLock = &scenes::Text(play, "SpeedLocked", "Speed (locked)");
  // The speed choices belong to the speed button: hidden with it while the speed is locked.
  auto& speeds = SceneObject::Create("Speeds", &speed);
  // Choices 0, 1 and 2 stand for 1.0X, 1.25X and 1.5X. The position is also the number sent to
  // to15x_numb and the index in speedSprites.
  for (int k = 0; k < 3; ++k)
    page.speedSprites.push_back(SpriteOf(ui.Button(speeds, Indexed("X", k).c_str(),
                                                   k == 0   ? "1.0X"
                                                   : k == 1 ? "1.25X"
                                                            : "1.5X",
                                                   "to15x_numb", k),
                                         "btn_speed"));
  page.autoMove = &ui.Button(play, "AutoMove", "Auto move", "toauto_move");
  auto& autoPotion = ui.Button(play, "AutoPotion", "Auto potion", "toauto_potion");
  page.autoPotion = &autoPotion;
  // One switch per potion kind, named as the fight's potion buttons name the kind it spares.
  for (int k = 0; k < kPotions; ++k)
    page.potionSwitches.push_back(
        ui.Switch(autoPotion, Indexed("Potion", k).c_str(), item_names::Potion(k), "topause_potion_on", k));
  auto& bar = SceneObject::Create("PotionBar", &play);
  // What the slider sets, read with it: the health (0 to 1) at which a red potion is drunk by itself.
  scenes::Text(bar, "Label", "Auto red potion at health");
  page.slider = &bar.AddComponent<engine::Slider>();
  // The binding names just a method. The slider itself is handed to the options component as
  // Bar_Red_Potion.
  page.slider->SetOnChange(&panel, "SetUI_Pause_Potion_Bar");
  // The button, the list of switches and the locked text are siblings under this object, so each
  // can be shown or hidden without the others.
  auto& autoSkill = SceneObject::Create("AutoSkill", &play);
  page.autoSkill = &autoSkill;
  page.autoSkillButton = &ui.Button(autoSkill, "Button", "Auto skill", "Btn_Autoskill");
  auto& autoSkillTap = SceneObject::Create("Tap", &autoSkill);
  page.autoSkillTap = &autoSkillTap;
  page.autoSkillLock = &scenes::Text(autoSkill, "Locked", "Auto skill (locked)");
  // Captions count from 1 but the argument from 0: the switch labelled "Skill 1" sends 0.
  for (int k = 0; k < 5; ++k)
    page.skillSwitches.push_back(
        ui.Switch(autoSkillTap, Indexed("Skill", k).c_str(), Indexed("Skill ", k + 1), "topause_skill_on", k));
  auto& redPotion = SceneObject::Create("RedPotionOne", &play);
  // The tab sends its position, one less than the amount it shows: "x3" sends 2.
  for (int n = 0; n < 5; ++n)
    page.redTabs.push_back(SpriteOf(
        ui.Button(redPotion, Indexed("N", n).c_str(), Indexed("x", n + 1), "totap_redpotion_one", n), "Btn_Gray_Off"));
  // Starts at x1, the amount of the first tab. It is stored so that the options component can
  // rewrite it.
  page.redLabel = &scenes::Text(redPotion, "Amount", "x1");
  // The potion shop itself is on the battle's end screens: this line says where, from the potion
  // level on.
  page.potionShop = &scenes::Text(play, "PotionShop", "The potion shop opens when the battle ends");
  return page;
}

// What the screen page hands it: camera, quality, sound, bones.
struct OptionsScreenPage {
  // Plays the same part for the screen page as OptionsPlayPage does for the other one. The
  // switches are single handles because each controls one setting.
  SceneObject* camera = nullptr;
  SceneObject* cameraLabel = nullptr;
  std::vector<engine::Handle<engine::Sprite>> qualities;
  engine::Handle<engine::Sprite> bgm, sfx, bone;
};

OptionsScreenPage BuildOptionsScreenPage(PanelBuilder& ui, SceneObject& screen) {
  OptionsScreenPage page;
  auto& camera = ui.Button(screen, "Camera", "Camera", "tocam");
  page.camera = &camera;
  // The value is a child of the camera button, so it moves and hides with it.
  page.cameraLabel = &scenes::Text(camera, "Value", "1");
  auto& quality = SceneObject::Create("Quality", &screen);
  // Quality counts downwards: 0 is high, 1 medium and 2 low. The same number is sent to Btn_Fps
  // and indexes the sprites.
  for (int n = 0; n < 3; ++n)
    page.qualities.push_back(SpriteOf(ui.Button(quality, Indexed("Q", n).c_str(),
                                                n == 0   ? "High"
                                                : n == 1 ? "Medium"
                                                         : "Low",
                                                "Btn_Fps", n),
                                      "btn_quality"));
  page.bgm = ui.Switch(screen, "Music", "Music", "Btn_BGM");
  page.sfx = ui.Switch(screen, "Effects", "Effect sounds", "Btn_EFFECTSOUND");
  page.bone = ui.Switch(screen, "Bones", "Bone debris", "Btn_Bone");
  return page;
}

}  // namespace

// Builds the object tree first and the options component last. The buttons can be bound to the
// panel before that component exists, because they hold the object and a method name.
GameScript_Option_Game& BuildBattleOptions(SceneObject& canvas, engine::Camera* cam2D) {
  auto& panel = SceneObject::Create("Option", &canvas);
  PanelBuilder ui{panel};
  // The pages open from one button and close again, over the fight.
  ui.Button(panel, "Open", "Options", "toopen_panel");
  // The Open button is a child of the panel and not of this object, so it is still there when the
  // pages are switched off.
  auto& pages = SceneObject::Create("Panel", &panel);
  ui.Button(pages, "Close", "Close", "toclose_panel");
  auto& tabs = SceneObject::Create("Tabs", &pages);
  // The number sent is the tab's position, which must agree with the order in Sprite_Tap_Top and
  // UI_OPTION below.
  auto& tabPlay = ui.Button(tabs, "Play", "Play", "totap_option", 0);
  auto& tabScreen = ui.Button(tabs, "Screen", "Screen", "totap_option", 1);
  auto& play = SceneObject::Create("Page0", &pages);
  auto& screen = SceneObject::Create("Page1", &pages);
  // The options start closed. The pages are still filled afterwards, since an inactive parent can
  // be given children.
  pages.SetActive(false);
  const OptionsPlayPage p = BuildOptionsPlayPage(ui, panel, play);
  const OptionsScreenPage s = BuildOptionsScreenPage(ui, screen);

  return panel.AddComponent<GameScript_Option_Game>([&](GameScript_Option_Game& o) {
    o.Cam_2D = cam2D;
    // SpriteOf adds new sprites here to the camera button and its value text. The later uses in
    // this function also take objects that have none from it yet.
    o.Sprite_CamView = {SpriteOf(*s.camera, "btn_cam"), SpriteOf(*s.cameraLabel, "icon_cam")};
    o.Label_CamView = s.cameraLabel->GetComponent<engine::Label>();
    o.Bar_Red_Potion = p.slider;
    o.Sprite_Auto_Potion = SpriteOf(*p.autoPotion, "btn_auto_potion");
    // The component has one field per potion kind, not a list, so the four indexes are written
    // out. They rely on kPotions being at least 4.
    o.Sprite_OnOff_Potion_0 = p.potionSwitches[0];
    o.Sprite_OnOff_Potion_1 = p.potionSwitches[1];
    o.Sprite_OnOff_Potion_2 = p.potionSwitches[2];
    o.Sprite_OnOff_Potion_3 = p.potionSwitches[3];
    o.Sprite_Auto_Move = SpriteOf(*p.autoMove, "btn_auto_move");
    o.BTN_AUTOMOVE = p.autoMove;
    o.Sprite_Auto_Skill = SpriteOf(*p.autoSkillButton, "btn_auto_skill");
    // The caption's label is looked up on the button object, so this depends on ButtonTo putting
    // the label there.
    o.Label_Auto_Skill = p.autoSkillButton->GetComponent<engine::Label>();
    o.Sprite_OnOff_Auto_Skill_0 = p.skillSwitches[0];
    o.Sprite_OnOff_Auto_Skill_1 = p.skillSwitches[1];
    o.Sprite_OnOff_Auto_Skill_2 = p.skillSwitches[2];
    o.Sprite_OnOff_Auto_Skill_3 = p.skillSwitches[3];
    o.Sprite_OnOff_Auto_Skill_4 = p.skillSwitches[4];
    o.On_AutoSkill = p.autoSkill;
    o.BTN_AUTOSKILL = p.autoSkillButton;
    o.LOCK_BTN_AUTOSKILL = p.autoSkillLock;
    o.TAP_BTN_AUTOSKILL = p.autoSkillTap;
    o.BTN_SPD_PLAY = p.speed;
    o.LOCK_BTN_SPD_PLAY = p.speedLock;
    o.Sprite_Onoff_Spd_Option = p.speedSprites;
    // The picture of the main speed button, separate from the three choices in the line above.
    o.Sprite_15x_Play_Sprite = SpriteOf(*p.speed, "btn_speed");
    o.Sprite_15x_Play_Text = p.speed->GetComponent<engine::Label>();
    o.Sprite_Tap_Top = {SpriteOf(tabPlay, "tab"), SpriteOf(tabScreen, "tab")};
    // Position 0 is the play page and position 1 the screen page, as the tabs send them.
    o.UI_OPTION = {&play, &screen};
    o.Sprite_Performance = s.qualities;
    o.Sprite_ONOFF_SFX_BGM = s.bgm;
    o.Sprite_ONOFF_SFX_EFFECT = s.sfx;
    o.Sprite_ONOFF_BONE = s.bone;
    o.Label_Redpotion_One = {p.redLabel->GetComponent<engine::Label>()};
    o.Sprite_Tap_Redpotion_One = p.redTabs;
    o.BTN_POTION_SHOP = p.potionShop;
    o.UI_PANEL = &pages;
  });
}

// Collects what the quality setting can switch off. It searches what exists at that moment, so it
// has to run after the map and the canvas are complete; glows added later are not found.
void SetQualityLooks(GameScript_Option_Game& options, Map_Manager& map, SceneObject& canvas) {
  options.OFF_OB_WEATHER = map.Object().Find("Weather");
  // Cleared first, so a second call replaces the list instead of doubling it.
  options.OFF_OB_UI_GLOW.clear();
  // The argument true includes inactive objects, so glows that are hidden at this moment are
  // listed too. A sprite counts as a glow if its name contains "glow" anywhere, as "glow_rare_3"
  // does, so sprite names matter here.
  for (engine::Sprite* sprite : canvas.GetComponentsInChildren<engine::Sprite>(true))
    if (sprite->SpriteName().find("glow") != std::string::npos) options.OFF_OB_UI_GLOW.emplace_back(&sprite->Object());
}

// Makes the looks hidden and numbered, then gives the three lists to the map component. The child
// name "Weather" is also what SetQualityLooks searches for.
Map_Manager& BuildMapManager(SceneObject& parent) {
  auto& map = SceneObject::Create("Map", &parent);
  auto& bg = SceneObject::Create("Background", &map);
  auto& weather = SceneObject::Create("Weather", &map);
  auto& obstacle = SceneObject::Create("Obstacle", &map);
  // Backgrounds are numbered from 1; entry 0 stays an empty ground.
  auto bgs = Looks(bg, "BG", ShippedTableCounts::BACKGROUNDS + 1, "map_bg_");
  // Weathers and obstacles count from 0, so they need no extra entry as the backgrounds do.
  auto weathers = Looks(weather, "Weather", ShippedTableCounts::WEATHERS, "map_weather_");
  auto obstacles = Looks(obstacle, "Obstacle", ShippedTableCounts::OBSTACLES, "map_obstacle_");
  // The treasure chest's vault and its glitter, at the numbers the rules give that stage.
  auto beyond = [](SceneObject& parent, ObjectList& list, const char* prefix, int index, const char* sprite) {
    // Grows the list until index is its last place. With 13 backgrounds and index 51 it gets 52
    // places, and 13 to 50 stay empty, so a reader must allow for empty entries. The index must
    // lie beyond the current end, or the resize would cut off existing looks.
    list.resize(static_cast<std::size_t>(index) + 1);
    auto& look = scenes::Picture(parent, Indexed(prefix, index).c_str(), sprite);
    look.SetActive(false);
    // After the resize the last place is exactly the wanted index.
    list.back() = &look;
  };
  beyond(bg, bgs, "BG", ShippedTableCounts::TREASURE_BACKGROUND, "map_bg_treasure");
  beyond(weather, weathers, "Weather", ShippedTableCounts::TREASURE_WEATHER, "map_weather_treasure");
  // Comes after both special looks are in, because the lists are copied into the component here.
  return map.AddComponent<Map_Manager>([&](Map_Manager& m) {
    m.OB_MAP_BG = bgs;
    m.OB_WEATHER = weathers;
    m.OB_OBSTACLE = obstacles;
  });
}

// ---- the hero's look ----

namespace {

// Puts numbered, hidden looks under one named object and gives the list to a Set_Ob on that
// object. The returned component leads back to the object through Object().
Set_Ob& Holder(SceneObject& parent, const char* name, int count, const char* sprite) {
  auto& holder = SceneObject::Create(name, &parent);
  auto list = Looks(holder, "Look", count, sprite);
  return holder.AddComponent<Set_Ob>([&](Set_Ob& s) { s.All_Object = list; });
}

}  // namespace

// Builds the hero's pictures for the skins, avatars, weapons and shields in the tables, all of
// them hidden. Set_Ob_Hero receives the handles. The counts are highest indexes, so each set gets
// one more entry than its count.
Set_Ob_Hero& BuildHeroLook(SceneObject& parent) {
  const auto& counts = ShippedTableCounts::MAX_EQ_INDEX;
  auto& hero = SceneObject::Create("Player_Items", &parent);
  auto& level = SceneObject::Create("Level", &hero);
  std::vector<engine::Handle<engine::Sprite>> levelDigits;
  // Laid out from the units to the left, like the damage numbers. These digits stay enabled, so
  // the badge shows zeros until its script sets a level.
  for (int i = 0; i < kDigits; ++i) {
    auto& digit = SceneObject::Create(Indexed("D", i), &level);
    digit.SetLocalPosition({-kDigitWidth * static_cast<float>(i), 0, 0});
    levelDigits.push_back(SpriteOf(digit, "num_0"));
  }
  auto& badge = level.AddComponent<Img_Level>([&](Img_Level& l) {
    l.NumberRender = levelDigits;
    l.Sprite = kDigitSprites;
  });
  // 113 skins give looks 0 to 113. The avatars use kind 16 and get 0 to 29.
  auto& skins = Holder(hero, "Skin", counts[0] + 1, "skin_");
  auto& avatars = Holder(hero, "Avatar", counts[16] + 1, "avatar_");
  auto& swordAni = SceneObject::Create("SwordAni", &hero);
  std::vector<engine::Handle<engine::Sprite>> swords;
  // Not built with Holder, because the hero component wants the sprites themselves and no Set_Ob
  // is needed. The position is still the weapon index, 0 to 35.
  for (int w = 0; w <= counts[1]; ++w) {
    auto& sword = scenes::Picture(swordAni, Indexed("Sword", w).c_str(), Indexed("weapon_", w));
    sword.SetActive(false);
    swords.push_back(sword.GetComponent<engine::Sprite>());
  }
  auto& supportAni = SceneObject::Create("SupportAni", &hero);
  // Uses the same pictures and count as the main sword, so a weapon index means the same weapon in
  // either hand.
  auto& support = Holder(supportAni, "Support", counts[1] + 1, "weapon_");
  auto& shield = Holder(hero, "Shield", counts[2] + 1, "shield_");
  auto& glow = SceneObject::Create("Glow", &hero);
  auto& emitter = glow.AddComponent<engine::SpriteParticleEmitter>();
  ObjectList grades;
  // Four empty objects, switched off, that stand for the grades of the sword's glow. The position
  // is the grade.
  for (int g = 0; g < 4; ++g) {
    auto& grade = SceneObject::Create(Indexed("Grade", g), &glow);
    grade.SetActive(false);
    grades.emplace_back(&grade);
  }
  // An empty object that serves as a position and moves with the hero.
  auto& teleport = SceneObject::Create("TeleportPos", &hero);
  return hero.AddComponent<Set_Ob_Hero>([&](Set_Ob_Hero& h) {
    h.OB_LV = &level;
    h.Lv_Script = &badge;
    h.OB_SKINS = {&skins};
    h.OB_AVATOR = {&avatars};
    h.OB_SWORDS = swords;
    h.OB_SWORD_Ani = &swordAni;
    h.OB_SWORD_SUPPORT = &support.Object();
    h.OB_SWORD_SUPPORT_Ani = &supportAni;
    h.OB_SHIELD = &shield.Object();
    h.Sword_Glow = &emitter;
    h.Particle_Sword_Glow = grades;
    // A template name, not an object. It is among the effects that RegisterBattleTemplates
    // registers, so that call must come before the effect is used.
    h.FX_TELEPORT = "FX_TELEPORT";
    h.POS_FX_TELEPORT = &teleport;
  });
}
