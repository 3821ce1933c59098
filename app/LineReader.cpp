/*
 * Takes one line byte by byte straight from the stream's buffer, so memory stays bounded.
 */
#include "app/LineReader.h"

LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* source = in.rdbuf();
  if (!source || !in.good()) return LineRead::End;
  for (;;) {
    const int c = source->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return line.empty() ? LineRead::End : LineRead::Line;
    }
    if (c == '\n') return LineRead::Line;
    // The newline is tested first, so 4096 bytes still pass; a 4097th is consumed but not stored.
    if (line.size() >= kMaxLine) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
}
