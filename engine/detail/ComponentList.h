#pragma once
// Engine internals: the components of one object, in order, owned. Most objects carry one or
// two, which are kept in the object itself; a longer list goes to the heap.

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace engine {
class Component;
}

namespace engine::detail {

class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() { Clear(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Component* operator[](size_t i) const { return data()[i]; }
  Component* const* begin() const { return data(); }
  Component* const* end() const { return data() + size_; }

  void push_back(std::unique_ptr<Component> c) {
    if (size_ == capacity_) Grow();
    data()[size_++] = c.release();
  }
  // Takes the component at i out of the list, keeping the order of the rest.
  std::unique_ptr<Component> Take(size_t i) {
    Component** d = data();
    std::unique_ptr<Component> taken(d[i]);
    std::memmove(d + i, d + i + 1, (size_ - i - 1) * sizeof(Component*));
    size_--;
    return taken;
  }

 private:
  static constexpr uint32_t kInline = 2;
  Component** data() { return capacity_ > kInline ? heap_ : inline_; }
  Component* const* data() const { return capacity_ > kInline ? heap_ : inline_; }
  void Grow() {
    const uint32_t capacity = capacity_ * 2;
    auto* grown = new Component*[capacity];
    std::memcpy(grown, data(), size_ * sizeof(Component*));
    if (capacity_ > kInline) delete[] heap_;
    heap_ = grown;
    capacity_ = capacity;
  }
  // Deletes the components first to last, as they were added.
  void Clear();

  union {
    Component* inline_[kInline];
    Component** heap_;
  };
  uint32_t size_ = 0;
  uint32_t capacity_ = kInline;
};

}  // namespace engine::detail
