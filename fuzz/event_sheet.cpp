// The remote event sheet's reply: every cell the game reads by the sheet reader's rule, and the
// event values read from them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/GDriver.h"
#include "world/GoSheets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view sheet(reinterpret_cast<const char*>(data), size);
  // The game reads the promoted games (rows 3 to 7) and the event rows (9 to 108), columns 1 to 6.
  for (std::int32_t row = 1; row <= GDriver::kEventRows + 10; ++row) {
    for (std::int32_t column = 1; column <= 8; ++column) {
      const std::optional<std::string> cell = GoSheets::ReadCell(sheet, column, row);
      if (cell) (void)GDriver::ReadEventValue(*cell);
    }
  }
  return 0;
}
