#pragma once
// The error boundary at every callback: an exception is logged with the object and the
// callback, and the game goes on, as a phone engine does.

#include <exception>
#include <string_view>

namespace engine {

class Component;

// The mark of an exception whose thrower has written the error to the log already (a second base
// beside its standard one): the boundary ends the callback without a second line.
class ReportedError {
 public:
  virtual ~ReportedError() = default;
};

namespace detail {

void ReportException(const Component* component, std::string_view callback, std::exception_ptr error);

template <typename F>
bool Guarded(const Component* component, std::string_view callback, F&& f) {
  try {
    f();
    return true;
  } catch (...) {
    ReportException(component, callback, std::current_exception());
    return false;
  }
}

}  // namespace detail
}  // namespace engine
