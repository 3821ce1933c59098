#include "engine/platform/ServiceRecord.h"

namespace engine {

void RecordServiceCall(std::string_view, std::string_view) {}

}  // namespace engine
