// The save record's JSON text, as the settings entry and the cloud slot hold it once deciphered:
// whatever the reader accepts, the writer writes back to a text that reads as the same record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/GameData.h"
#include "core/save/GameDataReader.h"
#include "core/save/GameDataWriter.h"
#include "core/save/SaveFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameData record;
  try {
    record = GameDataReader::Read(text);
  } catch (const SaveFormatError&) {
    return 0;
  }
  const std::string written = GameDataWriter::Write(record);
  if (!(GameDataReader::Read(written) == record)) __builtin_trap();
  return 0;
}
