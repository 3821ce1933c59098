#pragma once
// Hashing, the TripleDES block cipher, Base64 and UTF-8 decoding: the building
// blocks of the encrypted save entry and of signed web requests.
//
// Every call is self-contained (its own digest or cipher context), so the
// functions are safe to call from any thread. Malformed input (bad Base64, a
// wrong key length, padding that does not check, strict UTF-8 that does not
// decode) throws CryptoError with a message saying what was wrong.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/platform/Bytes.h"

namespace engine {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Crypto {
 public:
  // Digests: 16 bytes for MD5, 32 for SHA-256.
  static Bytes Md5(ByteView data);
  static Bytes Md5(std::string_view text);
  static Bytes Sha256(ByteView data);
  static Bytes Sha256(std::string_view text);

  // TripleDES, ECB mode, PKCS7 padding to 8-byte blocks. The key is 16 bytes
  // (two-key form: the first 8 bytes serve again as the third key) or 24 bytes.
  static Bytes TripleDesEcbEncrypt(ByteView key, ByteView plain);
  // Throws on a wrong key length, a cipher text that is not whole blocks, or
  // padding that does not check (a wrong key usually shows up as the latter).
  static Bytes TripleDesEcbDecrypt(ByteView key, ByteView cipher);

  // Standard alphabet, "=" padding, no line breaks.
  static std::string Base64Encode(ByteView data);
  static std::string Base64Encode(std::string_view text);
  // Strict: length a multiple of 4, alphabet characters only (no whitespace),
  // at most two "=" and only at the end, unused trailing bits zero.
  static Bytes Base64Decode(std::string_view text);

  // UTF-8 decoding that never fails. Each invalid sequence becomes one U+FFFD,
  // where a sequence is the longest prefix of a well-formed character that the
  // bytes do start (the "maximal subpart" rule of the Unicode standard): a
  // lone continuation byte, an unused lead byte (C0, C1, F5..FF), an overlong
  // or surrogate form, or a character cut short each give one U+FFFD, and
  // decoding resumes at the byte that broke the sequence. The result is
  // well-formed UTF-8.
  static std::string DecodeUtf8Lossy(ByteView data);
  // The same decoding, but an invalid sequence throws with its byte offset.
  static std::string DecodeUtf8Strict(ByteView data);

  // Lower-case hexadecimal, two digits per byte.
  static std::string ToHex(ByteView data);

  static ByteView View(std::string_view text) { return AsBytes(text); }
};

}  // namespace engine
