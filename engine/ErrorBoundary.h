#pragma once
// The error boundary at every callback: an exception is logged with the object and the
// callback, and the game goes on, as a phone engine does.

#include <exception>
#include <string_view>

namespace engine {

class Component;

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
