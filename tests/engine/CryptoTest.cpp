// Expected values come from the openssl command-line tool, e.g.
//   printf 'gameData' | openssl dgst -md5
//   printf '12345678' | openssl enc -des-ede-ecb -K 000102030405060708090a0b0c0d0e0f | xxd -p
// and from the published MD5, SHA-256 and Base64 test vectors.

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Reads two digits per byte, so the text must hold no spaces; a single digit left at the end is
// ignored by the loop condition.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(CryptoTest, DigestsMatchKnownValues) {
  struct Case {
    std::string_view input, md5, sha256;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
       "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
      {"gameData", "3e40c24f654b5db313544900af53b5f7", ""},
      {"QORVENTALD", "ff1fb981d08f50250bc5847962f17733", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Md5(c.input)), c.md5) << c.input;
    if (!c.sha256.empty()) {
      EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(c.input)), c.sha256) << c.input;
    }
  }
}

TEST(CryptoTest, TripleDesTwoKeyMatchesOpensslAcrossPaddingLengths) {
  // Sixteen bytes select two-key triple DES. Padding is always added, so a text of exactly 8 bytes
  // gives two blocks. In ECB mode each block is enciphered alone, which the table shows: the
  // second block of "12345678" is pure padding and equals the whole cipher text of the empty
  // input.
  const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
  struct Case {
    std::string_view plain, cipherHex;
  } cases[] = {
      {"", "7d2012de08941000"},         // a whole block of padding
      {"1234567", "f914a0cac8c0061f"},  // one byte of padding
      {"12345678", "8a5571b08ed929847d2012de08941000"},
      {"123456789", "8a5571b08ed92984de615a42854a7c6a"},
  };
  for (const auto& c : cases) {
    const Bytes cipher = Crypto::TripleDesEcbEncrypt(key, Crypto::View(c.plain));
    EXPECT_EQ(Crypto::ToHex(cipher), c.cipherHex) << c.plain;
    EXPECT_EQ(Text(Crypto::TripleDesEcbDecrypt(key, cipher)), c.plain);
  }
}

TEST(CryptoTest, TripleDesTwoKeyEqualsThreeKeyWithFirstKeyRepeated) {
  const Bytes key16 = FromHex("000102030405060708090a0b0c0d0e0f");
  // The last eight bytes repeat the first eight, which is how two-key triple DES fills the place
  // of its third key.
  const Bytes key24 = FromHex("000102030405060708090a0b0c0d0e0f0001020304050607");
  EXPECT_EQ(Crypto::TripleDesEcbEncrypt(key16, Crypto::View("any record text")),
            Crypto::TripleDesEcbEncrypt(key24, Crypto::View("any record text")));
  // Here the third part differs from the first, so the result depends on all 24 bytes being used.
  const Bytes other24 = FromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
  EXPECT_EQ(Crypto::ToHex(Crypto::TripleDesEcbEncrypt(other24, Crypto::View("hello"))), "2d4a13668005db72");
}

// libcrypto's EVP cipher, padding on or off: the reference the game's cipher is held to.
Bytes EvpTripleDes(const Bytes& key, const Bytes& input, bool encrypt, bool pad) {
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_CipherInit_ex(context, key.size() == 16 ? EVP_des_ede_ecb() : EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                    encrypt ? 1 : 0);
  // With padding off the input must be a whole number of blocks, and the last block goes through
  // as given. That lets a test build cipher texts whose padding is wrong.
  EVP_CIPHER_CTX_set_padding(context, pad ? 1 : 0);
  // Padding adds at most one 8-byte block. Update reports how much it wrote, Final puts the rest
  // behind that, and the sum of both is the real length.
  Bytes out(input.size() + 8);
  int written = 0, tail = 0;
  EVP_CipherUpdate(context, out.data(), &written, input.data(), static_cast<int>(input.size()));
  EVP_CipherFinal_ex(context, out.data() + written, &tail);
  EVP_CIPHER_CTX_free(context);
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

TEST(CryptoTest, TripleDesAgreesWithLibcryptoAtEveryLengthAroundTheBlocks) {
  for (const Bytes& key :
       {FromHex("000102030405060708090a0b0c0d0e0f"), FromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f0123456789abcdef")}) {
    // 0 to 41 covers each remainder modulo 8 several times, and ends one byte past five full
    // blocks.
    for (size_t n = 0; n <= 41; n++) {
      Bytes plain(n);
      // The content depends on the length as well as the position, and the cast keeps the low
      // byte: for n = 41 and i = 40, 1480 + 41 = 1521 becomes 241.
      for (size_t i = 0; i < n; i++) plain[i] = static_cast<uint8_t>(i * 37 + n);
      const Bytes cipher = Crypto::TripleDesEcbEncrypt(key, plain);
      EXPECT_EQ(cipher, EvpTripleDes(key, plain, true, true)) << key.size() << "-byte key, " << n << " bytes";
      EXPECT_EQ(Crypto::TripleDesEcbDecrypt(key, cipher), plain) << key.size() << "-byte key, " << n << " bytes";
    }
  }
}

TEST(CryptoTest, TripleDesPaddingChecksEveryPaddingByte) {
  const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
  // The last block as deciphered, padding and all: only a count from 1 to 8, repeated that often, checks.
  struct Case {
    std::string_view lastBlock;
    bool checks;
    size_t kept;
  } cases[] = {
      {"41424344454647 01", true, 15}, {"4142434445 030303", true, 13}, {"0808080808080808", true, 8},
      {"41424344454647 00", false, 0}, {"41424344454647 09", false, 0}, {"41424344454603 02", false, 0},
      {"4142434445 020303", false, 0}, {"0708080808080808", false, 0},  {"41424344454647 ff", false, 0},
  };
  for (const auto& c : cases) {
    std::string hex(c.lastBlock);
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    // A full block of "12345678" goes in front, so the kept counts include its 8 bytes: a last
    // block ending in 01 keeps 8 + 7 = 15, and one that is all padding keeps just 8.
    Bytes blocks = FromHex("3132333435363738");
    const Bytes last = FromHex(hex);
    blocks.insert(blocks.end(), last.begin(), last.end());
    const Bytes cipher = EvpTripleDes(key, blocks, true, false);
    if (c.checks) {
      EXPECT_EQ(Crypto::TripleDesEcbDecrypt(key, cipher), Bytes(blocks.begin(), blocks.begin() + c.kept)) << hex;
    } else {
      // The count itself may be wrong (00, 09, ff), or one of the bytes it covers: in "03 02" the
      // count 2 also covers the 03, and in "02 03 03" the count 3 reaches back to the 02. Looking
      // at the last byte alone would let these through.
      EXPECT_THROW(Crypto::TripleDesEcbDecrypt(key, cipher), CryptoError) << hex;
    }
  }
}

TEST(CryptoTest, SaveEntryPipelineMatchesOpenssl) {
  // Key = MD5 of the pass phrase; value = Base64 of the cipher text.
  const Bytes key = Crypto::Md5("QORVENTALD");
  const std::string json = R"({"Gold":100,"Gem":5})";
  // MD5 gives 16 bytes, the size of a two-key key. The JSON has 20 bytes, padded to 24, and 24
  // bytes make 32 Base64 digits with no "=" at the end.
  const std::string value = Crypto::Base64Encode(Crypto::TripleDesEcbEncrypt(key, Crypto::View(json)));
  EXPECT_EQ(value, "p8OB2finTAwJJvjmwVzXGp+bscRKK4nP");
  EXPECT_EQ(Text(Crypto::TripleDesEcbDecrypt(key, Crypto::Base64Decode(value))), json);
}

TEST(CryptoTest, TripleDesRejectsBadKeysCipherTextAndPadding) {
  const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
  EXPECT_THROW(Crypto::TripleDesEcbEncrypt(Bytes(8, 1), Crypto::View("x")), CryptoError);
  // Even an empty text enciphers to one block of padding, so a cipher text of no bytes cannot be
  // valid; neither can 7 bytes, which are no whole block.
  EXPECT_THROW(Crypto::TripleDesEcbDecrypt(key, Bytes{}), CryptoError);
  EXPECT_THROW(Crypto::TripleDesEcbDecrypt(key, Bytes(7, 0)), CryptoError);
  // Enciphered under another key, the padding no longer checks.
  const Bytes other = FromHex("ffeeddccbbaa99887766554433221100");
  // The cipher text does not tell which key made it, so the padding is what gives a wrong key
  // away. Some wrong keys yield valid padding by chance, for instance a last byte of 01, so other
  // keys or another text here may need a new choice.
  const Bytes cipher = Crypto::TripleDesEcbEncrypt(other, Crypto::View("12345678"));
  try {
    Crypto::TripleDesEcbDecrypt(key, cipher);
    FAIL() << "wrong key was accepted";
  } catch (const CryptoError& error) {
    EXPECT_NE(std::string(error.what()).find("padding"), std::string::npos);
  }
}

TEST(CryptoTest, Base64RoundTripsPublishedVectors) {
  struct Case {
    std::string_view plain, encoded;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
    EXPECT_EQ(Text(Crypto::Base64Decode(c.encoded)), c.plain);
  }
  Bytes all(256);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
  const std::string encoded = Crypto::Base64Encode(all);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);  // no line breaks even when long
  EXPECT_EQ(Crypto::Base64Decode(encoded), all);
}

// Both directions work in blocks of 3072 bytes, eight digits at a time: every length near those
// steps against libcrypto's encoder and back, and a stray character anywhere is found.
TEST(CryptoTest, Base64InBlocksAgreesWithLibcryptoAtEveryLength) {
  // The 16 extra bytes are needed by the longest length tested, 3 * 3072 + 16.
  Bytes data(3 * 3072 + 16);
  // i * 7919 alone repeats its low byte every 256 positions; adding i >> 8 shifts the pattern, so
  // that mixed-up stretches of data would show.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7919 + (i >> 8));
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 24; ++n) lengths.push_back(n);
  for (const size_t step : {3072, 2 * 3072, 3 * 3072})
    for (size_t n = step - 8; n <= step + 16; ++n) lengths.push_back(n);
  for (const size_t n : lengths) {
    // EVP_EncodeBlock also writes a terminating zero, hence the extra byte. It returns the length
    // without it, and resize cuts the string to that: for n = 4 there is room for 9 and 8 remain.
    std::string expected(4 * ((n + 2) / 3) + 1, '\0');
    expected.resize(static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()), data.data(), static_cast<int>(n))));
    ASSERT_EQ(Crypto::Base64Encode(ByteView(data.data(), n)), expected) << n << " bytes";
    ASSERT_EQ(Crypto::Base64Decode(expected), Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(n)));
  }
  const std::string text = Crypto::Base64Encode(data);
  // 3072 bytes make 4096 digits, so 4095 and 4096 lie on either side of a block boundary. 0 and 7
  // are the ends of the first eight digits, and size - 5 is the last digit before the final group
  // of four.
  for (const size_t at : {size_t{0}, size_t{7}, size_t{4095}, size_t{4096}, size_t{4100}, text.size() - 5}) {
    std::string stray = text;
    stray[at] = '-';
    try {
      Crypto::Base64Decode(stray);
      ADD_FAILURE() << "accepted a stray character at " << at;
    } catch (const CryptoError& error) {
      // The space after the number keeps position 7 from matching a message about 70 or 700.
      EXPECT_NE(std::string(error.what()).find("character " + std::to_string(at) + " "), std::string::npos)
          << error.what();
    }
  }
}

TEST(CryptoTest, Base64RejectsMalformedText) {
  using namespace std::string_view_literals;
  // "Zh==" and "Zm9=" have the right shape but leave non-zero bits behind the last whole byte: h
  // is 33, binary 100001, and its low four bits must be zero, as in "Zg==". The sv suffix keeps
  // the zero byte in the last entry; without it the text would end at "Zm".
  for (std::string_view bad : std::initializer_list<std::string_view>{"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm 9v",
                                                                      "Zm9v\n", "Zm9-", "Zh==", "Zm9=", "Zm\0v"sv}) {
    EXPECT_THROW(Crypto::Base64Decode(bad), CryptoError) << bad;
  }
}

TEST(CryptoTest, Utf8LossyReplacesEachMaximalInvalidSubpart) {
  struct Case {
    std::string_view name, bytesHex, expected;
  } cases[] = {
      {"ascii and multi-byte kept", "41c3a9e282acf09f9880", "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"lone continuation", "4180", "A\xEF\xBF\xBD"},
      {"unused lead bytes", "c0c1f5ff", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"truncated three-byte then ascii", "e28241",
       "\xEF\xBF\xBD"
       "A"},
      {"truncated at end", "f09f98", "\xEF\xBF\xBD"},
      {"overlong", "e08080", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "eda080", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"above U+10FFFF", "f4908080", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"nul kept", "410042", std::string_view("A\0B", 3)},
  };
  // A well-formed start of a character is replaced as one unit: e2 82 before 41 gives one U+FFFD.
  // After e0 the next byte must be at least a0, so in e0 80 80 no two bytes belong together and
  // three replacements come out.
  for (const auto& c : cases) EXPECT_EQ(Crypto::DecodeUtf8Lossy(FromHex(c.bytesHex)), c.expected) << c.name;
}

TEST(CryptoTest, EntryNameOfTheSaveKeyIsFixed) {
  // MD5("gameData") = 3e40 c24f 654b 5db3 1354 4900 af53 b5f7
  const std::string name = Crypto::DecodeUtf8Lossy(Crypto::Md5("gameData"));
  // Bytes below 80 stay as they are, even 13 and 00. c2 would need a continuation byte but 4f
  // follows, so it is replaced alone, as are b3, af, b5 and f7. The zero is appended as a char
  // because inside a literal it would end the text.
  const std::string expected =
      std::string(">@\xEF\xBF\xBDOeK]\xEF\xBF\xBD\x13TI") + '\0' + "\xEF\xBF\xBDS\xEF\xBF\xBD\xEF\xBF\xBD";
  EXPECT_EQ(name, expected);
  EXPECT_EQ(Crypto::DecodeUtf8Strict(Crypto::View(name)), name);  // the result is well-formed
}

TEST(CryptoTest, Utf8StrictNamesTheOffset) {
  EXPECT_EQ(Crypto::DecodeUtf8Strict(FromHex("41c3a9")), "A\xC3\xA9");
  try {
    // The character e2 82 lacks its third byte. The offset is where it begins, 2, not the end of
    // the input, 4.
    Crypto::DecodeUtf8Strict(FromHex("4142e282"));
    FAIL() << "truncated character accepted";
  } catch (const CryptoError& error) {
    EXPECT_NE(std::string(error.what()).find("byte 2"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
