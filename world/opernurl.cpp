/*
 * Start-up fills in the settings, stores the language, then runs two routines side by side: a
 * countdown and a download. The download fetches the document, ReadDocument copies one entry's
 * image id and link into the fields, and the picture is fetched by that id. The button handlers
 * share those fields, so intoad depends on the link having been read.
 */
#include "world/opernurl.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "world/EventSheetConfig.h"

void opernurl::OnFirstFrame() {
  const EventSheetConfig config = EventSheetConfig::Read();
  // Values set in the scene win; an empty address or a cap of 0 counts as unset.
  if (FileStoreBase.empty()) FileStoreBase = config.promoStoreUrl;
  if (MaxImageBytes == 0) MaxImageBytes = config.maxImageBytes;
  engine::Log::Dev(engine::Device::SystemLanguage());
  CheckLanguage();
  // The countdown starts before the download, so loading time uses up part of the 15 seconds.
  StartRoutine(AUTO_NEXT(), "AUTO_NEXT");
  StartRoutine(LoadPromotion(), "LoadPromotion");
}

void opernurl::CheckLanguage() {
  const std::string language = engine::Device::SystemLanguage();
  // Names must match exactly: "Japanese" stores 2, while any other unlisted name stores 0.
  lang = language == "Korean" ? 1 : language == "Japanese" ? 2 : language == "Chinese" ? 3 : 0;
  engine::Settings::SetInt("Language", lang);
}

engine::Routine opernurl::AUTO_NEXT() {
  co_await engine::Wait(15.0f);
  engine::Scenes::Load(NEXTSCENE);
  engine::Log::Dev("go next");
}

bool opernurl::IsFileId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool opernurl::ReadDocument(const std::string& text, int32_t k) {
  // With exceptions turned off, malformed text yields a discarded value, which the is_object test
  // rejects.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  const auto entities = doc.find("entities");
  if (entities == doc.end() || !entities->is_array() || entities->empty()) return false;
  const nlohmann::json& first = entities->front();
  if (!first.is_object()) return false;
  // The number picks the keys: k = 3 reads UUID_IMG_3 and URL_3 from the first entity.
  const std::string n = std::to_string(k);
  const auto image = first.find("UUID_IMG_" + n);
  const auto link = first.find("URL_" + n);
  if (image == first.end() || link == first.end() || !image->is_string() || !link->is_string()) return false;
  // Both fields are written only after every check has passed, so a rejected document leaves them
  // unchanged.
  uuid_img = image->get<std::string>();
  url_game = link->get<std::string>();
  return true;
}

engine::Routine opernurl::LoadPromotion() {
  // "file/" is appended directly, so FileStoreBase must end with a slash.
  severin = FileStoreBase + "file/" + (Android_Game ? server_get : server_get_ios);
  engine::HttpHandle document = engine::Http::GetText(severin);
  co_await engine::WaitDone(document);
  const int32_t k = engine::Random::RangeInt(1, 7);
  if (!document->Response().Succeeded() || !ReadDocument(document->Response().body, k)) {
    engine::Log::Dev("Promotion document failed");
    engine::Scenes::Load(NEXTSCENE);
    co_return;
  }
  // The identifier goes into an address of ours: it must stay one plain path segment.
  if (!IsFileId(uuid_img)) {
    engine::Log::Dev("Promotion image dropped: not a file identifier");
    engine::Scenes::Load(NEXTSCENE);
    co_return;
  }
  engine::HttpOptions options = engine::Http::DefaultOptions();
  options.maxBodyBytes = MaxImageBytes;
  engine::HttpHandle image = engine::Http::GetBytes(FileStoreBase + "file/" + uuid_img + "/data", options);
  co_await engine::WaitDone(image);
  const engine::HttpResponse& reply = image->Response();
  // A successful reply may still carry something other than a picture, so the body is checked too.
  if (!reply.Succeeded() || !UITexture::IsImage(reply.body)) {
    engine::Log::Dev("Promotion image failed");
    engine::Scenes::Load(NEXTSCENE);
    co_return;
  }
  if (uitexture) uitexture->SetImage(reply.body, uuid_img);
}

void opernurl::intoad() {
  // ReadDocument only checks that the link is a string; its form is tested here, before the
  // browser gets it.
  if (!engine::Browser::IsWebAddress(url_game)) {
    engine::Log::Dev("Promoted game page dropped: not a web address");
    return;
  }
  engine::Browser::Open(url_game);
}

void opernurl::exitbtn() { engine::Scenes::Load(NEXTSCENE); }

const engine::MethodTable* opernurl::Methods() const {
  static const auto table = engine::MethodTable::Of<opernurl>({
      {"intoad", &opernurl::intoad},
      {"exitbtn", &opernurl::exitbtn},
  });
  return &table;
}
