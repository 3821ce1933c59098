/*
 * Drives the sound, animator, blink, particle and material components through their public calls,
 * then checks both the state they report and the lines they leave in EventLog. The log lines are
 * compared word for word, so a changed format in a component breaks these tests. The last two
 * tests turn to the log itself: how it trims to its capacity, and how the engine sets that
 * capacity at start.
 */
#include <gtest/gtest.h>

#include "engine/EngineOptions.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/MaterialColor.h"
#include "engine/ui/SpriteBlink.h"
#include "engine/ui/SpriteParticleEmitter.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

class RecordersTest : public testing::EngineTest {
 protected:
  // Keeps just the texts of one kind of event, in the order OfKind gives them, so that a test can
  // compare a whole sequence with one vector.
  std::vector<std::string> Texts(const char* kind) {
    std::vector<std::string> out;
    for (auto& e : EventLog::OfKind(kind)) out.push_back(e.text);
    return out;
  }
};

TEST_F(RecordersTest, SoundsAreRecordedByClipName) {
  auto& player = SceneObject::Create("Sfx").AddComponent<AudioSource>();
  ClipList clicks{"click_0", "click_1"};
  ClipList music{"bgm_lobby", "bgm_stage1"};
  EXPECT_TRUE(player.PlayOneShot(clicks, 1));
  // Taken here so that the check below covers just the two bad indexes: 2 is one past the end of a
  // two-clip list and -1 is below its start. Each logs an error and leaves no sound event.
  size_t errors = Log::ErrorCount();
  EXPECT_FALSE(player.PlayOneShot(clicks, 2));
  EXPECT_FALSE(player.PlayOneShot(clicks, -1));
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
  player.SetMute(true);
  EXPECT_TRUE(player.PlayTrack(music, 1));  // restarts, muted but running
  EXPECT_TRUE(player.IsPlaying());
  player.SetMute(false);
  player.Stop();
  // A one-shot does not become the current clip, so the mute line has an empty clip name between
  // two spaces.
  EXPECT_EQ(Texts("sound"), (std::vector<std::string>{"one-shot click_1 Sfx", "mute  Sfx", "play bgm_stage1 Sfx muted",
                                                      "unmute bgm_stage1 Sfx", "stop bgm_stage1 Sfx"}));
}

TEST_F(RecordersTest, AnimatorRecordsAndStartsOverWhenShownAgain) {
  auto& hero = SceneObject::Create("Hero");
  auto& ani = hero.AddComponent<Animator>([](Animator& a) { a.SetDefaultClip("idle"); });
  ani.SetTrigger("attack");
  ani.SetTrigger("attack");
  ani.SetBool("walk", true);
  ani.SetInteger("state", 3);
  ani.SetFloat("speed", 1.5f);
  // Setting the speed logs nothing by itself; it shows up as the 2 in "Hero play win 2".
  ani.SetClipSpeed("win", 2);
  ani.Play("win");
  EXPECT_EQ(ani.TriggerCount("attack"), 2);
  EXPECT_TRUE(ani.TriggerSet("attack"));
  EXPECT_TRUE(ani.GetBool("walk"));
  EXPECT_EQ(ani.GetInteger("state"), 3);
  EXPECT_EQ(ani.CurrentClip(), "win");
  hero.SetActive(false);
  hero.SetActive(true);
  EXPECT_FALSE(ani.TriggerSet("attack"));
  EXPECT_FALSE(ani.GetBool("walk"));
  EXPECT_FLOAT_EQ(ani.GetFloat("speed"), 0);
  EXPECT_EQ(ani.CurrentClip(), "idle");
  EXPECT_EQ(Texts("animation"), (std::vector<std::string>{
                                    "Hero trigger attack", "Hero trigger attack", "Hero bool walk true",
                                    "Hero int state 3", "Hero float speed 1.5", "Hero play win 2", "Hero reset idle"}));
  // Triggers by name, as animation events in scene data do.
  hero.SendMessage("Play", Arg("hit"));
  EXPECT_EQ(ani.CurrentClip(), "hit");
}

TEST_F(RecordersTest, BlinkWindowInGameTime) {
  auto& enemy = SceneObject::Create("Enemy");
  auto& blink = enemy.AddComponent<SpriteBlink>();
  blink.Blink(0.1f, 0.3f);
  EXPECT_FALSE(blink.Flashing());
  // The flash runs in game time from 0.1 s to 0.1 + 0.3 = 0.4 s, so 0.15 s falls inside it.
  Frames(9);  // 0.15 s
  EXPECT_TRUE(blink.Flashing());
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_TRUE(blink.Flashing());  // a paused battle holds the flash
  Time::SetTimeScale(1);
  // Brings game time to 27 / 60 = 0.45 s, past the end at 0.4 s; the 60 frames at scale 0 added
  // nothing.
  Frames(18);
  EXPECT_FALSE(blink.Pending());
  EXPECT_TRUE(EventLog::Contains("effect", "blink Enemy after 0.1 for 0.3"));
}

TEST_F(RecordersTest, ParticlesAndMaterialsKeepWhatTheyWereTold) {
  auto& sword = SceneObject::Create("Sword");
  auto& picture = sword.AddComponent<Sprite>([](Sprite& s) { s.SetSpriteName("w_12"); });
  auto& glow = SceneObject::Create("Glow");
  auto& grade = SceneObject::Create("Grade2", &glow);
  auto& emitter = glow.AddComponent<SpriteParticleEmitter>();
  emitter.SetSprite(&picture);
  emitter.SetParticleSystem(&grade);
  EXPECT_TRUE(emitter.Emitting());
  // The emitter follows the active state of the object given as its particle system, so no call to
  // the emitter is needed to stop it.
  grade.SetActive(false);
  EXPECT_FALSE(emitter.Emitting());
  EXPECT_TRUE(EventLog::Contains("effect", "particles Glow shape Sword w_12"));

  auto& fx = sword.AddComponent<MaterialColor>();
  EXPECT_EQ(fx.GetColor("_TintColor"), Color::White());
  fx.SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.25f});
  fx.SetColor("_Color", Color::Clear(), 1);
  EXPECT_FLOAT_EQ(fx.GetColor("_TintColor").a, 0.25f);
  EXPECT_TRUE(fx.HasColor("_Color", 1));
  EXPECT_FALSE(fx.HasColor("_Color", 0));
  // Counts the two SetColor calls; the reads add nothing.
  EXPECT_EQ(fx.Changes(), 2);
}

// A game no one reads the log of keeps only its last events, however long it plays; the log a
// test or a script reads keeps them all up to its large capacity.
TEST_F(RecordersTest, TheEventLogKeepsAtMostItsCapacityAndTheNewestEvents) {
  EXPECT_EQ(EventLog::Capacity(), EventLog::kCapacity);
  EventLog::SetCapacity(50);
  for (int i = 0; i < 1000; i++) EventLog::Record("idle", std::to_string(i));
  const std::vector<Event>& kept = EventLog::Events();
  EXPECT_LE(kept.size(), 50u);
  // A tenth of 50 is 5, so right after a trim the size may be as low as 45.
  EXPECT_GE(kept.size(), 45u);  // room is made a tenth at a time
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().text, "999");
  // A smaller capacity cuts what is there at once.
  EventLog::SetCapacity(10);
  EXPECT_EQ(EventLog::Events().size(), 10u);
  // The newest ten of 0 to 999 are 990 to 999.
  EXPECT_EQ(EventLog::Events().front().text, "990");
  EventLog::SetCapacity(EventLog::kCapacity);
}

// The front end keeps a small log at the terminal unless one is asked for: the engine starts
// with what it is given.
TEST(EventLogStartTest, TheEngineStartsWithTheCapacityItIsGiven) {
  EngineOptions options;
  options.eventLogCapacity = EventLog::kRecentOnly;
  Engine::Start(std::move(options));
  EXPECT_EQ(EventLog::Capacity(), EventLog::kRecentOnly);
  Engine::Shutdown();
  // Default options must bring back the large capacity, so the small one from the first run does
  // not carry over.
  Engine::Start(EngineOptions{});
  EXPECT_EQ(EventLog::Capacity(), EventLog::kCapacity);
  Engine::Shutdown();
}

}  // namespace
}  // namespace engine
