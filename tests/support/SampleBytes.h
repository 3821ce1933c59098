#pragma once
// Byte strings that stand for downloaded files in tests.

#include <string>

namespace testsupport {

// A picture as the server sends it: the PNG signature, then bytes no test reads.
extern const std::string kPng;

}  // namespace testsupport
