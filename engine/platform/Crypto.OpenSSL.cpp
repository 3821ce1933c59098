// Digests and the block cipher through OpenSSL's libcrypto (EVP interface).

#include "engine/platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Bytes Digest(const EVP_MD* kind, ByteView data) {
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!context || EVP_DigestInit_ex(context.get(), kind, nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1) {
    throw CryptoError("digest failed inside libcrypto");
  }
  out.resize(length);
  return out;
}

const EVP_CIPHER* TripleDesFor(ByteView key) {
  if (key.size() == 16) return EVP_des_ede_ecb();
  if (key.size() == 24) return EVP_des_ede3_ecb();
  throw CryptoError("TripleDES key must be 16 or 24 bytes, got " + std::to_string(key.size()));
}

Bytes RunCipher(ByteView key, ByteView input, bool encrypt) {
  const EVP_CIPHER* kind = TripleDesFor(key);
  if (!encrypt && (input.empty() || input.size() % 8 != 0)) {
    throw CryptoError("TripleDES cipher text must be whole 8-byte blocks, got " + std::to_string(input.size()) +
                      " bytes");
  }
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex(context.get(), kind, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
    throw CryptoError("TripleDES set-up failed inside libcrypto");
  }
  EVP_CIPHER_CTX_set_padding(context.get(), 1);  // PKCS7
  Bytes out(input.size() + 8);
  int written = 0;
  int tail = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    throw CryptoError("TripleDES failed inside libcrypto");
  }
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &tail) != 1) {
    throw CryptoError(encrypt ? "TripleDES failed inside libcrypto"
                              : "TripleDES padding does not check (wrong key or damaged data)");
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

}  // namespace

Bytes Crypto::Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Crypto::Md5(std::string_view text) { return Md5(View(text)); }
Bytes Crypto::Sha256(ByteView data) { return Digest(EVP_sha256(), data); }
Bytes Crypto::Sha256(std::string_view text) { return Sha256(View(text)); }

Bytes Crypto::TripleDesEcbEncrypt(ByteView key, ByteView plain) { return RunCipher(key, plain, true); }
Bytes Crypto::TripleDesEcbDecrypt(ByteView key, ByteView cipher) { return RunCipher(key, cipher, false); }

}  // namespace engine
