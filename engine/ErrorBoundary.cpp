/*
 * Turns a caught exception into one error line naming the callback, with the component's type and
 * object path when there is one.
 */
#include "engine/ErrorBoundary.h"

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine::detail {

void ReportException(const Component* component, std::string_view callback, std::exception_ptr error) {
  std::string what;
  try {
    // Thrown again so the handlers can sort it by type; ReportedError is caught first because its
    // thrower may also derive from std::exception.
    std::rethrow_exception(error);
  } catch (const ReportedError&) {
    return;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown exception";
  }
  std::string where = component
                          ? component->TypeName() + "." + std::string(callback) + " on " + component->Object().Path()
                          : std::string(callback);
  Log::Error("Exception in " + where + ": " + what);
}

}  // namespace engine::detail
