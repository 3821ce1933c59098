// The lobby's options page.

#include "content/scenes/LobbyBuilder.h"
#include "content/scenes/SceneWidgets.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "lobby/Game_Option.h"
#include "lobby/Lobby_Pages_Spine.h"

namespace lobby_scene {

// ---- The options page ----

void BuildOptions(engine::SceneObject& canvas, Lobby_Pages& m) {
  // This object carries Game_Option and is the target of every button built below, so the method
  // names here are not looked for on the lobby controller.
  auto& holder = engine::SceneObject::Create("Options", &canvas);
  // The zoom steps set the world camera of the practice fight.
  engine::SceneObject* world = engine::FindObject("PracticeFight/Main Camera");
  // The camera is looked up by its path, so the practice fight has to be built before this page;
  // if the object is not found, Cam_2D is set to null.
  engine::Camera* cam = world ? world->GetComponent<engine::Camera>() : nullptr;
  auto& o = holder.AddComponent<Game_Option>([&](Game_Option& g) { g.Cam_2D = cam; });
  auto button = [&holder](engine::SceneObject& parent, const char* name, const char* caption, const char* method,
                          engine::Arg arg = {}) -> engine::SceneObject& {
    return scenes::ButtonTo(parent, name, caption, holder, method, std::move(arg));
  };
  // The sprite is added to the button's own object and returned, so Game_Option holds the face of
  // each switch. All faces start with the same picture, whatever the saved setting is.
  auto face = [](engine::SceneObject& on) {
    return &on.AddComponent<engine::Sprite>([](engine::Sprite& s) { s.SetSpriteName("BTN_B_ON"); });
  };
  auto label = [](engine::SceneObject& parent, const char* name) { return LabelOf(scenes::Text(parent, name, "")); };

  // The two option tabs are panels 0 and 1 of the group BuildPages makes; a tab that is absent is
  // skipped with all its controls.
  if (engine::SceneObject* game = m.UI_INVENS_6_OPTION.At(0)) {
    o.Sprite_ONOFF_TEXT1 = face(button(*game, "DamageNumbers", "Damage numbers", "Btn_Text_1"));
    o.Sprite_ONOFF_TEXT2 = face(button(*game, "SkillNames", "Skill names", "Btn_Text_2"));
    o.Sprite_ONOFF_POPUP_POWER = face(button(*game, "PowerPopup", "Power popup", "Btn_Popup_Power"));
    o.Sprite_ONOFF_EFFECT2D = face(button(*game, "Effects", "2D effects", "Btn_Effect2d"));
    o.Sprite_ONOFF_SFX_BGM = face(button(*game, "Music", "Music", "Btn_BGM"));
    o.Sprite_ONOFF_SFX_EFFECT = face(button(*game, "Sounds", "Sounds", "Btn_EFFECTSOUND"));
    o.Sprite_AutoAttack = face(button(*game, "LobbyAttack", "Hero strikes in the lobby", "BTN_L_AUTOATTACK"));
    o.Sprite_AutoAttack_Enenmy =
        face(button(*game, "LobbyEnemyAttack", "Practice enemy strikes back", "BTN_L_AUTOATTACK_ENEMY"));
    // This face belongs to the practice fight's sign, not to this page, so it is set only when
    // that sign already exists.
    if (engine::SceneObject* sign = engine::FindObject("PracticeFight/AutoAttackSign/Label"))
      o.Sprite_AutoAttack_Sign = face(*sign);
    auto& zoom = button(*game, "Zoom", "Camera zoom", "Btn_wide");
    o.Sprite_ONOFF_Wide = face(zoom);
    o.Label_WideCam = label(zoom, "Step");
    auto& quality = scenes::Text(*game, "Quality", "Effect quality");
    // "Performance" 0 is the richest look, as in the battle's options.
    static const char* kQuality[] = {"High", "Medium", "Low"};
    // q is both the button's argument and the entry in Sprite_Performance, so the order of the
    // captions is the order of the settings: "Low" sends 2 and its face is entry 2.
    for (int q = 0; q < 3; q++) o.Sprite_Performance.Add(face(button(quality, kQuality[q], kQuality[q], "Btn_Fps", q)));
    auto& languages = scenes::Text(*game, "Language", "Language");
    static const char* kLanguages[] = {
        "English", "Korean",  "Japanese", "Chinese (simplified)", "Chinese (traditional)",
        "French",  "Spanish", "German",   "Portuguese",           "Russian"};
    // The caption order fixes the language numbers: "German" sends 7, and its face is entry 7 of
    // Language_Selected. A name put in the middle would shift the ones after it.
    for (int i = 0; i < 10; i++)
      o.Language_Selected.Add(
          face(button(languages, ("L" + std::to_string(i)).c_str(), kLanguages[i], "BTN_LANGUAGE", i)));
    // Shown while the weather is drawn ("Ef_Weather" 0): quality "Low" takes it away.
    auto& weather = scenes::Text(*game, "Weather", "Weather effects on");
    o.OB_WEATHER = &weather;
  }
  if (engine::SceneObject* account = m.UI_INVENS_6_OPTION.At(1)) {
    o.Label_Player_Name = label(*account, "Name");
    o.Label_UserId = label(*account, "UserId");
    o.Label_Version = label(*account, "Version");
    o.Label_Player_Power = label(*account, "Power");
    o.Label_Power_Rank = label(*account, "PowerRank");
    o.Label_Player_Advanturer = label(*account, "Adventurer");
    o.Sprite_Player_Adv = Pic(*account, "AdventurerIcon");
    // "Sign in" is a button and "Signed in" a plain text; each has its own field, so they can be
    // switched separately.
    o.BTN_SOCIAL_LOGIN = &button(*account, "SignIn", "Sign in", "tologin");
    o.BTN_SOCIAL_LOGINED = &scenes::Text(*account, "SignedIn", "Signed in");
    button(*account, "Leaderboards", "Leaderboards", "toleader");
    button(*account, "Achievements", "Achievements", "toachieve");
    auto& open = engine::SceneObject::Create("Cloud", account);
    button(open, "Save", "Cloud save", "to_s_save");
    button(open, "Load", "Cloud load", "to_s_load");
    auto& closed = scenes::Text(*account, "CloudClosed", "Cloud opens in");
    o.CloudClosedCaption = closed.GetComponent<engine::Label>();
    o.Label_CLOUD_Delay_Time = label(closed, "Time");
    // Entry 0 holds the save and load buttons, entry 1 the caption with the waiting time. The time
    // label is a child of that caption, so it goes with it.
    o.UI_CLOUD_ONEDAY.Set({&open, &closed});
    o.Label_SavedTime = label(*account, "SavedTime");
    auto& links = engine::SceneObject::Create("Links", account);
    button(links, "Social", "Our page", "tofacebook");
    button(links, "Review", "Rate the game", "toreview");
    button(links, "MoreGames", "More games", "tomoregame");
    button(links, "Videos", "Videos", "toyoutube");
  }
  // The review prompt's two ways out: the review page, or back to the lobby view.
  if (engine::SceneObject* review = m.UI_ALL.At(2)) {
    button(*review, "Rate", "Rate the game", "toreview");
    button(*review, "Later", "Not now", "tox_close");
  }
  // The cloud panels over the page, and the exit panel.
  if (engine::SceneObject* save = m.UI_ALL.At(4)) {
    // The panel's button sends "tosave", while the one on the account tab sends "to_s_save";
    // loading has the same pair of distinct methods.
    button(*save, "Save", "Save now", "tosave");
    button(*save, "Back", "Back", "tox");
  }
  if (engine::SceneObject* load = m.UI_ALL.At(5)) {
    button(*load, "Load", "Load now", "toload_btn");
    button(*load, "Back", "Back", "tox");
  }
  if (engine::SceneObject* exit = m.UI_MASTER.At(2)) {
    // Staying sends "tox_exit", not the "tox" of the cloud panels, because this panel is in
    // UI_MASTER rather than UI_ALL.
    button(*exit, "Yes", "Leave", "toexit");
    button(*exit, "No", "Stay", "tox_exit");
  }
}

}  // namespace lobby_scene
