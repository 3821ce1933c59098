#pragma once
// A datagram responder on 127.0.0.1 (an ephemeral port) for tests of one-datagram questions
// such as the time query: it answers each datagram with a fixed reply (after `delay`, a slow
// server), or stays silent when the reply is empty, and counts what it heard. Stopped (and joined) by its destructor.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace test {

class LoopbackUdpResponder {
 public:
  explicit LoopbackUdpResponder(std::vector<uint8_t> reply, std::chrono::milliseconds delay = {});
  ~LoopbackUdpResponder();
  LoopbackUdpResponder(const LoopbackUdpResponder&) = delete;
  LoopbackUdpResponder& operator=(const LoopbackUdpResponder&) = delete;

  int Port() const { return port_; }
  size_t Heard() const { return heard_; }
  std::vector<uint8_t> LastRequest() const;

 private:
  void Serve();

  std::vector<uint8_t> reply_;
  std::chrono::milliseconds delay_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> heard_{0};
  mutable std::mutex mutex_;
  std::vector<uint8_t> last_;
  std::thread thread_;
};

}  // namespace test
