#pragma once
// The rows of one data table, found by their integer key. Rows are kept in the order they
// were added (the table text's order), and a lookup of a key the table lacks throws
// TableKeyError instead of making up an empty row. Readers get const records only. The text
// cells the loader reads are kept in the table's own store (data/TableText.h), which lives
// and moves with the rows.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/TableKeyError.h"
#include "data/TableText.h"

template <typename Record>
class TableDictionary {
 public:
  using value_type = std::pair<int32_t, Record>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  explicit TableDictionary(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  int32_t Count() const { return static_cast<int32_t>(rows_.size()); }
  bool Empty() const { return rows_.empty(); }

  const Record& operator[](int32_t key) const { return at(key); }

  const Record& at(int32_t key) const {
    const Record* row = Find(key);
    if (row == nullptr) throw TableKeyError(name_, key);
    return *row;
  }

  // The row, or nullptr when the table has no such key.
  const Record* Find(int32_t key) const {
    const uint32_t slot = SlotOf(key);
    return slot == kNoSlot ? nullptr : &rows_[slot].second;
  }

  bool ContainsKey(int32_t key) const { return SlotOf(key) != kNoSlot; }

  const_iterator begin() const { return rows_.begin(); }
  const_iterator end() const { return rows_.end(); }

  // Room for this many rows, so a load does not move the rows it already read.
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  // Rows there is room for now.
  std::size_t Capacity() const { return rows_.capacity(); }

  // Adds a row; a key that is already there is refused, the first row stays.
  void Add(int32_t key, Record record);

  // For the loader, which fills a row in place: appends an empty row under a new key (a key
  // already there is refused), and takes the last row back out when its cells turn out bad.
  Record& Append(int32_t key);
  void RemoveLast();
  // For the loader: the store the text cells of appended rows are kept in.
  TableTextStore& Texts() { return texts_; }

 private:
  static constexpr uint32_t kNoSlot = static_cast<uint32_t>(-1);
  // Keys are small row numbers in practice; those are found by direct index, others by hash.
  static constexpr int32_t kDenseLimit = 1 << 16;

  uint32_t SlotOf(int32_t key) const {
    if (key >= 0 && key < kDenseLimit) {
      const auto k = static_cast<std::size_t>(key);
      return k < dense_.size() ? dense_[k] : kNoSlot;
    }
    const auto it = sparse_.find(key);
    return it == sparse_.end() ? kNoSlot : it->second;
  }

  std::string name_;
  TableTextStore texts_;  // before the rows: the characters outlive the texts that point at them
  std::vector<value_type> rows_;
  std::vector<uint32_t> dense_;
  std::unordered_map<int32_t, uint32_t> sparse_;
};

// The loading side, out of the class so that a table set compiled once (extern template) is
// not compiled again by every reader of its rows.

template <typename Record>
void TableDictionary<Record>::Add(int32_t key, Record record) {
  Append(key) = std::move(record);
}

template <typename Record>
Record& TableDictionary<Record>::Append(int32_t key) {
  if (ContainsKey(key)) {
    throw std::invalid_argument("table " + name_ + " already has a row " + std::to_string(key));
  }
  const auto slot = static_cast<uint32_t>(rows_.size());
  // Built in place: a record of many text fields is not made twice to be moved.
  rows_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
  if (key >= 0 && key < kDenseLimit) {
    if (static_cast<std::size_t>(key) >= dense_.size()) dense_.resize(static_cast<std::size_t>(key) + 1, kNoSlot);
    dense_[static_cast<std::size_t>(key)] = slot;
  } else {
    sparse_.emplace(key, slot);
  }
  return rows_.back().second;
}

template <typename Record>
void TableDictionary<Record>::RemoveLast() {
  if (rows_.empty()) return;
  const int32_t key = rows_.back().first;
  if (key >= 0 && key < kDenseLimit) {
    dense_[static_cast<std::size_t>(key)] = kNoSlot;
  } else {
    sparse_.erase(key);
  }
  rows_.pop_back();
}
