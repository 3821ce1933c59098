/*
 * Answers datagrams from one background thread with the reply given at construction. The
 * constructor binds the socket and learns its port before the thread starts, and the destructor
 * stops and joins the thread before closing the socket. The last request is shared under the
 * mutex; the count and stop flag are atomics.
 */
#include "tests/support/LoopbackUdpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

LoopbackUdpResponder::LoopbackUdpResponder(std::vector<uint8_t> reply, std::chrono::milliseconds delay)
    : reply_(std::move(reply)), delay_(delay) {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (fd_ >= 0) ::close(fd_);
    throw std::runtime_error("cannot bind a UDP socket on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackUdpResponder::~LoopbackUdpResponder() {
  stopping_ = true;
  thread_.join();
  ::close(fd_);
}

std::vector<uint8_t> LoopbackUdpResponder::LastRequest() const {
  std::lock_guard lock(mutex_);
  return last_;
}

void LoopbackUdpResponder::Serve() {
  while (!stopping_) {
    pollfd entry{fd_, POLLIN, 0};
    // The 20 ms limit lets an idle thread notice the stop flag.
    if (::poll(&entry, 1, 20) <= 0) continue;
    uint8_t buffer[512];
    sockaddr_in from{};
    socklen_t length = sizeof from;
    const ssize_t got = ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
    if (got < 0) continue;
    {
      std::lock_guard lock(mutex_);
      last_.assign(buffer, buffer + got);
    }
    // Raised after the request is stored, so a test that sees the count can already read that
    // datagram.
    ++heard_;
    if (reply_.empty()) continue;
    // Slept in one piece, so the destructor may wait this long.
    std::this_thread::sleep_for(delay_);
    ::sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
  }
}

}  // namespace test
