#pragma once
// Start-up and shut-down of the platform services as one piece.
//
// At start: RegisterConfig(), then the game layers register their own keys,
// then Config::Load(dataDirectory), then Start(). At the end: Shutdown().

namespace engine {

class PlatformServices {
 public:
  // The engine's own configuration keys: web requests, browser, device facts,
  // game-services and advertisement stand-ins.
  static void RegisterConfig();
  // Hooks the advertisement stand-ins to the frame clock.
  static void Start();
  // Ends web requests in flight and forgets the stand-ins' state.
  static void Shutdown();
};

}  // namespace engine
