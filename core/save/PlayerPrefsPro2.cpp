/*
 * Turns an object's JSON text into an enciphered settings entry and back. Writing enciphers the
 * text, encodes it as Base64 and stores it under a name derived from the logical key; reading runs
 * the same steps backwards. Both directions share the static secret, so Init has to come first,
 * while entry names don't depend on it.
 */
#include "core/save/PlayerPrefsPro2.h"

#include <algorithm>
#include <stdexcept>

#include "core/save/GameData.h"
#include "core/save/GameDataReader.h"
#include "core/save/GameDataWriter.h"
#include "engine/Config.h"
#include "engine/Settings.h"
#include "engine/platform/Crypto.h"

namespace {

// The phrase the shipped builds used; records stored by any of them decipher with it.
constexpr std::string_view DefaultPassPhrase = "QORVENTALD";

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::string PrefsJson<GameData>::Write(const GameData& record) { return GameDataWriter::Write(record); }
GameData PrefsJson<GameData>::Read(std::string_view text) { return GameDataReader::Read(text); }

std::array<std::uint8_t, 16> PlayerPrefsPro2::secret{};
bool PlayerPrefsPro2::initialised = false;

void PlayerPrefsPro2::RegisterConfig() {
  engine::Config::RegisterString(PassPhraseKey, DefaultPassPhrase, engine::Config::Secrecy::Secret);
}

std::string PlayerPrefsPro2::ConfiguredPassPhrase() { return engine::Config::GetString(PassPhraseKey); }

// An MD5 digest is 16 bytes, which exactly fills the secret. A later call with another phrase
// replaces it, and entries sealed before then no longer match the key.
void PlayerPrefsPro2::Init(std::string_view secretKey) {
  const engine::Bytes digest = engine::Crypto::Md5(secretKey);
  std::copy(digest.begin(), digest.end(), secret.begin());
  initialised = true;
}

bool PlayerPrefsPro2::IsInitialised() { return initialised; }

const std::array<std::uint8_t, 16>& PlayerPrefsPro2::Secret() {
  if (!initialised) throw std::logic_error("PlayerPrefsPro2 used before Init");
  return secret;
}

std::string PlayerPrefsPro2::EntryName(std::string_view key) {
  return engine::Crypto::DecodeUtf8Lossy(engine::Crypto::Md5(key));
}

std::string PlayerPrefsPro2::Seal(std::string_view json) {
  return engine::Crypto::Base64Encode(engine::Crypto::TripleDesEcbEncrypt(Secret(), engine::Crypto::View(json)));
}

std::string PlayerPrefsPro2::SealOwned(std::string json) {
  const engine::Bytes cipher = engine::Crypto::TripleDesEcbEncrypt(Secret(), engine::Crypto::View(json));
  // Swapping with a temporary releases the buffer, where clear() could keep its capacity, so the
  // JSON is gone before the Base64 text is allocated.
  std::string().swap(json);
  return engine::Crypto::Base64Encode(cipher);
}

std::string PlayerPrefsPro2::Unseal(std::string_view entryValue, std::string_view key) {
  const engine::Bytes plain = Decipher(entryValue, key);
  std::string decoded;
  const std::string_view text = Text(plain, decoded);
  // An empty `decoded` means `text` still points into `plain`, which dies on return, so the
  // characters are copied out.
  if (decoded.empty()) decoded = text;
  return decoded;
}

engine::Bytes PlayerPrefsPro2::Decipher(std::string_view entryValue, std::string_view key) {
  // Taken outside the try and before the entry is looked at, so a forgotten Init surfaces as
  // logic_error and not as a damaged save.
  const auto& key16 = Secret();
  if (entryValue.empty()) throw SaveFormatError("no stored entry for " + Quoted(key));
  try {
    return engine::Crypto::TripleDesEcbDecrypt(key16, engine::Crypto::Base64Decode(entryValue));
  } catch (const engine::CryptoError& e) {
    // A damaged settings file, or an entry stored under another pass phrase.
    throw SaveFormatError("stored entry for " + Quoted(key) + " does not decipher: " + e.what());
  }
}

std::string_view PlayerPrefsPro2::Text(const engine::Bytes& plain, std::string& decoded) {
  // A record is nearly always plain ASCII, and then its bytes already are the decoded text.
  std::uint8_t high = 0;
  for (const std::uint8_t b : plain) high |= b;  // no early exit, so the compiler takes many bytes at a time
  // Bytes 41 and 7A combine to 7B and pass as ASCII; C3 and A9 combine to EB and need decoding.
  // The view is valid only as long as `plain` is.
  if (high < 0x80) return {reinterpret_cast<const char*>(plain.data()), plain.size()};
  decoded = engine::Crypto::DecodeUtf8Lossy(plain);
  return decoded;
}

void PlayerPrefsPro2::Store(std::string_view key, std::string entryValue) {
  engine::Settings::SetString(EntryName(key), std::move(entryValue));
}

std::string PlayerPrefsPro2::Stored(std::string_view key) { return engine::Settings::GetString(EntryName(key)); }

bool PlayerPrefsPro2::HasKey(std::string_view key) { return engine::Settings::HasKey(EntryName(key)); }

void PlayerPrefsPro2::DeleteKey(std::string_view key) { engine::Settings::DeleteKey(EntryName(key)); }

void PlayerPrefsPro2::DeleteAll() { engine::Settings::DeleteAll(); }
