#pragma once
// Command lines read from a script or the terminal, at most kMaxLine bytes each: a script
// that is not text (a device, a binary file) must not be read into memory as one line.

#include <cstddef>
#include <istream>
#include <string>

constexpr size_t kMaxLine = 4096;

enum class LineRead { Line, End, TooLong };

// Reads the next line (without its newline) into line. A last line without a newline is a
// line; TooLong stops at kMaxLine bytes with the rest of that line unread.
LineRead ReadLine(std::istream& in, std::string& line);
