#pragma once
// A text the scene data binds to a component, such as one shipped data table. It is either
// a file of the content pack's table folder, read when the text is asked for, or a text
// given directly (scene data built in code, tests). An unbound asset has no text.

#include <string>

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

 private:
  enum class Kind { Unbound, File, Text };
  Kind kind_ = Kind::Unbound;
  std::string name_;
  std::string text_;
};
