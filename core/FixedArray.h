#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// A fixed-length array member of a manager or of the values the scene data sets on it. Every
// access is checked: an index outside the array is an error that names the member, never a stray
// read or write.
template <class T, std::size_t N>
class FixedArray {
 public:
  explicit FixedArray(const char* name) : name_(name) {}

  T& operator[](std::ptrdiff_t index) { return items_[Check(index)]; }
  const T& operator[](std::ptrdiff_t index) const { return items_[Check(index)]; }

  static constexpr std::int32_t Length() { return static_cast<std::int32_t>(N); }
  static constexpr std::size_t size() { return N; }
  const char* Name() const { return name_; }

  void Fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t Check(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
      throw std::out_of_range(std::string(name_) + "[" + std::to_string(index) + "] is out of range (length " +
                              std::to_string(N) + ")");
    return static_cast<std::size_t>(index);
  }

  const char* name_;
  std::array<T, N> items_{};
};
