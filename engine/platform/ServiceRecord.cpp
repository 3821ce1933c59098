/*
 * Joins service and detail as "service: detail" and records it under the "platform" category.
 */
#include "engine/platform/ServiceRecord.h"

#include <string>

#include "engine/EventLog.h"

namespace engine {

void RecordServiceCall(std::string_view service, std::string_view detail) {
  EventLog::Record("platform", std::string(service) + ": " + std::string(detail));
}

}  // namespace engine
