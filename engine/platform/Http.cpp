// The backend-independent half of the web requests: the handle and the options.

#include "engine/platform/Http.h"

#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/platform/Completions.h"

namespace engine {
namespace {
constexpr const char* kTimeoutKey = "http.timeoutSeconds";
constexpr const char* kMaxBodyKey = "http.maxBodyBytes";
// Main thread only: requests are made and delivered there.
size_t inFlight = 0;
}  // namespace

size_t Http::InFlight() { return inFlight; }
void Http::Started() { inFlight++; }
void Http::Delivered() {
  // Results dropped at a shutdown never come: the count starts again from there.
  if (inFlight > 0) inFlight--;
}

void HttpRequest::OnDone(std::function<void(const HttpResponse&)> callback) {
  if (!done_) {
    callbacks_.push_back(std::move(callback));
    return;
  }
  Completions::Post([callback = std::move(callback), response = response_] { callback(response); });
}

void HttpRequest::Complete(HttpResponse response) {
  if (!done_) Http::Delivered();
  response_ = std::move(response);
  done_ = true;
  EventLog::Record("web",
                   "done " + url_ + " " + (response_.Failed() ? response_.error : std::to_string(response_.status)));
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) callback(response_);
}

void Http::RegisterConfig() {
  // The time-out counts the connection too. Under a second, a request over a slow network fails
  // every time; past ten minutes, the screen waiting on its answer looks like a game that hangs.
  // A value outside that is a mistake in the file, and stops the start as a body limit under one
  // byte does.
  Config::RegisterReal(kTimeoutKey, 10.0, 1.0, 600.0);
  Config::RegisterInt(kMaxBodyKey, 4 * 1024 * 1024, 1);
}

HttpOptions Http::DefaultOptions() {
  HttpOptions options;
  try {
    const double seconds = Config::GetReal(kTimeoutKey);
    const int64_t maxBody = Config::GetInt(kMaxBodyKey);
    options.timeout = std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
    if (maxBody > 0) options.maxBodyBytes = static_cast<size_t>(maxBody);
  } catch (const ConfigError&) {
    // Not registered (a tool or test without configuration): built-in defaults.
  }
  return options;
}

}  // namespace engine
