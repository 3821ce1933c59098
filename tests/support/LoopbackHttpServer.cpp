/*
 * Serves HTTP on one background thread, so a test can make real requests against its own handler.
 * Serve accepts a connection, and Answer reads the request, records it, calls the handler and
 * writes the reply before the next connection is taken. The handler therefore runs on the server
 * thread, not the test's. The received list is shared under the mutex, and the atomic stop flag is
 * checked between short waits so that the destructor can join.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace test {
namespace {

constexpr auto kPollStep = std::chrono::milliseconds(20);

// Port 0 lets the system pick a free port, which getsockname then reads back. The caller owns the
// returned descriptor; on failure it is closed before the throw.
int BindLoopback(int type, int& port) {
  const int fd = ::socket(AF_INET, type, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    throw std::runtime_error("bind to 127.0.0.1 failed");
  }
  port = ntohs(address.sin_port);
  return fd;
}

// False means stopping or a poll error. A timeout only loops to look at the flag again, about
// every 20 ms.
bool WaitReadable(int fd, const std::atomic<bool>& stopping) {
  while (!stopping) {
    pollfd entry{fd, POLLIN, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(kPollStep.count()));
    if (ready > 0) return true;
    if (ready < 0) return false;
  }
  return false;
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

int UnusedLoopbackPort() {
  int port = 0;
  ::close(BindLoopback(SOCK_STREAM, port));
  return port;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = BindLoopback(SOCK_STREAM, port_);
  if (::listen(listener_, 8) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen failed");
  }
  // Started last, once the port and listener are set, since Serve uses them at once. Clients
  // connecting earlier wait in the listen queue.
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The order matters: flag, join, then close, because the thread polls the listener until it
  // ends.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpExchange> LoopbackHttpServer::Received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void LoopbackHttpServer::Serve() {
  while (WaitReadable(listener_, stopping_)) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
  }
}

void LoopbackHttpServer::Answer(int connection) {
  std::string data;
  char buffer[4096];
  size_t headerEnd = std::string::npos;
  size_t contentLength = 0;
  while (!stopping_) {
    // The 4 is the blank line's "\r\n\r\n". With headerEnd 50 and a length of 10, reading goes on
    // until 64 bytes are in. Without a Content-Length the body counts as empty.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
    if (!WaitReadable(connection, stopping_)) return;
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    data.append(buffer, static_cast<size_t>(got));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      const std::string head = Lower(data.substr(0, headerEnd));
      const size_t at = head.find("\r\ncontent-length:");
      // 17 is the length of the searched text, line break and colon included; stoul skips the
      // space after it.
      if (at != std::string::npos) contentLength = std::stoul(head.substr(at + 17));
    }
  }
  if (stopping_) return;

  HttpExchange exchange;
  const std::string head = data.substr(0, headerEnd);
  size_t lineEnd = head.find("\r\n");
  const std::string requestLine = head.substr(0, lineEnd);
  exchange.method = requestLine.substr(0, requestLine.find(' '));
  // For "GET /a?b=1 HTTP/1.1" the last space is at 10, so 10 - 3 - 1 = 6 characters from index 4
  // give "/a?b=1".
  exchange.target = requestLine.substr(exchange.method.size() + 1, requestLine.rfind(' ') - exchange.method.size() - 1);
  while (lineEnd != std::string::npos && lineEnd < head.size()) {
    const size_t next = head.find("\r\n", lineEnd + 2);
    const std::string line =
        head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      const size_t value = line.find_first_not_of(' ', colon + 1);
      // A repeated header keeps its last value.
      exchange.headers[Lower(line.substr(0, colon))] = value == std::string::npos ? "" : line.substr(value);
    }
    lineEnd = next;
  }
  exchange.body = data.substr(headerEnd + 4, contentLength);
  {
    std::lock_guard lock(mutex_);
    // Recorded before the handler and its delay, so a test can see a request whose reply is still
    // pending.
    received_.push_back(exchange);
  }

  const HttpReply reply = handler_(exchange);
  // Slept in slices so that stopping cuts a long delay short; 50 ms becomes three slices, 60 ms.
  for (auto waited = std::chrono::milliseconds(0); waited < reply.delay && !stopping_; waited += kPollStep) {
    std::this_thread::sleep_for(kPollStep);
  }
  if (stopping_) return;
  const std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) +
                               "\r\nContent-Type: " + reply.contentType +
                               "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + reply.body;
  size_t sent = 0;
  while (sent < response.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed client into
    // an error return instead of a SIGPIPE that would end the program.
    const ssize_t wrote = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace test
