#pragma once
// A picture downloaded at run time (the promotion splash). It keeps the image's bytes and
// which address they came from; the text front end shows that a picture is there.

#include <string>
#include <string_view>

#include "engine/Component.h"

class UITexture : public engine::Component {
 public:
  bool HasImage() const { return !image_.empty(); }
  const std::string& Image() const { return image_; }
  const std::string& Source() const { return source_; }
  void SetImage(std::string bytes, std::string source);
  void Clear();

  // PNG or JPEG, the two formats the splash can show.
  static bool IsImage(std::string_view bytes);

 private:
  std::string image_;
  std::string source_;
};
