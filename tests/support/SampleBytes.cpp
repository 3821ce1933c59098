/*
 * Defines sample bytes that open with the PNG signature.
 */
#include "tests/support/SampleBytes.h"

namespace testsupport {

const std::string kPng("\x89PNG\r\n\x1a\npicture", 15);

}  // namespace testsupport
