#pragma once
// One line per platform-service call, for the event log that tests and the
// script runner read. Never pass a secret here.

#include <string_view>

namespace engine {

void RecordServiceCall(std::string_view service, std::string_view detail);

}  // namespace engine
