#pragma once
// One datagram out and the first one back over IPv4, host-name lookup included: enough for a
// question and answer such as a time query. The whole exchange keeps within one time-out, and a
// signal that stops the game (Application::StopSignalled) ends it at once, even in the middle
// of a lookup that a name server never answers. Every failure (lookup, socket, time-out, stop)
// throws UdpError with the reason.

#include <chrono>
#include <functional>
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
  UdpSocket() = delete;

  // The first IPv4 address of `host` in dotted form (a dotted address gives itself back),
  // waited for at most `timeout`.
  static std::string LookupIPv4(const std::string& host,
                                std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

  // Sends `request` to port `port` of the first IPv4 address of `host` and returns the first
  // datagram that comes back (at most `maxReply` bytes; a longer one is cut); the lookup, the
  // send and the wait for the reply together take at most `timeout`.
  static Bytes Exchange(const std::string& host, int port, ByteView request, std::chrono::milliseconds timeout,
                        size_t maxReply = 2048);

  // Tests only: answers lookups in place of the system's resolver (an empty function restores
  // it). It runs on the lookup's own thread and returns a dotted IPv4 address or throws.
  using Lookup = std::function<std::string(const std::string& host)>;
  static void ReplaceLookupForTests(Lookup lookup);
};

}  // namespace engine
