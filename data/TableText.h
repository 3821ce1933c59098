#pragma once
// A text cell of a table record. The rows a table load reads keep their texts in the table's
// own store (TableTextStore), so a load makes no string of its own for every cell; any other
// text (a record built in code, a copy of a row) owns its characters. A copy or a move always
// owns its characters, so a text points into a store only while it stays in the row the load
// made, inside the table that holds the store. Either way the characters end in a NUL.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TableTextStore;

class TableText {
 public:
  TableText() noexcept = default;
  // Implicit, as the std::string fields the records had: `row.EN = "Sword";`.
  TableText(std::string_view text) { Own(text); }                            // NOLINT(google-explicit-constructor)
  TableText(const std::string& text) : TableText(std::string_view(text)) {}  // NOLINT
  TableText(const char* text) : TableText(std::string_view(text)) {}         // NOLINT
  TableText(const TableText& other) : TableText(other.view()) {}
  // Takes an owned text over; a text in a store is copied, since the store stays behind.
  TableText(TableText&& other);
  TableText& operator=(TableText other) noexcept {
    swap(other);
    return *this;
  }
  ~TableText() {
    if (owned_) delete[] data_;
  }

  void swap(TableText& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(owned_, other.owned_);
  }

  const char* c_str() const noexcept { return data_ != nullptr ? data_ : ""; }
  const char* data() const noexcept { return c_str(); }
  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::string_view view() const noexcept { return {c_str(), size_}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
  operator std::string() const { return str(); }                 // NOLINT(google-explicit-constructor)

  // Also compares two texts (the other one is taken as its view).
  friend bool operator==(const TableText& a, std::string_view b) noexcept { return a.view() == b; }

 private:
  friend class TableTextStore;

  void Own(std::string_view text);

  // A table keeps thousands of texts: the size is held in 32 bits (a cell is never 4 GB).
  const char* data_ = nullptr;
  uint32_t size_ = 0;
  bool owned_ = false;
};

std::ostream& operator<<(std::ostream& out, const TableText& text);

// The characters of the texts a table's rows keep, in blocks that never move while the store
// lives (a moved store takes its blocks along). A copied table copies its rows, whose texts
// then own their characters, so a store's copy starts empty and assigning one changes nothing.
class TableTextStore {
 public:
  TableTextStore() = default;
  TableTextStore(const TableTextStore&) noexcept {}
  TableTextStore& operator=(const TableTextStore&) noexcept { return *this; }
  TableTextStore(TableTextStore&&) noexcept = default;
  TableTextStore& operator=(TableTextStore&&) noexcept = default;
  ~TableTextStore() = default;

  // Copies the text into the store and points `field` at the copy (an empty text keeps nothing).
  // A text the same as the one kept just before shares its characters (a row that says one
  // thing in every language keeps it once).
  void Keep(std::string_view text, TableText& field);

 private:
  // Blocks start small and double up to the largest, so a small table holds little.
  static constexpr std::size_t kFirstBlock = 512;
  static constexpr std::size_t kBlock = 32 * 1024;

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
  std::size_t nextBlock_ = kFirstBlock;
  std::string_view last_;  // the text kept last, in the store
};
