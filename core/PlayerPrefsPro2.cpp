/*
 * Keeps save records in the engine settings, under hashed names and with their JSON enciphered.
 * Seal makes the text that Store writes; Stored reads it back and Unseal returns the JSON. Init
 * must come before Seal and Unseal, which take the key from Secret; the calls that only deal with
 * entry names need no key.
 */
#include "core/PlayerPrefsPro2.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Config.h"
#include "engine/Settings.h"
#include "engine/platform/Crypto.h"

namespace {

// The phrase the shipped builds used; records stored by any of them decipher with it.
constexpr std::string_view DefaultPassPhrase = "QORVENTALD";

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::array<std::uint8_t, 16> PlayerPrefsPro2::secret{};
bool PlayerPrefsPro2::initialised = false;

void PlayerPrefsPro2::RegisterConfig() {
  engine::Config::RegisterString(PassPhraseKey, DefaultPassPhrase, engine::Config::Secrecy::Secret);
}

std::string PlayerPrefsPro2::ConfiguredPassPhrase() { return engine::Config::GetString(PassPhraseKey); }

// MD5 gives 16 bytes, which fill the key exactly. A later call replaces the key, and records
// sealed under another phrase then no longer open.
void PlayerPrefsPro2::Init(std::string_view secretKey) {
  const engine::Bytes digest = engine::Crypto::Md5(secretKey);
  std::copy(digest.begin(), digest.end(), secret.begin());
  initialised = true;
}

bool PlayerPrefsPro2::IsInitialised() { return initialised; }

const std::array<std::uint8_t, 16>& PlayerPrefsPro2::Secret() {
  // A logic_error marks a wrong call order, apart from the SaveFormatError that Unseal throws for
  // bad data.
  if (!initialised) throw std::logic_error("PlayerPrefsPro2 used before Init");
  return secret;
}

// The lossy decoding is part of the name: hash bytes that are not valid UTF-8 are replaced.
// Changing either step would leave existing entries unfound.
std::string PlayerPrefsPro2::EntryName(std::string_view key) {
  return engine::Crypto::DecodeUtf8Lossy(engine::Crypto::Md5(key));
}

std::string PlayerPrefsPro2::Seal(std::string_view json) {
  return engine::Crypto::Base64Encode(engine::Crypto::TripleDesEcbEncrypt(Secret(), engine::Crypto::View(json)));
}

std::string PlayerPrefsPro2::Unseal(std::string_view entryValue, std::string_view key) {
  // Fetched before the empty check, so a call before Init fails as such even when there is no
  // entry.
  const auto& key16 = Secret();
  if (entryValue.empty()) throw SaveFormatError("no stored entry for " + Quoted(key));
  engine::Bytes plain;
  try {
    plain = engine::Crypto::TripleDesEcbDecrypt(key16, engine::Crypto::Base64Decode(entryValue));
  } catch (const engine::CryptoError& e) {
    // A damaged settings file, or an entry stored under another pass phrase.
    throw SaveFormatError("stored entry for " + Quoted(key) + " does not decipher: " + e.what());
  }
  // A record is nearly always plain ASCII, and then its bytes already are the decoded text.
  const bool ascii = std::all_of(plain.begin(), plain.end(), [](std::uint8_t b) { return b < 0x80; });
  return ascii ? std::string(plain.begin(), plain.end()) : engine::Crypto::DecodeUtf8Lossy(plain);
}

void PlayerPrefsPro2::Store(std::string_view key, const std::string& entryValue) {
  engine::Settings::SetString(EntryName(key), entryValue);
}

std::string PlayerPrefsPro2::Stored(std::string_view key) { return engine::Settings::GetString(EntryName(key)); }

// Tells only that an entry exists; Unseal may still reject its content.
bool PlayerPrefsPro2::HasKey(std::string_view key) { return engine::Settings::HasKey(EntryName(key)); }

void PlayerPrefsPro2::DeleteKey(std::string_view key) { engine::Settings::DeleteKey(EntryName(key)); }

// Clears the whole settings store, so plain values kept there, such as play10x, go as well.
void PlayerPrefsPro2::DeleteAll() { engine::Settings::DeleteAll(); }
