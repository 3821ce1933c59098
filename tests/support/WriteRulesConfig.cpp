// Writes the shipped rules configuration (the content pack's scene values of the rules objects,
// as JSON) to the file named, for the rules' tests, which start from it without linking the
// content pack. The file is rewritten only when the text changed. The build names a path in its
// own tree; an argument that starts with '-' is a flag this tool does not have, never a file.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "content/rules/RulesContent.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: " << argv[0] << " FILE\n";
    return 2;
  }
  const std::string text(RulesContent::Text());
  std::ifstream in(argv[1], std::ios::binary);
  if (in && std::string(std::istreambuf_iterator<char>(in), {}) == text) return 0;
  in.close();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  return out ? 0 : 1;
}
