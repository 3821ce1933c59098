// The time server's reply.

#include <cstddef>
#include <cstdint>

#include "core/services/Time_Manager_Main.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Day and UnixSeconds run only on a reply ReadReply accepted, over whatever time its bytes gave.
  if (const auto time = Time_Manager_Main::ReadReply(engine::ByteView(data, size))) {
    (void)time->Day();
    (void)time->UnixSeconds();
  }
  return 0;
}
