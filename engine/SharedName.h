#pragma once
// A short text that many objects carry alike (an object's name or tag, a sprite's name, a font,
// a button's method): each distinct text is kept once, with a count of its holders, and goes
// with the last of them. A holder keeps a pointer, not a copy. Main thread only, as the objects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
struct SharedNameEntry {
  std::string text;
  uint32_t holders = 0;
  size_t hash = 0;  // of the text, worked out once when the text is first kept
};
extern const std::string kNoName;
}  // namespace detail

class SharedName {
 public:
  SharedName() = default;
  explicit SharedName(std::string_view text);
  SharedName(const SharedName& other) noexcept : entry_(other.entry_) {
    if (entry_) entry_->holders++;
  }
  SharedName(SharedName&& other) noexcept : entry_(other.entry_) { other.entry_ = nullptr; }
  SharedName& operator=(SharedName other) noexcept {
    std::swap(entry_, other.entry_);
    return *this;
  }
  ~SharedName() { Release(); }

  // The text ("" when none). Valid while a holder of the same text lives.
  const std::string& str() const { return entry_ ? entry_->text : detail::kNoName; }
  bool empty() const { return entry_ == nullptr; }
  friend bool operator==(const SharedName& a, std::string_view b) { return a.str() == b; }

  // The distinct texts kept now.
  static size_t Kept();

 private:
  void Release() noexcept;
  detail::SharedNameEntry* entry_ = nullptr;
};

}  // namespace engine
