/*
 * Checks the encrypted store for save records: the entry name derived from a key, the round trip
 * of a record, the stored text as openssl and jq read it, and the errors for unreadable entries.
 * SetClass and GetClass go through engine::Settings, while GetStringData and GetClass_String do
 * the same work on a text without the store. The pass phrase given to Init is shared by all these
 * calls, so the fixture sets it before each test. Settings live in memory except in the SQLite
 * test.
 */
#include "core/save/GameData.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Config.h"
#include "engine/Settings.h"
#include "engine/platform/Crypto.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/core/SampleRecords.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawnp so that the tools run
// with the test's own environment.
extern char** environ;

namespace {

// The digest of "gameData" is 3e 40 c2 4f 65 4b 5d b3 13 54 49 00 af 53 b5 f7: each byte that does
// not start a well-formed sequence is one U+FFFD, so the name is 16 characters, NUL included.
const std::string GameDataEntry(
    "\x3e\x40\xEF\xBF\xBD\x4f\x65\x4b\x5d\xEF\xBF\xBD\x13\x54\x49\x00"
    "\xEF\xBF\xBD\x53\xEF\xBF\xBD\xEF\xBF\xBD",
    26);

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before
  // another program opens the file.
  std::ofstream(path, std::ios::binary) << text;
}

// Runs a program (no shell) with its standard output in a file; returns the exit status.
int RunProgram(std::vector<std::string> args, const std::filesystem::path& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Only descriptor 1, standard output, is redirected; error messages of the program still appear
  // in the test's own output.
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  // The pointers lead into args, which is this function's own copy and outlives the spawn. The
  // list must end with a null pointer.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // The result is an error number, not -1 with errno. A failed start returns -1, which the
  // callers' comparison with 0 rejects.
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A program ended by a signal has no exit status, so it gives -1 and cannot pass for success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlayerPrefsPro2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the pass phrase key is registered before the defaults are applied, and
    // Init then takes the phrase from the configuration.
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::UseDefaults();
    PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
    engine::Settings::Open(engine::OpenMemorySettings());
  }
  void TearDown() override {
    // Works on the open store, so it has to come before Close.
    engine::Settings::DeleteAll();
    engine::Settings::Close();
    engine::Config::Reset();
  }
};

TEST_F(PlayerPrefsPro2Test, EntryNameOfGameDataIsFixedWithItsNul) {
  const std::string name = PlayerPrefsPro2::EntryName("gameData");
  EXPECT_EQ(name, GameDataEntry);
  // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. The 26
  // bytes are 11 ASCII bytes and five U+FFFD of three bytes each; without the 10 continuation
  // bytes 16 remain.
  const auto characters = std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
  EXPECT_EQ(characters, 16);
  PlayerPrefsPro2::SetClass("gameData", GameData{});
  EXPECT_TRUE(engine::Settings::HasKey(GameDataEntry));
  EXPECT_FALSE(engine::Settings::HasKey("gameData"));
  EXPECT_FALSE(engine::Settings::HasKey(GameDataEntry.substr(0, 15)));  // cut at the NUL: another key
}

TEST_F(PlayerPrefsPro2Test, StoredRecordReadsBackAndMatchesTheCloudText) {
  const GameData record = testsupport::FullyPopulatedRecord();
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  PlayerPrefsPro2::SetClass("gameData", record);
  ASSERT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_TRUE(PlayerPrefsPro2::GetClass<GameData>("gameData") == record);

  const std::string stored = engine::Settings::GetString(GameDataEntry);
  // Sealing the same record twice has to give the same text, so nothing random may enter it.
  EXPECT_EQ(PlayerPrefsPro2::GetStringData("gameData", record), stored);
  EXPECT_TRUE(PlayerPrefsPro2::GetClass_String<GameData>("gameData", stored) == record);
  // The text is base64 on a single line, and padding makes its length a multiple of four.
  EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(stored.size() % 4, 0u);

  PlayerPrefsPro2::DeleteKey("gameData");
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  engine::Settings::SetInt("Language", 3);
  PlayerPrefsPro2::SetClass("gameData", record);
  PlayerPrefsPro2::DeleteAll();  // plain settings go too
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_FALSE(engine::Settings::HasKey("Language"));
}

TEST_F(PlayerPrefsPro2Test, StoredValueDeciphersWithOpensslToTheWritersJson) {
  test::TempDirectory dir;
  const GameData record = testsupport::FullyPopulatedRecord();
  PlayerPrefsPro2::SetClass("gameData", record);
  WriteFile(dir.Path() / "entry.b64", engine::Settings::GetString(GameDataEntry));

  // des-ede-ecb is two-key TripleDES: the 16-byte MD5 of the pass phrase is the whole key.
  const std::string key = engine::Crypto::ToHex(engine::Crypto::Md5(std::string_view("QORVENTALD")));
  const auto plain = dir.Path() / "plain.json";
  // -K takes the key itself in hex, so openssl derives nothing from a phrase, and ECB needs no
  // -iv. -A makes it read the base64 as one line, as it is stored.
  ASSERT_EQ(RunProgram({"openssl", "enc", "-d", "-des-ede-ecb", "-K", key, "-base64", "-A", "-in",
                        (dir.Path() / "entry.b64").string()},
                       plain),
            0);
  const std::string json = ReadFile(plain);
  EXPECT_EQ(json, GameDataWriter::Write(record));

  const auto skin = dir.Path() / "skin.txt";
  // With -e, jq exits with a failure when its last output is null or false, so a missing
  // Saved_Time_Offline is caught by the status. That member is expected in quotes: its 18 digits
  // are beyond 2^53, and a reader that keeps numbers as doubles would round them.
  ASSERT_EQ(RunProgram({"jq", "-e", ".Equiped_Skin, (.Eq_13_Charm_Bool | length), .Saved_Time_Offline", plain.string()},
                       skin),
            0);
  EXPECT_EQ(ReadFile(skin), "2\n1000\n\"639012345678901234\"\n");
}

TEST_F(PlayerPrefsPro2Test, SqliteStoreFindsTheEntryAfterReopening) {
  test::TempDirectory dir;
  const auto file = dir.Path() / "settings.db";
  const GameData record = testsupport::FullyPopulatedRecord();
  // Takes the place of the in-memory store from SetUp. Closing and reopening the file makes the
  // later reads depend on what was written to it.
  engine::Settings::Open(engine::OpenSqliteSettings(file));
  PlayerPrefsPro2::SetClass("gameData", record);
  engine::Settings::Close();

  engine::Settings::Open(engine::OpenSqliteSettings(file));
  ASSERT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
  EXPECT_TRUE(engine::Settings::HasKey(GameDataEntry));
  EXPECT_FALSE(engine::Settings::HasKey(GameDataEntry.substr(0, 15)));  // the file kept the bytes after the NUL
  EXPECT_TRUE(PlayerPrefsPro2::GetClass<GameData>("gameData") == record);
  PlayerPrefsPro2::DeleteKey("gameData");
  engine::Settings::Close();

  // Another opening shows that the deletion reached the file too.
  engine::Settings::Open(engine::OpenSqliteSettings(file));
  EXPECT_FALSE(PlayerPrefsPro2::HasKey("gameData"));
}

TEST_F(PlayerPrefsPro2Test, DamagedEntryRaisesAnErrorAndIsLeftAsItWas) {
  // The text under the other phrase is made first; Init then returns to the configured phrase,
  // under which the reads below run.
  PlayerPrefsPro2::Init("ANOTHERKEY");
  const std::string otherPhrase = PlayerPrefsPro2::GetStringData("gameData", GameData{});
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  const std::string good = PlayerPrefsPro2::GetStringData("gameData", GameData{});
  // The values fail at successive stages: text that is not base64, ciphertext that is no longer
  // whole 8-byte blocks, a wrong key, and then texts that decipher but are not JSON, hold a word
  // where gold needs a number, or are not an object.
  const struct {
    std::string value;
    const char* says;
  } cases[] = {
      {"not*base64!", "does not decipher"},
      {good.substr(0, good.size() - 4), "does not decipher"},  // last block lost
      {otherPhrase, "does not decipher"},
      {PlayerPrefsPro2::Seal("definitely not json"), "not JSON"},
      {PlayerPrefsPro2::Seal("{\"gold\":\"lots\"}"), "gold"},
      {PlayerPrefsPro2::Seal("[]"), "not a JSON object"},
  };
  for (const auto& c : cases) {
    // Writes the value straight into the settings, since SetClass could only store a sound record.
    engine::Settings::SetString(GameDataEntry, c.value);
    try {
      (void)PlayerPrefsPro2::GetClass<GameData>("gameData");
      ADD_FAILURE() << "no error for " << c.says;
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    EXPECT_THROW(PlayerPrefsPro2::GetClass_String<GameData>("gameData", c.value), SaveFormatError);
    EXPECT_TRUE(PlayerPrefsPro2::HasKey("gameData"));
    EXPECT_EQ(engine::Settings::GetString(GameDataEntry), c.value);
  }
  PlayerPrefsPro2::DeleteKey("gameData");
  EXPECT_THROW(PlayerPrefsPro2::GetClass<GameData>("gameData"), SaveFormatError);  // absent entry
}

TEST_F(PlayerPrefsPro2Test, PassPhraseComesFromTheConfigurationAndIsNeverShown) {
  EXPECT_EQ(PlayerPrefsPro2::ConfiguredPassPhrase(), "QORVENTALD");
  EXPECT_TRUE(engine::Config::IsSecret(PlayerPrefsPro2::PassPhraseKey));
  EXPECT_EQ(engine::Config::Describe(PlayerPrefsPro2::PassPhraseKey).find("QORVENTALD"), std::string::npos);

  // A record sealed under a configured phrase reads only under that phrase.
  engine::Config::Set(PlayerPrefsPro2::PassPhraseKey, std::string("OPERATORSET"));
  // Init is called again because it hands the configured phrase to the sealing; the fixture's call
  // came before the change.
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  GameData record;
  record.gem = 77;
  const std::string sealed = PlayerPrefsPro2::GetStringData("gameData", record);
  EXPECT_EQ(PlayerPrefsPro2::GetClass_String<GameData>("gameData", sealed).gem, 77);
  PlayerPrefsPro2::Init("QORVENTALD");
  EXPECT_THROW(PlayerPrefsPro2::GetClass_String<GameData>("gameData", sealed), SaveFormatError);
}

}  // namespace
