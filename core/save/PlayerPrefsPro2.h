#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/save/GameDataFwd.h"
#include "core/save/SaveFormatError.h"
#include "engine/platform/Bytes.h"

// How an object kept by PlayerPrefsPro2 becomes JSON text and back. The save record is the
// only object the game keeps there.
template <class T>
struct PrefsJson;

template <>
struct PrefsJson<GameData> {
  static std::string Write(const GameData& record);
  static GameData Read(std::string_view text);
};

// Keeps an object in the settings store as an enciphered text entry, so the saved game can be
// neither read nor edited in the settings file. Entry name: the MD5 digest of the key's UTF-8
// bytes, decoded as UTF-8 (invalid bytes become U+FFFD). Entry value: Base64 of TripleDES-ECB
// (PKCS7) of the object's JSON text, keyed with the MD5 digest of the pass phrase.
//
// Reads never modify the entry: an entry that does not decode, decipher or parse raises
// SaveFormatError and stays exactly as it was, for the caller to keep aside.
class PlayerPrefsPro2 {
 public:
  // Configuration key of the pass phrase (a secret: never logged). Every build that is to read
  // records written by another must use the same phrase.
  static constexpr std::string_view PassPhraseKey = "save_pass_phrase";
  static void RegisterConfig();
  static std::string ConfiguredPassPhrase();

  // secret := MD5(UTF-8(secretKey)). Must run before any other operation.
  static void Init(std::string_view secretKey);
  static bool IsInitialised();

  template <class T>
  static void SetClass(std::string_view key, const T& value) {
    Store(key, SealOwned(PrefsJson<T>::Write(value)));
  }
  // The text SetClass would store, returned instead (the cloud upload).
  template <class T>
  static std::string GetStringData(std::string_view /*key*/, const T& value) {
    return SealOwned(PrefsJson<T>::Write(value));
  }
  template <class T>
  static T GetClass(std::string_view key) {
    return Open<T>(Stored(key), key);
  }
  // As GetClass, on a given entry value (the cloud load); `key` names it in errors only.
  template <class T>
  static T GetClass_String(std::string_view key, std::string_view IntoStringData_) {
    return Open<T>(IntoStringData_, key);
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Clears the whole settings store, plain settings included.
  static void DeleteAll();

  // The settings-store key of a logical key: 16 digest bytes as UTF-8 text, NULs included.
  static std::string EntryName(std::string_view key);

  // JSON text -> entry value, and back (throws SaveFormatError).
  static std::string Seal(std::string_view json);
  static std::string Unseal(std::string_view entryValue, std::string_view key);

 private:
  // Seal on a text of its own, let go of once enciphered: a save holds no more than two copies
  // of the record at a time (the text and its cipher, then the cipher and its encoding).
  static std::string SealOwned(std::string json);
  // Reads the object straight from the deciphered bytes: a record is a few hundred kilobytes.
  template <class T>
  static T Open(std::string_view entryValue, std::string_view key) {
    const engine::Bytes plain = Decipher(entryValue, key);
    std::string decoded;
    return PrefsJson<T>::Read(Text(plain, decoded));
  }
  static engine::Bytes Decipher(std::string_view entryValue, std::string_view key);
  // The deciphered bytes as UTF-8 text: a view of `plain` itself when it is ASCII, else of
  // `decoded`, which then holds the decoding.
  static std::string_view Text(const engine::Bytes& plain, std::string& decoded);

  static void Store(std::string_view key, std::string entryValue);
  static std::string Stored(std::string_view key);
  static const std::array<std::uint8_t, 16>& Secret();

  static std::array<std::uint8_t, 16> secret;
  static bool initialised;
};
