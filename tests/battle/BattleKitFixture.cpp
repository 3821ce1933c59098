/*
 * Builds a small battle or lobby scene by hand and counts what happens in it through the engine's
 * event log. Stage must run first, since it fills the pointers the tests use; Count then searches
 * the logged events by kind and text.
 */
#include "tests/battle/BattleKitFixture.h"

#include "battle/EffectManager_GamePlay.h"
#include "content/templates/BattleTemplates.h"
#include "core/EffectManager_Click.h"
#include "core/EffectManager_Sfx.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "rules/DataBaseScript.h"

void PiecesTest::Stage(bool battle) {
  root = &engine::SceneObject::Create("Battle");
  items = &AddItemManager(*root);
  unlock = &root->AddComponent<Unlock_Lv_Manager>();
  root->AddComponent<DataBaseScript>();
  auto& sounds = engine::SceneObject::Create("Sounds", root);
  sounds.AddComponent<engine::AudioSource>();
  sounds.AddComponent<EffectManager_Click>([](EffectManager_Click& c) { c.SFX_Button_Click = {"click"}; });
  sounds.AddComponent<EffectManager_Sfx>([](EffectManager_Sfx& s) { s.SFX_Get_Item = {"coin"}; });
  auto& world = engine::SceneObject::Create("WorldCam", root);
  auto& worldCam = world.AddComponent<engine::Camera>();
  auto& ui = engine::SceneObject::Create("UICam", root);
  ui.SetPosition({100, 0, 0});
  auto& uiCam = ui.AddComponent<engine::Camera>([](engine::Camera& c) { c.SetInterface(true); });
  AddEffectManagerGamePlay(engine::SceneObject::Create("GamePlayFx", root), &worldCam, &uiCam);
  bag = &BuildBag(*root);
  bag->SetPosition({5, 5, 0});
  // Without a battle `director` stays null, so lobby tests must not use it.
  if (battle) director = &root->AddComponent<GameScript_BKH>();
  // The level is set before the first frame, so the pieces already find it there when they start.
  SetLevel(1);
  Frames(1);
}

int PiecesTest::Count(std::string_view kind, std::string_view fragment) {
  int n = 0;
  // Counts events, not matches: a text holding the fragment twice adds one.
  for (const auto& e : engine::EventLog::Events())
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) ++n;
  return n;
}
