/*
 * Keeps a picture's undecoded bytes together with their source, and tells PNG and JPEG apart from
 * other data by their leading signature bytes alone.
 */
#include "world/UITexture.h"

#include <utility>

void UITexture::SetImage(std::string bytes, std::string source) {
  image_ = std::move(bytes);
  source_ = std::move(source);
}

void UITexture::Clear() {
  image_.clear();
  source_.clear();
}

bool UITexture::IsImage(std::string_view bytes) {
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  static constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
  return bytes.starts_with(kPng) || bytes.starts_with(kJpeg);
}
