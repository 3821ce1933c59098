// The sealed settings entry and cloud slot text: Base64, the cipher, then the record's JSON,
// keyed with the shipped pass phrase.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/save/GameData.h"
#include "core/save/PlayerPrefsPro2.h"
#include "core/save/SaveFormatError.h"
#include "engine/Config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PlayerPrefsPro2::RegisterConfig();
  engine::Config::UseDefaults();
  PlayerPrefsPro2::Init(PlayerPrefsPro2::ConfiguredPassPhrase());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)PlayerPrefsPro2::GetClass_String<GameData>("gameData", text);
  } catch (const SaveFormatError&) {}
  return 0;
}
