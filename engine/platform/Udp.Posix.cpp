// Datagram sockets and name lookup over the POSIX socket interface.
//
// The system's lookup cannot be bounded nor cancelled (a name server that never answers holds it
// for the resolver's own retries, ten seconds and more), so it runs on a thread of its own that
// the caller waits for until its deadline or a stop signal, then leaves behind: the thread
// shares nothing with the caller but the small state both hold, and the process may end while
// it is still blocked. Every wait here is measured against one deadline and looks at the stop
// flag whenever a signal interrupts it, and at least every few dozen milliseconds.

#include "engine/platform/Udp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Application.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest a wait sleeps without looking at the stop flag: a signal that lands just before a
// wait begins does not interrupt it.
constexpr auto kStopCheck = std::chrono::milliseconds(40);

std::mutex g_lookupMutex;
UdpSocket::Lookup g_lookup;  // tests' stand-in for the resolver

[[noreturn]] void Fail(const std::string& what) { throw UdpError(what + ": " + std::strerror(errno)); }

void ThrowIfStopped() {
  if (Application::StopSignalled()) throw UdpError("stopped: the game is ending");
}

std::string SystemLookup(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (code != 0 || !found) throw UdpError("cannot look up \"" + host + "\": " + ::gai_strerror(code));
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
  ::freeaddrinfo(found);
  return text;
}

// What the caller and the lookup's thread share; whichever lets go last frees it.
struct PendingLookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::string address;
  std::string error;
};

// Starts `lookup` on a detached thread with every signal blocked, so that a signal meant to stop
// the game reaches the caller's thread and cuts its wait short.
void StartLookupThread(const std::shared_ptr<PendingLookup>& pending, UdpSocket::Lookup lookup,
                       const std::string& host) {
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  try {
    std::thread([pending, lookup = std::move(lookup), host] {
      std::string address, error;
      try {
        address = lookup(host);
      } catch (const std::exception& failure) {
        error = failure.what();
      }
      const std::lock_guard lock(pending->mutex);
      pending->address = std::move(address);
      pending->error = std::move(error);
      pending->done = true;
      pending->finished.notify_all();
    }).detach();
  } catch (const std::system_error& failure) {
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    throw UdpError(std::string("cannot start the lookup of \"") + host + "\": " + failure.what());
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

std::string LookupBefore(const std::string& host, SteadyClock::time_point deadline) {
  in_addr dotted{};
  if (!host.empty() && ::inet_pton(AF_INET, host.c_str(), &dotted) == 1) return host;
  ThrowIfStopped();
  UdpSocket::Lookup lookup;
  {
    const std::lock_guard lock(g_lookupMutex);
    lookup = g_lookup;
  }
  if (!lookup) lookup = SystemLookup;
  auto pending = std::make_shared<PendingLookup>();
  StartLookupThread(pending, std::move(lookup), host);
  std::unique_lock lock(pending->mutex);
  while (!pending->done) {
    ThrowIfStopped();
    const auto now = SteadyClock::now();
    if (now >= deadline) throw UdpError("no answer to the lookup of \"" + host + "\" before the time-out");
    pending->finished.wait_until(lock, std::min(deadline, now + kStopCheck));
  }
  if (!pending->error.empty()) throw UdpError(pending->error);
  return pending->address;
}

sockaddr_in AddressOf(const std::string& dotted, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  if (::inet_pton(AF_INET, dotted.c_str(), &address.sin_addr) != 1)
    throw UdpError("\"" + dotted + "\" is not an IPv4 address");
  return address;
}

void CheckPort(int port) {
  if (port < 1 || port > 65535) throw UdpError("port " + std::to_string(port) + " is out of range");
}

class Socket {
 public:
  Socket() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0) Fail("cannot open a UDP socket");
  }
  ~Socket() { ::close(fd_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Waits until `fd` has a datagram; a signal or the slice running out only looks at the stop
// flag and waits on for what is left of the same deadline.
void WaitReadable(int fd, SteadyClock::time_point deadline) {
  for (;;) {
    ThrowIfStopped();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) throw UdpError("no reply before the time-out");
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::min(left, kStopCheck).count()));
    if (ready > 0) return;
    if (ready < 0 && errno != EINTR) Fail("cannot wait for a reply");
  }
}

}  // namespace

void UdpSocket::ReplaceLookupForTests(Lookup lookup) {
  const std::lock_guard lock(g_lookupMutex);
  g_lookup = std::move(lookup);
}

std::string UdpSocket::LookupIPv4(const std::string& host, std::chrono::milliseconds timeout) {
  return LookupBefore(host, SteadyClock::now() + timeout);
}

Bytes UdpSocket::Exchange(const std::string& host, int port, ByteView request, std::chrono::milliseconds timeout,
                          size_t maxReply) {
  const auto deadline = SteadyClock::now() + timeout;
  ThrowIfStopped();
  CheckPort(port);
  const sockaddr_in address = AddressOf(LookupBefore(host, deadline), port);
  Socket socket;
  // Connected: datagrams from anyone but the peer are dropped by the system.
  if (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    Fail("cannot connect to " + host + ":" + std::to_string(port));
  const ssize_t sent = ::send(socket.Fd(), request.data(), request.size(), MSG_NOSIGNAL);
  if (sent < 0) Fail("cannot send");
  if (static_cast<size_t>(sent) != request.size()) throw UdpError("datagram sent only in part");
  Bytes buffer(maxReply);
  for (;;) {
    WaitReadable(socket.Fd(), deadline);
    const ssize_t got = ::recv(socket.Fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got >= 0) {
      buffer.resize(static_cast<size_t>(got));
      return buffer;
    }
    // Readable but nothing to take (a refusal from the peer's port is an error here, not this).
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) Fail("cannot receive");
  }
}

}  // namespace engine
