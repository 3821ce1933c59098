#pragma once
// A text the scene data binds to a component, such as one shipped data table. It is either
// a file of the content pack's table folder, read when the text is asked for, or a text
// given directly (scene data built in code, tests). An unbound asset has no text.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Room to read files into, kept from one file to the next, so that a reader going through
// many files does not take (and clear) fresh memory for each.
class TextBuffer {
 public:
  // At least `size` bytes, not cleared; what the room held is lost when it has to grow.
  char* Room(std::size_t size);

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

class TextAsset {
 public:
  TextAsset() = default;

  // A file of the table folder (ContentDirectory::TablesDirectory()).
  static TextAsset Shipped(std::string fileName);
  static TextAsset FromText(std::string name, std::string text);

  bool Bound() const { return kind_ != Kind::Unbound; }
  const std::string& Name() const { return name_; }

  // The whole text. Throws std::runtime_error naming the asset when it is unbound or its
  // file cannot be read.
  std::string ReadText() const;
  // The same text, for a reader that goes through many assets: a file is read into `buffer`,
  // a given text is not copied at all. The view lives until the buffer is used again or the
  // asset changes. Throws as ReadText() does.
  std::string_view ReadText(TextBuffer& buffer) const;

 private:
  enum class Kind { Unbound, File, Text };
  std::runtime_error NotBound() const;

  Kind kind_ = Kind::Unbound;
  std::string name_;
  std::string text_;
};
