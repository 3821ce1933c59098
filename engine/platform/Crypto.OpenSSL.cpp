// Digests and the block cipher through OpenSSL's libcrypto, by its algorithms' own functions
// rather than the EVP interface: EVP's first call loads the library's configuration file, its
// error texts and its default provider's tables, 2 MB of resident memory for three small
// algorithms the game runs on a few hundred kilobytes. The functions are the ones EVP's default
// provider calls for these algorithms, so the bytes are the same. OpenSSL 3 marks them
// deprecated in favour of EVP; they stay in its libcrypto.

#include "engine/platform/Crypto.h"

#include <openssl/des.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace engine {
namespace {

constexpr size_t kBlock = 8;

// The three DES key schedules of a two-key (the first key again as the third) or three-key TripleDES.
struct TripleDesKeys {
  DES_key_schedule first{}, second{}, third{};

  explicit TripleDesKeys(ByteView key) {
    if (key.size() != 16 && key.size() != 24)
      throw CryptoError("TripleDES key must be 16 or 24 bytes, got " + std::to_string(key.size()));
    Schedule(key, 0, first);
    Schedule(key, 1, second);
    Schedule(key, key.size() == 24 ? 2 : 0, third);
  }

  // One 8-byte block, `from` and `to` of kBlock bytes each (they may be the same).
  void Run(const std::uint8_t* from, std::uint8_t* to, int direction) {
    DES_cblock in, out;
    std::memcpy(in, from, kBlock);
    DES_ecb3_encrypt(&in, &out, &first, &second, &third, direction);
    std::memcpy(to, out, kBlock);
  }

 private:
  static void Schedule(ByteView key, size_t part, DES_key_schedule& schedule) {
    DES_cblock block;
    std::memcpy(block, key.data() + part * kBlock, kBlock);
    DES_set_key_unchecked(&block, &schedule);  // as libcrypto's cipher does: parity bits are not checked
  }
};

}  // namespace

Bytes Crypto::Md5(ByteView data) {
  MD5_CTX context;
  Bytes out(MD5_DIGEST_LENGTH);
  if (MD5_Init(&context) != 1 || MD5_Update(&context, data.data(), data.size()) != 1 ||
      MD5_Final(out.data(), &context) != 1) {
    throw CryptoError("digest failed inside libcrypto");
  }
  return out;
}

Bytes Crypto::Md5(std::string_view text) { return Md5(View(text)); }

Bytes Crypto::Sha256(ByteView data) {
  SHA256_CTX context;
  Bytes out(SHA256_DIGEST_LENGTH);
  if (SHA256_Init(&context) != 1 || SHA256_Update(&context, data.data(), data.size()) != 1 ||
      SHA256_Final(out.data(), &context) != 1) {
    throw CryptoError("digest failed inside libcrypto");
  }
  return out;
}

Bytes Crypto::Sha256(std::string_view text) { return Sha256(View(text)); }

// PKCS7: 1 to 8 bytes of padding, each holding their count, so a whole block of it when the
// text already fills its last one.
Bytes Crypto::TripleDesEcbEncrypt(ByteView key, ByteView plain) {
  TripleDesKeys keys(key);
  const size_t whole = plain.size() / kBlock * kBlock;
  Bytes out(whole + kBlock);
  for (size_t at = 0; at < whole; at += kBlock) keys.Run(plain.data() + at, out.data() + at, DES_ENCRYPT);
  std::uint8_t last[kBlock];
  const size_t rest = plain.size() - whole;
  std::copy(plain.begin() + static_cast<std::ptrdiff_t>(whole), plain.end(), last);
  std::fill(last + rest, last + kBlock, static_cast<std::uint8_t>(kBlock - rest));
  keys.Run(last, out.data() + whole, DES_ENCRYPT);
  return out;
}

Bytes Crypto::TripleDesEcbDecrypt(ByteView key, ByteView cipher) {
  TripleDesKeys keys(key);
  if (cipher.empty() || cipher.size() % kBlock != 0) {
    throw CryptoError("TripleDES cipher text must be whole 8-byte blocks, got " + std::to_string(cipher.size()) +
                      " bytes");
  }
  Bytes out(cipher.size());
  for (size_t at = 0; at < cipher.size(); at += kBlock) keys.Run(cipher.data() + at, out.data() + at, DES_DECRYPT);
  const std::uint8_t pad = out.back();
  if (pad == 0 || pad > kBlock ||
      !std::all_of(out.end() - pad, out.end(), [pad](std::uint8_t b) { return b == pad; })) {
    throw CryptoError("TripleDES padding does not check (wrong key or damaged data)");
  }
  out.resize(out.size() - pad);
  return out;
}

}  // namespace engine

#pragma GCC diagnostic pop
