// The stored form of the save record against digests computed outside this code: the JSON of
// the constructor's record and of a new game's, and their sealed settings entries. A swapped
// member, a wrong default or starting value, or a change of the number rules shows here.

#include <gtest/gtest.h>

#include <string>

#include "core/save/DataManager.h"
#include "core/save/GameDataWriter.h"
#include "core/save/PlayerPrefsPro2.h"
#include "engine/Config.h"
#include "engine/platform/Crypto.h"

namespace {

std::string Md5Hex(std::string_view text) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : engine::Crypto::Md5(text)) {
    hex += Digits[byte >> 4];
    hex += Digits[byte & 15];
  }
  return hex;
}

class SaveGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Config::Reset();
    PlayerPrefsPro2::RegisterConfig();
    engine::Config::UseDefaults();  // the shipped pass phrase
    PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  }
  void TearDown() override { engine::Config::Reset(); }
};

TEST_F(SaveGoldenTest, StoredFormsMatchTheGoldenDigests) {
  GameData starting;
  DataManager::BuildStartingRecord(starting);
  starting.User_ID = "ABCDEF123456";
  const struct {
    const char* name;
    GameData record;
    size_t jsonBytes;
    const char* jsonMd5;
    size_t sealedChars;
    const char* sealedMd5;
    const char* sealedStart;
  } cases[] = {
      {"constructor's record", GameData(), 177257, "b0edab2abcd6dbbf7596108e03288375", 236352,
       "bd9703427837e44b1c612288d8af0630", "VpCWkxDSh1sUkCxxzJ3R7dsq"},
      {"starting record", starting, 177269, "372465c7acef1f5e3e49dd28fef501a9", 236364,
       "1b1d4fd4412df3c1edfbe26f56b71377", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string json = GameDataWriter::Write(c.record);
    EXPECT_EQ(json.size(), c.jsonBytes);
    EXPECT_EQ(Md5Hex(json), c.jsonMd5);
    const std::string sealed = PlayerPrefsPro2::GetStringData(DataManager::SaveKey, c.record);
    EXPECT_EQ(sealed.size(), c.sealedChars);
    EXPECT_EQ(Md5Hex(sealed), c.sealedMd5);
    EXPECT_EQ(sealed.rfind(c.sealedStart, 0), 0u);
  }
}

}  // namespace
