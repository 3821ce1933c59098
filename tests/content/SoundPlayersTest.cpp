/*
 * Runs sound and music components inside a small engine world and judges them mostly by the
 * "sound" entries of the event log, whose text gives the action, the clip and the name of the
 * object that plays. The players share the stored switches "effectoff" and "bgmoff" and the "bgm"
 * value, so the tests set these before the call or frame that reads them. The log is cleared after
 * the setup, which leaves the entries of the step under test to compare as an exact, ordered list.
 * The last test reads the mute flag of the audio source instead.
 */
#include <gtest/gtest.h>

#include "content/templates/PopupTemplates.h"
#include "core/audio/BGM_MANAGER.h"
#include "core/audio/BGM_SET.h"
#include "core/audio/EffectManager_Click.h"
#include "core/audio/EffectSound_Game.h"
#include "core/audio/EffectSound_Game2.h"
#include "core/audio/FxManager_GamePlay.h"
#include "core/audio/INGAME_SFX_ATTACK.h"
#include "core/audio/InGameBgm.h"
#include "core/audio/SFX_GAME.h"
#include "core/audio/SfxManager_InGame_BKH.h"
#include "engine/Engine.h"
#include "engine/EventLog.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineHarness.h"

namespace {

class SoundPlayersTest : public EngineTest {
 protected:
  // Returns the entries logged since the last clear, in order, and leaves the log as it is. A test
  // that measures several steps has to clear between them.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (auto& e : engine::EventLog::OfKind("sound")) out.push_back(e.text);
    return out;
  }
};

TEST_F(SoundPlayersTest, EffectSwitchSilencesEveryOneShotWhateverTheIndex) {
  auto& object = engine::SceneObject::Create("Sfx");
  auto& click = AddEffectManager_Click(object);
  auto& fx = object.AddComponent<FxManager_GamePlay>([](FxManager_GamePlay& f) { f.SFX_ATTACK = {"slash", "stab"}; });
  engine::EventLog::Clear();

  engine::Settings::SetInt("effectoff", 1);
  // SFX_ATTACK holds two clips, so 2, 7 and -1 lie outside it. With effects off, those indexes
  // must stay silent too.
  for (int n : {0, 1, 2, 7, -1}) {
    click.AudioPlay_Click(n);
    click.AudioPlay_Get_Item(n);
    fx.AudioPlay_ATTACK(n);
  }
  click.AudioPlay_Item_Up_Success();
  EXPECT_TRUE(Sounds().empty());

  engine::Settings::SetInt("effectoff", 0);
  // No clear is needed here, since the list was just found empty.
  click.AudioPlay_Click(0);
  click.AudioPlay_Get_Item(2);
  click.AudioPlay_Item_Up_Fail();
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"one-shot sfx_click Sfx", "one-shot sfx_item_gem Sfx",
                                                "one-shot sfx_item_up_fail Sfx"}));
}

// The battle's one-shot players: each is its scene's instance while it lives and plays by name.
template <class Player>
void ExpectOneShotPlayer(const char* name, std::vector<std::string>& sounds) {
  auto& object = engine::SceneObject::Create(name);
  object.AddComponent<engine::AudioSource>();
  auto& player = object.AddComponent<Player>([](Player& p) { p.AudioSound_ = {"hit", "boom"}; });
  // Checked straight after AddComponent with no frame between: the instance must be set by the
  // time the component is added.
  EXPECT_EQ(Player::instance, &player) << name;
  // Index 1 picks the second clip, which is why the caller expects "boom" three times.
  EXPECT_TRUE(object.SendMessage("AudioPlay", engine::Arg(1))) << name;
  for (auto& e : engine::EventLog::OfKind("sound")) sounds.push_back(e.text);
  // Without this clear, the next player's call would collect this player's entry a second time.
  engine::EventLog::Clear();
  engine::Destroy(object);
  // The frame lets the destruction take effect before the instance is read.
  engine::Engine::RunFrames(1);
  EXPECT_EQ(Player::instance, nullptr) << name;
}

TEST_F(SoundPlayersTest, OneShotPlayersAreTheirScenesInstanceAndPlayByName) {
  engine::EventLog::Clear();
  std::vector<std::string> sounds;
  ExpectOneShotPlayer<EffectSound_Game>("Game", sounds);
  ExpectOneShotPlayer<EffectSound_Game2>("Game2", sounds);
  ExpectOneShotPlayer<SfxManager_InGame_BKH>("InGame", sounds);
  EXPECT_EQ(sounds, (std::vector<std::string>{"one-shot boom Game", "one-shot boom Game2", "one-shot boom InGame"}));
}

TEST_F(SoundPlayersTest, AttackEffectsPlayTheirSoundOnTheirFirstFrame) {
  engine::SceneObject::Create("Fx").AddComponent<engine::AudioSource>();
  engine::FindObject("Fx")->AddComponent<FxManager_GamePlay>([](FxManager_GamePlay& f) { f.SFX_ATTACK = {"a", "b"}; });
  // This object has no audio source of its own. Its number 1 selects "b" from the list on "Fx",
  // and the entry names "Fx" as the object that plays.
  engine::SceneObject::Create("Hit").AddComponent<INGAME_SFX_ATTACK>(
      [](INGAME_SFX_ATTACK& s) { s.ATTACK_SOUND_NUM = 1; });
  engine::EventLog::Clear();
  Frames(1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"one-shot b Fx"}));
}

TEST_F(SoundPlayersTest, LobbyMusicFollowsBgmAndBgmoff) {
  auto& object = engine::SceneObject::Create("Music");
  auto& music = AddBgmManager(object);
  engine::Settings::SetInt("bgmoff", 1);
  engine::EventLog::Clear();
  Frames(1);  // first frame: "bgm" = 0, music off: muted and not started
  // The fallback of -1 tells a stored 0 from a value that was not written.
  EXPECT_EQ(engine::Settings::GetInt("bgm", -1), 0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"mute bgm_lobby Music"}));
  EXPECT_FALSE(object.GetComponent<engine::AudioSource>()->IsPlaying());

  engine::EventLog::Clear();
  engine::Settings::SetInt("bgmoff", 0);
  music.SetBgm();  // switched on: starts from the beginning
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"unmute bgm_lobby Music", "play bgm_lobby Music"}));

  engine::EventLog::Clear();
  engine::Settings::SetInt("bgm", 7);
  music.SetBgm();
  EXPECT_TRUE(Sounds().empty()) << "an unknown value leaves the music alone";

  // A battle scene holds it muted though it runs; the lobby brings it back.
  engine::SceneObject::Create("Battle").AddComponent<BGM_SET>();
  // One frame is enough for both steps: BGM_SET writes "bgm" = 1 and the music reacts to it, with
  // a mute followed by a muted play.
  Frames(1);
  EXPECT_EQ(engine::Settings::GetInt("bgm"), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"mute bgm_lobby Music", "play bgm_lobby Music muted"}));
  engine::EventLog::Clear();
  engine::SceneObject::Create("Lobby").AddComponent<BGM_SET>(
      [](BGM_SET& s) { s.STATE_BGM_ = BGM_SET::State_BGM::TOLOBBY; });
  Frames(1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"unmute bgm_lobby Music", "play bgm_lobby Music"}));
}

TEST_F(SoundPlayersTest, BattleMusicRestartsItsTrackAndRunsMutedWhenOff) {
  auto& object = engine::SceneObject::Create("Bgm");
  object.AddComponent<engine::AudioSource>();
  auto& bgm = object.AddComponent<InGameBgm>([](InGameBgm& b) { b.Audio_Bgm = {"stage_a", "stage_b"}; });
  engine::Settings::SetInt("bgmoff", 1);
  engine::EventLog::Clear();
  bgm.SetBgm_Num(1);
  engine::Settings::SetInt("bgmoff", 0);
  bgm.SetBgm();
  // The first entry has two blanks because the source has no clip yet when it is muted; stage_b is
  // set after that. Switching music on then unmutes the track and plays it again rather than
  // letting the muted run continue.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"mute  Bgm", "play stage_b Bgm muted", "unmute stage_b Bgm",
                                                "play stage_b Bgm"}));
}

TEST_F(SoundPlayersTest, SelfPlayingSoundsAreMutedFromCreationWhileEffectsAreOff) {
  // The switch is set before the component is added because the mute flag is read below without
  // running a frame.
  engine::Settings::SetInt("effectoff", 1);
  auto& quiet = engine::SceneObject::Create("Loop");
  quiet.AddComponent<engine::AudioSource>();
  quiet.AddComponent<SFX_GAME>();
  EXPECT_TRUE(quiet.GetComponent<engine::AudioSource>()->Mute());
  engine::Settings::SetInt("effectoff", 0);
  // A second object shows the other setting, so the test says nothing about whether the first one
  // follows a later change.
  auto& loud = engine::SceneObject::Create("Loop2");
  loud.AddComponent<engine::AudioSource>();
  loud.AddComponent<SFX_GAME>();
  EXPECT_FALSE(loud.GetComponent<engine::AudioSource>()->Mute());
}

}  // namespace
