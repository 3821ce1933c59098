/*
 * Gives a table's text cells their characters, in one of two ways. Own makes a private heap copy
 * that the text's destructor frees, while Keep packs the characters into the store's blocks and
 * leaves the field unowned. Both end the characters in a NUL and leave an empty text without any.
 */
#include "data/TableText.h"

#include <algorithm>
#include <cstring>
#include <ostream>

// Frees nothing first, so it is called only on a newly constructed text.
void TableText::Own(std::string_view text) {
  if (text.empty()) return;
  auto copy = std::make_unique_for_overwrite<char[]>(text.size() + 1);
  std::memcpy(copy.get(), text.data(), text.size());
  copy[text.size()] = '\0';
  data_ = copy.release();
  size_ = static_cast<uint32_t>(text.size());
  owned_ = true;
}

TableText::TableText(TableText&& other) {
  if (other.owned_) {
    swap(other);
  } else {
    Own(other.view());
  }
}

std::ostream& operator<<(std::ostream& out, const TableText& text) { return out << text.view(); }

void TableTextStore::Keep(std::string_view text, TableText& field) {
  if (text.empty()) {
    field = TableText();
    return;
  }
  TableText kept;
  kept.size_ = static_cast<uint32_t>(text.size());
  if (text == last_) {
    kept.data_ = last_.data();
    field.swap(kept);  // what the field held goes with `kept`
    return;
  }
  const std::size_t need = text.size() + 1;
  if (left_ < need) {
    // Blocks run 512, 1024 and so on to 32768 bytes; a longer text gets a block of its exact size.
    const std::size_t size = std::max(need, nextBlock_);
    nextBlock_ = std::min(nextBlock_ * 2, kBlock);
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    free_ = blocks_.back().get();
    left_ = size;
  }
  std::memcpy(free_, text.data(), text.size());
  free_[text.size()] = '\0';
  kept.data_ = free_;
  last_ = std::string_view(free_, text.size());
  field.swap(kept);  // what the field held goes with `kept`
  free_ += need;
  left_ -= need;
}
