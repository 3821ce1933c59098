#include "engine/platform/Udp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Answers each datagram on 127.0.0.1 with `reply`, or stays silent when it is
// empty. Stops when destroyed.
class LoopbackResponder {
 public:
  explicit LoopbackResponder(Bytes reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackResponder() {
    stopping_ = true;
    thread_.join();
    ::close(fd_);
  }
  int Port() const { return port_; }
  size_t Heard() const { return heard_; }
  const Bytes& LastRequest() const { return last_; }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd entry{fd_, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      uint8_t buffer[512];
      sockaddr_in from{};
      socklen_t length = sizeof from;
      const ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
      if (got < 0) continue;
      last_.assign(buffer, buffer + got);
      ++heard_;
      if (!reply_.empty()) ::sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  Bytes reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> heard_{0};
  Bytes last_;
  std::thread thread_;
};

TEST(UdpTest, ExchangeGetsTheResponderReply) {
  Bytes reply(48, 0);
  reply[40] = 0xE1;
  LoopbackResponder responder(reply);
  Bytes request(48, 0);
  request[0] = 0x1B;
  const Bytes got = UdpSocket::Exchange("127.0.0.1", responder.Port(), request, 3000ms);
  EXPECT_EQ(got, reply);
  EXPECT_EQ(responder.Heard(), 1u);
  EXPECT_EQ(responder.LastRequest(), request);
}

TEST(UdpTest, SilenceHitsTheTimeOut) {
  LoopbackResponder responder({});
  const auto started = std::chrono::steady_clock::now();
  try {
    UdpSocket::Exchange("127.0.0.1", responder.Port(), Bytes(48, 0), 200ms);
    FAIL() << "a reply came from a silent responder";
  } catch (const UdpError& error) {
    EXPECT_STREQ(error.what(), "no reply before the time-out");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);  // it did wait
}

TEST(UdpTest, LookupAndBadPeersAreErrors) {
  EXPECT_EQ(UdpSocket::LookupIPv4("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(UdpSocket::LookupIPv4("localhost"), "127.0.0.1");
  EXPECT_THROW(UdpSocket::LookupIPv4(""), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 0, Bytes(1), 10ms), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 70000, Bytes(1), 10ms), UdpError);
}

}  // namespace
}  // namespace engine
