#pragma once
// Advertisement clients: a primary client with a rewarded video and an
// interstitial, and a fallback rewarded-video client. A client loads one
// advertisement at a time and shows it; what happened reaches its listeners
// on a later frame (loaded, failed to load, failed to show, opened, completed,
// cancelled, closed).
//
// The local backend plays nothing. A shown advertisement stays open for a
// configurable number of game seconds and then completes, is cancelled, or
// fails to show, as the configuration says ("ads.<client>.*"); a console
// command can end it at once. Every call and event is recorded.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AdClient;

enum class AdOutcome { Completed, Cancelled };

class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdLoaded(const AdClient&, const std::string& /*placement*/) {}
  virtual void OnAdFailedToLoad(const AdClient&, const std::string& /*placement*/, const std::string& /*error*/,
                                const std::string& /*message*/) {}
  virtual void OnAdFailedToShow(const AdClient&, const std::string& /*placement*/, const std::string& /*error*/,
                                const std::string& /*message*/) {}
  virtual void OnAdOpened(const AdClient&, const std::string& /*placement*/) {}
  virtual void OnAdCompleted(const AdClient&, const std::string& /*placement*/) {}
  virtual void OnAdCancelled(const AdClient&, const std::string& /*placement*/) {}
  virtual void OnAdClosed(const AdClient&, const std::string& /*placement*/) {}
};

class AdClient {
 public:
  static constexpr const char* kDefaultPlacement = "default";

  // `name` is the client's configuration section, `network` the name it
  // reports in its events.
  AdClient(std::string name, std::string network);

  const std::string& Name() const { return name_; }
  const std::string& Network() const { return network_; }

  bool IsLoaded(const std::string& placement = kDefaultPlacement) const;
  bool IsShowing() const { return showing_; }
  // Shown and its opening heard: what Finish can end (not yet, or no more, between the two).
  bool IsOpen() const { return showing_ && opened_; }
  // Nothing happens while the placement is loaded or loading.
  void Load(const std::string& placement = kDefaultPlacement);
  // Shows the loaded advertisement of the placement; without one the
  // listeners hear a show failure.
  void Show(const std::string& placement = kDefaultPlacement);

  // A listener hears events delivered while it is subscribed.
  void Subscribe(AdListener* listener);
  void Unsubscribe(AdListener* listener);

  // Counts down the advertisement being shown by game seconds.
  void Advance(double gameSeconds);
  // Ends the advertisement being shown now (console). False when none is.
  bool Finish(AdOutcome outcome);
  // Forgets loads, the showing and the listeners (tests).
  void Reset();

 private:
  enum class Step { Loaded, LoadFailed, ShowFailed, Opened, Completed, Cancelled, Closed };
  std::string Setting(const char* field) const;
  void Deliver(Step step, std::string placement, std::string error = {}, std::string message = {});
  void Notify(Step step, const std::string& placement, const std::string& error, const std::string& message);
  void End(AdOutcome outcome);

  std::string name_;
  std::string network_;
  std::vector<std::string> loaded_;
  std::vector<std::string> loading_;
  std::vector<AdListener*> listeners_;
  bool showing_ = false;  // from the show until its end is delivered
  bool opened_ = false;   // the opened event has been delivered
  std::string showingPlacement_;
  double remaining_ = 0;     // game seconds left; negative waits for Finish
  unsigned generation_ = 0;  // drops events posted before a Reset
};

class Ads {
 public:
  static void RegisterConfig();

  static AdClient& PrimaryRewarded();
  static AdClient& PrimaryInterstitial();
  static AdClient& FallbackRewarded();

  // The console's "ad complete" / "ad cancel": ends whatever advertisement is
  // being shown; the events follow at the next frame start. Returns the reply.
  static std::string Command(std::string_view args);

  // Frame start: counts down every client by the frame's game time.
  static void Advance(double gameSeconds);
  static void ResetAll();
};

}  // namespace engine
