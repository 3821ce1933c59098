#include "engine/platform/Udp.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/LoopbackUdpResponder.h"

namespace engine {
namespace {

using test::LoopbackUdpResponder;

TEST(UdpTest, ExchangeGetsTheResponderReply) {
  Bytes reply(48, 0);
  reply[40] = 0xE1;
  LoopbackUdpResponder responder(reply);
  Bytes request(48, 0);
  request[0] = 0x1B;
  const Bytes got = UdpSocket::Exchange("127.0.0.1", responder.Port(), request, std::chrono::milliseconds(3000));
  EXPECT_EQ(got, reply);
  EXPECT_EQ(responder.Heard(), 1u);
  EXPECT_EQ(responder.LastRequest(), request);
}

TEST(UdpTest, SilenceHitsTheTimeOut) {
  LoopbackUdpResponder responder({});
  const auto started = std::chrono::steady_clock::now();
  try {
    UdpSocket::Exchange("127.0.0.1", responder.Port(), Bytes(48, 0), std::chrono::milliseconds(200));
    FAIL() << "a reply came from a silent responder";
  } catch (const UdpError& error) {
    EXPECT_STREQ(error.what(), "no reply before the time-out");
  }
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));  // it did wait
}

TEST(UdpTest, LookupAndBadPeersAreErrors) {
  EXPECT_EQ(UdpSocket::LookupIPv4("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(UdpSocket::LookupIPv4("localhost"), "127.0.0.1");
  EXPECT_THROW(UdpSocket::LookupIPv4(""), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 0, Bytes(1), std::chrono::milliseconds(10)), UdpError);
  EXPECT_THROW(UdpSocket::Exchange("127.0.0.1", 70000, Bytes(1), std::chrono::milliseconds(10)), UdpError);
}

}  // namespace
}  // namespace engine
