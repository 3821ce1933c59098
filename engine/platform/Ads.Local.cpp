// The local stand-in for the advertisement clients.

#include "engine/platform/Ads.h"

#include <algorithm>
#include <array>

#include "engine/Config.h"
#include "engine/platform/Completions.h"
#include "engine/platform/ServiceRecord.h"

namespace engine {
namespace {

// The accessors of Ads pick their names by position here, and each name is also the client's
// section in the configuration keys.
constexpr const char* kClientNames[] = {"primaryRewarded", "primaryInterstitial", "fallbackRewarded"};

// The names follow the order of AdClient::Step, because Notify passes the step's value as the
// index. A step added there needs its name at the same place; at() throws on an index past the
// end.
const char* StepName(size_t step) {
  static constexpr std::array<const char*, 7> kNames = {"loaded",    "failed to load", "failed to show", "opened",
                                                        "completed", "cancelled",      "closed"};
  return kNames.at(step);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void Remove(std::vector<std::string>& list, const std::string& item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

AdClient::AdClient(std::string name, std::string network) : name_(std::move(name)), network_(std::move(network)) {}

// Read at each use, so a changed setting counts from the next load, show or timed end. The key
// looks like "ads.primaryRewarded.load".
std::string AdClient::Setting(const char* field) const { return Config::GetString("ads." + name_ + "." + field); }

bool AdClient::IsLoaded(const std::string& placement) const { return Contains(loaded_, placement); }

void AdClient::Load(const std::string& placement) {
  RecordServiceCall("ads", name_ + " load " + placement);
  // The placement stays in loading_ until Notify handles the result, so repeated calls before then
  // are recorded but post no second event.
  if (IsLoaded(placement) || Contains(loading_, placement)) return;
  loading_.push_back(placement);
  // The result is settled now, from the current setting, though the placement counts as loaded
  // only once the event is delivered.
  const bool fills = Setting("load") != "failed";
  Deliver(fills ? Step::Loaded : Step::LoadFailed, placement, fills ? "" : "NoFill", "no advertisement available");
}

void AdClient::Show(const std::string& placement) {
  RecordServiceCall("ads", name_ + " show " + placement);
  // Checked before the load is taken, so a show refused because another is running leaves the
  // loaded advertisement for later.
  if (showing_) return Deliver(Step::ShowFailed, placement, "AlreadyShowing", "an advertisement is being shown");
  if (!IsLoaded(placement)) return Deliver(Step::ShowFailed, placement, "NotReady", "no advertisement loaded");
  // Taken out before the "show" setting is read, so a show that is set to fail uses up its load
  // too.
  Remove(loaded_, placement);  // one load serves one show
  if (Setting("show") == "failed")
    return Deliver(Step::ShowFailed, placement, "Internal", "the advertisement did not play");
  // Set at once, so a second Show in the same frame is refused. opened_ waits for the Opened
  // event, and until then neither Advance nor Finish can end the advertisement.
  showing_ = true;
  opened_ = false;
  showingPlacement_ = placement;
  remaining_ = Config::GetReal("ads." + name_ + ".seconds");
  Deliver(Step::Opened, placement);
}

void AdClient::Subscribe(AdListener* listener) {
  // A listener added twice would hear each event twice. Only the pointer is kept, so a listener
  // must unsubscribe before it is destroyed.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void AdClient::Unsubscribe(AdListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void AdClient::Advance(double gameSeconds) {
  // A negative time set at the show means no countdown, leaving the end to Finish. The countdown
  // also waits for Opened, so listeners hear the opening before any end.
  if (!showing_ || !opened_ || remaining_ < 0) return;
  remaining_ -= gameSeconds;
  // With 3 seconds set and steps of 0.5, the sixth step ends it. A setting of 0 ends it at the
  // first Advance after opening.
  if (remaining_ <= 0) End(Setting("show") == "cancelled" ? AdOutcome::Cancelled : AdOutcome::Completed);
}

bool AdClient::Finish(AdOutcome outcome) {
  if (!showing_ || !opened_) return false;
  RecordServiceCall("ads", name_ + (outcome == AdOutcome::Completed ? " finish completed" : " finish cancelled"));
  End(outcome);
  return true;
}

// Posts the outcome and then Closed, in that order. showing_ stays true until Closed is delivered,
// so a Show made from a listener's completed or cancelled handler still fails with AlreadyShowing,
// while one made from its closed handler can go ahead.
void AdClient::End(AdOutcome outcome) {
  opened_ = false;  // no second end while this one is on its way
  const std::string placement = showingPlacement_;
  Deliver(outcome == AdOutcome::Completed ? Step::Completed : Step::Cancelled, placement);
  Deliver(Step::Closed, placement);
}

void AdClient::Reset() {
  loaded_.clear();
  loading_.clear();
  listeners_.clear();
  showing_ = opened_ = false;
  showingPlacement_.clear();
  remaining_ = 0;
  // Events already posted carry the old number and are dropped when they run. Otherwise a Loaded
  // from before the reset would put its placement back into loaded_.
  ++generation_;
}

void AdClient::Deliver(Step step, std::string placement, std::string error, std::string message) {
  // The strings are moved into the callback because it runs after the caller's own are gone. It
  // also holds this, so the client must outlive its waiting events.
  Completions::Post([this, step, generation = generation_, placement = std::move(placement), error = std::move(error),
                     message = std::move(message)] {
    if (generation != generation_) return;
    Notify(step, placement, error, message);
  });
}

// Runs at the frame start that delivers the event: the client's state changes
// here, so that what listeners see matches what they heard.
void AdClient::Notify(Step step, const std::string& placement, const std::string& error, const std::string& message) {
  switch (step) {
    case Step::Loaded:
      Remove(loading_, placement);
      loaded_.push_back(placement);
      break;
    case Step::LoadFailed:
      Remove(loading_, placement);
      break;
    case Step::Opened:
      opened_ = true;
      break;
    case Step::Closed:
      showing_ = false;
      break;
    // The other steps change nothing here: Show and End have already updated the state. A
    // ShowFailed in particular must leave showing_ alone, since it may have been refused on
    // account of an advertisement still running.
    default:
      break;
  }
  RecordServiceCall(
      "ads", name_ + " " + StepName(static_cast<size_t>(step)) + " " + placement + (error.empty() ? "" : " " + error));
  const auto listeners = listeners_;  // a listener may unsubscribe while hearing
  for (AdListener* listener : listeners) {
    // The loop walks a copy, so a listener dropped by an earlier one during this event is still in
    // it. Checking the live list keeps its pointer, which may no longer be valid, from being
    // called. One subscribed during the event first hears the next.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
    switch (step) {
      case Step::Loaded:
        listener->OnAdLoaded(*this, placement);
        break;
      case Step::LoadFailed:
        listener->OnAdFailedToLoad(*this, placement, error, message);
        break;
      case Step::ShowFailed:
        listener->OnAdFailedToShow(*this, placement, error, message);
        break;
      case Step::Opened:
        listener->OnAdOpened(*this, placement);
        break;
      case Step::Completed:
        listener->OnAdCompleted(*this, placement);
        break;
      case Step::Cancelled:
        listener->OnAdCancelled(*this, placement);
        break;
      case Step::Closed:
        listener->OnAdClosed(*this, placement);
        break;
    }
  }
}

void Ads::RegisterConfig() {
  // The defaults make every load fill and every show complete after 3 game seconds.
  for (const char* client : kClientNames) {
    const std::string prefix = std::string("ads.") + client + ".";
    Config::RegisterChoice(prefix + "load", "loaded", {"loaded", "failed"});
    Config::RegisterChoice(prefix + "show", "completed", {"completed", "cancelled", "failed"});
    Config::RegisterReal(prefix + "seconds", 3.0);  // game seconds shown; negative: until a console command
  }
}

// Each client is made on first use and then kept, so references to it and the events it has posted
// stay valid between frames.
AdClient& Ads::PrimaryRewarded() {
  static AdClient client(kClientNames[0], "primary");
  return client;
}

AdClient& Ads::PrimaryInterstitial() {
  static AdClient client(kClientNames[1], "primary");
  return client;
}

AdClient& Ads::FallbackRewarded() {
  static AdClient client(kClientNames[2], "fallback");
  return client;
}

std::string Ads::Command(std::string_view args) {
  AdOutcome outcome;
  if (args == "complete") {
    outcome = AdOutcome::Completed;
  } else if (args == "cancel") {
    outcome = AdOutcome::Cancelled;
  } else {
    return "usage: ad complete | ad cancel";
  }
  // Ends one advertisement per command, the first open one in this order. Finish returns false for
  // a client that is idle, still opening or already ending, and the search moves on.
  for (AdClient* client : {&PrimaryRewarded(), &PrimaryInterstitial(), &FallbackRewarded()}) {
    if (client->Finish(outcome)) return "ad: " + client->Name() + (args == "complete" ? " completed" : " cancelled");
  }
  // Still on screen but not to be ended now: it opens, or the end given it reaches the game, with
  // the next frame.
  for (AdClient* client : {&PrimaryRewarded(), &PrimaryInterstitial(), &FallbackRewarded()})
    if (client->IsShowing())
      return "ad: " + client->Name() + " is opening or already ending: that reaches the game with the next frame";
  return "ad: nothing is being shown";
}

void Ads::Advance(double gameSeconds) {
  PrimaryRewarded().Advance(gameSeconds);
  PrimaryInterstitial().Advance(gameSeconds);
  FallbackRewarded().Advance(gameSeconds);
}

void Ads::ResetAll() {
  PrimaryRewarded().Reset();
  PrimaryInterstitial().Reset();
  FallbackRewarded().Reset();
}

}  // namespace engine
