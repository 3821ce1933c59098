// Datagram sockets and name lookup over the POSIX socket interface.

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Udp.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw UdpError(what + ": " + std::strerror(errno)); }

sockaddr_in ResolveHost(const std::string& host, int port) {
  if (port < 1 || port > 65535) throw UdpError("port " + std::to_string(port) + " is out of range");
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (code != 0 || !found) throw UdpError("cannot look up \"" + host + "\": " + ::gai_strerror(code));
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  ::freeaddrinfo(found);
  address.sin_port = htons(static_cast<uint16_t>(port));
  return address;
}

}  // namespace

std::string UdpSocket::LookupIPv4(const std::string& host) {
  const sockaddr_in address = ResolveHost(host, 1);
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}

Bytes UdpSocket::Exchange(const std::string& host, int port, ByteView request, std::chrono::milliseconds timeout,
                          size_t maxReply) {
  UdpSocket socket;
  socket.SetReceiveTimeout(timeout);
  socket.Connect(host, port);
  socket.Send(request);
  return socket.Receive(maxReply);
}

UdpSocket::UdpSocket() {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) Fail("cannot open a UDP socket");
}

UdpSocket::~UdpSocket() { ::close(fd_); }

void UdpSocket::SetReceiveTimeout(std::chrono::milliseconds timeout) {
  // A zero time-out means "wait for ever" to the system; keep at least 1 ms.
  const auto milliseconds = std::max<int64_t>(timeout.count(), 1);
  timeval value{};
  value.tv_sec = static_cast<time_t>(milliseconds / 1000);
  value.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value) != 0) Fail("cannot set the receive time-out");
}

void UdpSocket::Connect(const std::string& host, int port) {
  const sockaddr_in address = ResolveHost(host, port);
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    Fail("cannot connect to " + host + ":" + std::to_string(port));
  }
}

void UdpSocket::Send(ByteView data) {
  const ssize_t sent = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
  if (sent < 0) Fail("cannot send");
  if (static_cast<size_t>(sent) != data.size()) throw UdpError("datagram sent only in part");
}

Bytes UdpSocket::Receive(size_t maxReply) {
  Bytes buffer(maxReply);
  ssize_t got;
  do {
    got = ::recv(fd_, buffer.data(), buffer.size(), 0);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) throw UdpError("no reply before the time-out");
    Fail("cannot receive");
  }
  buffer.resize(static_cast<size_t>(got));
  return buffer;
}

}  // namespace engine
