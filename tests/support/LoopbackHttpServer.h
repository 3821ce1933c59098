#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for tests of web
// requests. It answers one connection at a time with what the handler returns
// and keeps every request it read. Stopped (and joined) by its destructor.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

struct HttpExchange {
  std::string method;
  std::string target;                          // path and query
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::chrono::milliseconds delay{0};  // before the reply is written
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpExchange&)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" + path
  std::string Url(const std::string& path = "/") const;
  std::vector<HttpExchange> Received() const;

 private:
  void Serve();
  void Answer(int connection);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<HttpExchange> received_;
  std::thread thread_;
};

// A loopback port that nothing listens on (bound once, then released).
int UnusedLoopbackPort();

}  // namespace test
