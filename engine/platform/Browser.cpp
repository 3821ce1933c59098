// The backend-independent half of the browser: checking and recording.

#include "engine/platform/Browser.h"

#include <atomic>
#include <mutex>

#include "engine/Config.h"
#include "engine/EventLog.h"
#include "engine/Log.h"
#include "engine/platform/PlatformScreen.h"
#include "engine/platform/ServiceRecord.h"

namespace engine {
namespace {

std::atomic<Browser::Mode> g_mode{Browser::Mode::Record};
std::mutex g_mutex;
std::vector<std::string> g_opened;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

// Defined by the backend: starts the browser on the checked address.
bool LaunchBrowser(const std::string& url);

void Browser::RegisterConfig() { Config::RegisterBool("browser.launch", true); }
void Browser::SetMode(Mode mode) { g_mode = mode; }
Browser::Mode Browser::GetMode() { return g_mode; }

bool Browser::IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://")) {
    rest = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  if (url.size() == rest || url.size() > 8192) return false;
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return false;  // controls and spaces are never part of an address
  }
  return true;
}

bool Browser::Open(std::string_view url) {
  if (!IsWebAddress(url)) {
    RecordServiceCall("browser", "refused");
    return false;
  }
  const std::string address(url);
  {
    std::lock_guard lock(g_mutex);
    g_opened.push_back(address);
  }
  EventLog::Record("url", address);
  if (g_mode == Mode::Launch && LaunchBrowser(address)) {
    PlatformScreen::Show("browser: opened " + address);
    return true;
  }
  // No browser is started (scripts and tests, a configuration that says so, or none on the
  // machine): the player still learns where the link leads.
  if (g_mode == Mode::Launch) Log::Dev("browser: could not start one for " + address);
  PlatformScreen::Show("browser: open this page in a browser: " + address);
  return g_mode == Mode::Record;
}

std::vector<std::string> Browser::Opened() {
  std::lock_guard lock(g_mutex);
  return g_opened;
}

void Browser::Clear() {
  std::lock_guard lock(g_mutex);
  g_opened.clear();
}

}  // namespace engine
