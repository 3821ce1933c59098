/*
 * Registers the configuration keys of the event sheet with their defaults, and reads them back
 * into one struct. Register and Read share the key constants, so a key's name changes in one
 * place.
 */
#include "world/EventSheetConfig.h"

#include "engine/Config.h"

namespace {
constexpr const char* kServiceUrl = "eventSheet.serviceUrl";
constexpr const char* kSheetId = "eventSheet.sheetId";
constexpr const char* kAppId = "eventSheet.appId";
constexpr const char* kMaxImageBytes = "eventSheet.maxImageBytes";
constexpr const char* kPromoStoreUrl = "promoStore.baseUrl";
}  // namespace

void EventSheetConfig::Register() {
  engine::Config::RegisterString(kServiceUrl, "https://sheets.example.com");
  engine::Config::RegisterString(kSheetId, "");
  engine::Config::RegisterString(kAppId, "swordsman");
  engine::Config::RegisterInt(kMaxImageBytes, 2 * 1024 * 1024, 0);
  engine::Config::RegisterString(kPromoStoreUrl, "https://files.example.com/account/app/");
}

EventSheetConfig EventSheetConfig::Read() {
  EventSheetConfig c;
  c.serviceUrl = engine::Config::GetString(kServiceUrl);
  c.sheetId = engine::Config::GetString(kSheetId);
  c.appId = engine::Config::GetString(kAppId);
  const int64_t cap = engine::Config::GetInt(kMaxImageBytes);
  // Zero and negative caps both become 0; cast directly, a negative one would wrap to a huge
  // size_t.
  c.maxImageBytes = cap > 0 ? static_cast<size_t>(cap) : 0;
  c.promoStoreUrl = engine::Config::GetString(kPromoStoreUrl);
  return c;
}
