/*
 * Builds the report of a second claim, naming the type only when one was given.
 */
#include "engine/InstanceClaim.h"

#include <string>

#include "engine/Log.h"

namespace engine::detail {

void ReportSecondClaim(std::string_view type) {
  std::string line = "second instance claimed";
  if (!type.empty()) line += std::string(": ") + std::string(type);
  Log::Error(line);
}

}  // namespace engine::detail
