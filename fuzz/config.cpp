// config.json as the operator edits it, with every key the game registers: it loads, or it is
// refused with a ConfigError naming the file, and every key then reads.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/Config.h"
#include "engine/platform/PlatformServices.h"
#include "fuzz/FuzzDirectory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterContent();                           // every layer's configuration keys
  engine::PlatformServices::RegisterConfig();  // and the engine's own
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& dir = fuzz::ScratchDirectory();
  fuzz::WriteFile(dir / engine::Config::kFileName, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    engine::Config::Load(dir);
  } catch (const engine::ConfigError&) {
    return 0;
  }
  for (const std::string& key : engine::Config::Keys()) (void)engine::Config::Describe(key);
  return 0;
}
