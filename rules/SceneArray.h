#pragma once
// A fixed-length array of values that the scene data sets on a rules object. Every access is
// checked: an index outside the array is an error that names the field, never a stray read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

template <class T, std::size_t N>
class SceneArray {
 public:
  explicit SceneArray(const char* name) : name_(name) {}

  T& operator[](std::ptrdiff_t index) { return items_[Check(index)]; }
  const T& operator[](std::ptrdiff_t index) const { return items_[Check(index)]; }

  static constexpr int32_t Length() { return static_cast<int32_t>(N); }
  static constexpr std::size_t size() { return N; }
  const char* Name() const { return name_; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t Check(std::ptrdiff_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
      throw std::out_of_range(std::string("scene array ") + name_ + "[" + std::to_string(index) +
                              "] is out of range (length " + std::to_string(N) + ")");
    return static_cast<std::size_t>(index);
  }

  const char* name_;
  std::array<T, N> items_{};
};
