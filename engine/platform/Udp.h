#pragma once
// A connected IPv4 datagram socket with a receive time-out, and host-name
// lookup: enough for a one-datagram question and answer such as a time query.
// Every failure (lookup, socket, time-out) throws UdpError with the reason.

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/platform/Bytes.h"

namespace engine {

class UdpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UdpSocket {
 public:
  // The first IPv4 address of `host` in dotted form (a dotted address gives
  // itself back).
  static std::string LookupIPv4(const std::string& host);

  // Sends `request` to port `port` of the first IPv4 address of `host` and
  // returns the first datagram that comes back within `timeout`.
  static Bytes Exchange(const std::string& host, int port, ByteView request, std::chrono::milliseconds timeout,
                        size_t maxReply = 2048);

  UdpSocket();
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  void SetReceiveTimeout(std::chrono::milliseconds timeout);
  // Looks `host` up and fixes the peer; datagrams from anyone else are dropped
  // by the system.
  void Connect(const std::string& host, int port);
  void Send(ByteView data);
  // One datagram, at most `maxReply` bytes (a longer one is cut).
  Bytes Receive(size_t maxReply);

 private:
  int fd_ = -1;
};

}  // namespace engine
