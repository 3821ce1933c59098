/*
 * Builds the message popups and the objects that create and sound them. Registration stores a
 * builder under each template name, and AddEffectManager later hands the popup factory those same
 * names, so the two sides meet only through strings and must cover the same colours. A message
 * ends in one of two ways: a timer removes it, or it is modal and waits for its Close button. The
 * other Add functions attach a configured component to an object the caller owns and return it for
 * further setup.
 */
#include "content/templates/PopupTemplates.h"
#include "content/templates/ModalPopup.h"

#include <array>

#include "content/templates/Popup_Life.h"
#include "content/templates/Templates.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/audio/EffectManager_Click.h"
#include "core/popups/EffectManager.h"
#include "core/popups/Label_Message.h"
#include "core/popups/Sprite_Message.h"
#include "core/text/FontManager.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace {

// Bounds the colour table, the registration loop and the factory's lists alike. When raising it,
// add a row to the table as well: std::array accepts fewer rows than its size and fills the rest
// from an empty initialiser without complaint.
constexpr int kColours = 11;
constexpr float kMessageSeconds = 2.0f;

// The look of each colour index: 0 magic shop, 1 information, 2 refusal, 3 skill advanced,
// 4 options saved, 9 skill purchase, 10 sign-in and waiting.
constexpr std::array<engine::Color, kColours> kMessageColours = {{
    {1.0f, 0.84f, 0.0f, 1},
    {1, 1, 1, 1},
    {1.0f, 0.3f, 0.3f, 1},
    {0.6f, 1.0f, 0.4f, 1},
    {0.4f, 0.9f, 1.0f, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1, 1, 1, 1},
    {1.0f, 0.9f, 0.4f, 1},
    {1.0f, 0.65f, 0.2f, 1},
}};

// Joins prefix and number, so "SMSG_GOLD_" with 3 gives "SMSG_GOLD_3". Registration and the
// factory's lists both go through here, which keeps their spellings equal.
std::string Indexed(const char* prefix, int i) { return prefix + std::to_string(i); }

// A message: its text label, a Label_Message on the root, and how it goes.
Label_Message& BuildMessage(engine::SceneObject& root, engine::Color colour, bool lock) {
  // The label comes first because the message component below keeps a pointer to it.
  auto& label = root.AddComponent<engine::Label>([&](engine::Label& l) { l.SetColor(colour); });
  auto& message = root.AddComponent<Label_Message>([&](Label_Message& m) {
    m.Label_This = &label;
    m.With_UI_Active = lock;
  });
  // The flag picks exactly one ending: a button without a timer, or a timer without a button.
  if (lock) {
    // A popup holding the input stays until the player closes it.
    auto& close = engine::SceneObject::Create("Close", &root);
    // The click goes to the root rather than to the Close object, and finds its method by string.
    // Renaming DesThis on the message component would still compile but leave this button without
    // its target.
    close.AddComponent<engine::Button>([&](engine::Button& b) { b.Set(&root, "DesThis"); });
    close.AddComponent<engine::Label>([](engine::Label& l) { l.SetText("OK"); });
  } else {
    root.AddComponent<Popup_Life>([](Popup_Life& p) { p.Seconds = kMessageSeconds; });
  }
  return message;
}

// A message with an icon that the factory names by message ("Set_Material").
void BuildIconMessage(engine::SceneObject& root, engine::Color colour, const char* icon) {
  // The icon sits on a child object, while its Sprite_Message shares the root with the text label
  // and Label_Message added by BuildMessage.
  auto& iconObject = engine::SceneObject::Create("Icon", &root);
  auto& sprite = iconObject.AddComponent<engine::Sprite>([&](engine::Sprite& s) { s.SetSpriteName(icon); });
  root.AddComponent<Sprite_Message>([&](Sprite_Message& m) { m.Sprite_This = &sprite; });
  // Icon messages pass false for the lock, so they carry no button and leave after
  // kMessageSeconds.
  BuildMessage(root, colour, false);
}

}  // namespace

std::string PopupTemplateNames::SystemMessage(int colour) { return Indexed("SMSG_SYSTEM_", colour); }

void RegisterPopupTemplates() {
  for (int i = 0; i < kColours; ++i) {
    // The builders below capture this colour by value, because they run when a popup is made, long
    // after this loop variable is gone.
    const engine::Color colour = kMessageColours.at(static_cast<size_t>(i));
    // Each pass registers four templates for one index. Index 2, for example, yields
    // SMSG_SYSTEM_2, SMSG_GOLD_2, SMSG_RUBY_2 and SMSG_MATERIAL_2, all in the red of row 2.
    engine::Templates::Register(PopupTemplateNames::SystemMessage(i),
                                [colour](engine::SceneObject& root) { BuildMessage(root, colour, false); });
    engine::Templates::Register(Indexed("SMSG_GOLD_", i),
                                [colour](engine::SceneObject& root) { BuildIconMessage(root, colour, "icon_gold"); });
    engine::Templates::Register(Indexed("SMSG_RUBY_", i),
                                [colour](engine::SceneObject& root) { BuildIconMessage(root, colour, "icon_ruby"); });
    engine::Templates::Register(Indexed("SMSG_MATERIAL_", i),
                                [colour](engine::SceneObject& root) { BuildIconMessage(root, colour, "m0"); });
  }
  engine::Templates::Register(PopupTemplateNames::kPopupText,
                              [](engine::SceneObject& root) { BuildMessage(root, engine::Color::White(), false); });
  // ModalPopup and the true flag belong together. The wrapper blocks the screen below and the flag
  // adds the button that ends the block; with false, the screen would stay blocked until the timer
  // ran out, with nothing to press.
  engine::Templates::Register(PopupTemplateNames::kLocked, ModalPopup([](engine::SceneObject& root) {
                                BuildMessage(root, engine::Color::White(), true);
                              }));
  engine::Templates::Register(PopupTemplateNames::kNotice, ModalPopup([](engine::SceneObject& root) {
                                BuildMessage(root, engine::Color::White(), true);
                              }));
  engine::Templates::Register(PopupTemplateNames::kPowerUpDown,
                              [](engine::SceneObject& root) { BuildMessage(root, engine::Color::White(), false); });
  engine::Templates::Register(PopupTemplateNames::kSpReset, ModalPopup([](engine::SceneObject& root) {
                                BuildMessage(root, engine::Color::White(), true);
                              }));
  // Shows the box picture as a timed message, so it needs no modal wrapper.
  engine::Templates::Register(PopupTemplateNames::kBox, [](engine::SceneObject& root) {
    BuildIconMessage(root, engine::Color::White(), "box_1");
  });
}

EffectManager& AddEffectManager(engine::SceneObject& canvas) {
  auto& layer = engine::SceneObject::Create("Popups", &canvas);
  layer.AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.SetLoop(false); });
  return layer.AddComponent<EffectManager>([](EffectManager& m) {
    // Names are appended in index order, so position i in each list holds the template registered
    // for colour i. Skipping an index here would shift every later colour.
    for (int i = 0; i < kColours; ++i) {
      m.SystemMessageOb.push_back(PopupTemplateNames::SystemMessage(i));
      m.SystemMessageOb_Gold.push_back(Indexed("SMSG_GOLD_", i));
      m.SystemMessageOb_Ruby.push_back(Indexed("SMSG_RUBY_", i));
      m.SystemMessageOb_Material.push_back(Indexed("SMSG_MATERIAL_", i));
    }
    m.Ob_SystemMsg = PopupTemplateNames::kPopupText;
    m.SMSG_LOCKED = PopupTemplateNames::kLocked;
    m.SMSG_NOTICE = PopupTemplateNames::kNotice;
    m.SMSG_POWER_UPDOWN = PopupTemplateNames::kPowerUpDown;
    m.SMSG_Sp = PopupTemplateNames::kSpReset;
    m.SMSG_Box = PopupTemplateNames::kBox;
    m.AudioSound_ = {"sfx_lobby_button"};
    m.SFX_Button_Click = {"sfx_option_click"};
  });
}

// Adds an audio source to the object on each call, so call it once per object.
EffectManager_Click& AddEffectManager_Click(engine::SceneObject& object) {
  object.AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.SetLoop(false); });
  return object.AddComponent<EffectManager_Click>([](EffectManager_Click& c) {
    c.SFX_Button_Click = {"sfx_click"};
    c.SFX_Button_Error = {"sfx_error"};
    c.SFX_Button_Buy = {"sfx_buy"};
    c.SFX_Button_Sell = {"sfx_sell"};
    c.AudioSound_Success = {"sfx_success"};
    c.AudioSound_Fail = {"sfx_fail"};
    c.AudioSound_Upgrade = {"sfx_upgrade"};
    c.AudioSound_Equip = {"sfx_equip"};
    c.AudioSound_Item = {"sfx_item_0", "sfx_item_gift", "sfx_item_gem"};
    c.AudioSound_ITEM_UP_Success = "sfx_item_up_success";
    c.AudioSound_ITEM_UP_Fail = "sfx_item_up_fail";
  });
}

BGM_MANAGER& AddBgmManager(engine::SceneObject& object) {
  // The source is made first because BGM_MANAGER keeps a pointer to it. Unlike the two click
  // sources, its loop setting is left alone here.
  auto& source = object.AddComponent<engine::AudioSource>([](engine::AudioSource& a) { a.SetClip("bgm_lobby"); });
  return object.AddComponent<BGM_MANAGER>([&](BGM_MANAGER& b) { b.thisaudio = &source; });
}

FontManager& AddFontManager(engine::SceneObject& object) {
  return object.AddComponent<FontManager>([](FontManager& f) {
    // The position in this list selects the language, so the repeated Latin entries hold places 5
    // to 8. Dropping them as duplicates would move the Cyrillic font from 9 to 5.
    f.Font_UI = {"font_latin",
                 "font_korean",
                 "font_japanese",
                 "font_chinese_simplified",
                 "font_chinese_traditional",
                 "font_latin",
                 "font_latin",
                 "font_latin",
                 "font_latin",
                 "font_cyrillic"};
  });
}
