#pragma once

#include <stdexcept>
#include <string>

// A stored save record that cannot be read: bad Base64, a cipher text that does not decipher
// under this pass phrase, or text that is not the record's JSON. The entry itself is left as it
// was, so the caller can keep it aside and nothing the player saved is lost.
class SaveFormatError : public std::runtime_error {
 public:
  explicit SaveFormatError(const std::string& what) : std::runtime_error(what) {}
};
