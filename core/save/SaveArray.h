#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

// Raised when code indexes a save-record array outside its current length (loading keeps a
// stored array longer than today's, and code may replace one): every access is checked and names
// the member, instead of touching memory it does not own.
class SaveIndexError : public std::out_of_range {
 public:
  SaveIndexError(const char* member, std::ptrdiff_t index, std::size_t length)
      : std::out_of_range(Describe(member, index, length)) {}

 private:
  static std::string Describe(const char* member, std::ptrdiff_t index, std::size_t length) {
    return std::string("save record ") + (member ? member : "?") + "[" + std::to_string(index) +
           "] is out of range (length " + std::to_string(length) + ")";
  }
};

// A fixed-length array of the save record. The constructor gives the member's length; only
// loading replaces it (with a stored length longer than that). Elements are real T (bool included),
// so `auto& v = record.Skin_Bool[3];` works as for any other element type.
template <class T>
class SaveArray {
 public:
  using value_type = T;

  SaveArray() = default;
  SaveArray(const char* member, std::size_t length) : name_(member) { Replace(length); }

  SaveArray(const SaveArray& other) : name_(other.name_) { CopyFrom(other); }
  SaveArray& operator=(const SaveArray& other) {
    // The target keeps its own member name: assigning one array to another copies the values.
    if (this != &other) {
      if (!name_) name_ = other.name_;
      CopyFrom(other);
    }
    return *this;
  }
  SaveArray(SaveArray&&) noexcept = default;
  SaveArray& operator=(SaveArray&& other) noexcept {
    if (this != &other) {
      if (other.name_) name_ = other.name_;
      items_ = std::move(other.items_);
      length_ = other.length_;
      other.length_ = 0;
    }
    return *this;
  }

  T& operator[](std::ptrdiff_t index) { return items_[Check(index)]; }
  const T& operator[](std::ptrdiff_t index) const { return items_[Check(index)]; }

  // Length as the game's int counters use it, and as the standard library spells it.
  std::int32_t Length() const { return static_cast<std::int32_t>(length_); }
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  const char* Name() const { return name_ ? name_ : ""; }

  T* begin() { return items_.get(); }
  T* end() { return items_.get() + length_; }
  const T* begin() const { return items_.get(); }
  const T* end() const { return items_.get() + length_; }

  void Fill(const T& value) { std::fill(begin(), end(), value); }

  // Drops every element and makes `length` default ones (used by loading).
  void Replace(std::size_t length) {
    items_ = length ? std::make_unique<T[]>(length) : nullptr;
    length_ = length;
  }

  friend bool operator==(const SaveArray& a, const SaveArray& b) {
    return a.length_ == b.length_ && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  std::size_t Check(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= length_) throw SaveIndexError(name_, index, length_);
    return static_cast<std::size_t>(index);
  }
  void CopyFrom(const SaveArray& other) {
    if (length_ != other.length_) Replace(other.length_);
    std::copy(other.begin(), other.end(), begin());
  }

  const char* name_ = nullptr;
  std::unique_ptr<T[]> items_;
  std::size_t length_ = 0;
};
