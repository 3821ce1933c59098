#pragma once
// Web requests. Each request runs on a worker thread; its result reaches the
// main thread through Completions at the start of a later frame, never inside
// the call that made it. A timed routine waits on `Done()`.
//
// Only http and https addresses are fetched (redirects included); anything
// else, and a header holding a line break, fails the request with an error.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace engine {

struct HttpResponse {
  long status = 0;    // the HTTP status, 0 when no reply came
  std::string body;   // text for GetText and Post (well-formed UTF-8), raw bytes for GetBytes
  std::string error;  // empty when a reply came, whatever its status

  bool Failed() const { return !error.empty(); }
  // A reply came and its status is 2xx.
  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpOptions {
  std::chrono::milliseconds timeout{10000};  // the whole exchange, connection included
  size_t maxBodyBytes = 4 * 1024 * 1024;     // a longer reply fails the request
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

class HttpRequest {
 public:
  enum class Method { GetText, GetBytes, Post };

  HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

  Method GetMethod() const { return method_; }
  const std::string& Url() const { return url_; }

  // Main thread. True from the frame in which the result was delivered.
  bool Done() const { return done_; }
  // The result; empty until Done().
  const HttpResponse& Response() const { return response_; }
  // Main thread. Runs when the result is delivered (on a later frame even if
  // the request is already done).
  void OnDone(std::function<void(const HttpResponse&)> callback);

  // Called by the delivery on the main thread.
  void Complete(HttpResponse response);

 private:
  Method method_;
  std::string url_;
  bool done_ = false;
  HttpResponse response_;
  std::vector<std::function<void(const HttpResponse&)>> callbacks_;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

// In a timed routine: co_await WaitDone(request);
inline Until WaitDone(HttpHandle request) {
  return Until([request = std::move(request)] { return request->Done(); });
}

class Http {
 public:
  // Options from the configuration ("http.timeoutSeconds", "http.maxBodyBytes")
  // when they are registered, else the built-in defaults.
  static HttpOptions DefaultOptions();
  static void RegisterConfig();

  static HttpHandle GetText(const std::string& url, const HttpOptions& options = DefaultOptions());
  static HttpHandle GetBytes(const std::string& url, const HttpOptions& options = DefaultOptions());
  static HttpHandle Post(const std::string& url, std::string body, HttpHeaders headers,
                         const HttpOptions& options = DefaultOptions());

  // Aborts what is running (it fails with "shut down") and waits for the
  // workers (engine shutdown and test teardown). Later requests start anew.
  static void Shutdown();

  // Main thread. Requests made whose result has not been delivered yet (the
  // script runner waits on it: a reply comes in real time, not in frames).
  static size_t InFlight();

  // Backend use: a request started, its result delivered.
  static void Started();
  static void Delivered();
};

}  // namespace engine
