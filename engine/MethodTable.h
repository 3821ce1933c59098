#pragma once
// By-name calls. Each component class that may be called by name (buttons, SendMessage,
// routines started by name) lists those methods once, in one table next to the class:
//
//   const engine::MethodTable* Lobby_Main::Methods() const {
//     static const auto table = engine::MethodTable::Of<Lobby_Main>({
//         {"toworld", &Lobby_Main::toworld},            // no argument
//         {"SetNum", &Lobby_Main::SetNum},              // void SetNum(int)
//         {"Wait_Save", &Lobby_Main::Wait_Save},        // engine::Routine Wait_Save(float)
//     }, Component::Methods());                         // optional: the base class's table
//     return &table;
//   }
//
// The argument kind of each method comes from its parameters: () none, (int) int, (bool),
// (float), (double), (std::string) string, (int, int) int pair, (int, int, int) int triple,
// (float, float) float pair, (Vector3) vector, (std::vector<int>) int list. Method names
// must be string literals (the table keeps pointers to them). A table with routine methods
// is written where engine/Routine.h is included (next to the routines themselves).
//
// A component composed of parts (plain classes it derives from, each with its own header and
// file) takes in each part's rows, which the part lists next to its own operations:
//
//   const engine::MethodTable::PartRows<Lobby_Wallet>& Lobby_Wallet::Rows() {
//     static const engine::MethodTable::PartRows<Lobby_Wallet> rows = {
//         {"SAVE_DATA", &Lobby_Wallet::SAVE_DATA},
//     };
//     return rows;
//   }
//   ...
//   auto table = engine::MethodTable::Of<Lobby_Main>({...its own rows...});
//   table.AddPart<Lobby_Main>(Lobby_Wallet::Rows());

#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/detail/MethodCall.h"

namespace engine {

class Component;

class MethodTable {
 public:
  // One line of a class's table: a name and a member function of T (or of a base of T).
  template <typename T>
  struct Entry {
    template <typename R, typename C, typename... A>
    Entry(const char* name, R (C::*fn)(A...)) : entry(detail::MakeEntry<T, R, decltype(fn), A...>(name, fn)) {}
    template <typename R, typename C, typename... A>
    Entry(const char* name, R (C::*fn)(A...) const) : entry(detail::MakeEntry<T, R, decltype(fn), A...>(name, fn)) {}
    MethodEntry entry;
  };

  // One line of a part's rows: a name and a member function of the part P.
  template <typename P>
  struct PartEntry {
    template <typename R, typename C, typename... A>
    PartEntry(const char* name, R (C::*fn)(A...)) : entry(detail::MakePartEntry<P, R, decltype(fn), A...>(name, fn)) {}
    template <typename R, typename C, typename... A>
    PartEntry(const char* name, R (C::*fn)(A...) const)
        : entry(detail::MakePartEntry<P, R, decltype(fn), A...>(name, fn)) {}
    MethodEntry entry;
  };
  template <typename P>
  using PartRows = std::vector<PartEntry<P>>;

  template <typename T>
  static MethodTable Of(std::initializer_list<Entry<T>> entries, const MethodTable* base = nullptr) {
    static_assert(std::is_base_of_v<Component, T>, "by-name calls reach components only");
    MethodTable table;
    table.base_ = base;
    for (auto& e : entries) table.Add(e.entry);
    return table;
  }

  // Takes in the rows of a part P of the component class T (a base of T), after the rows already
  // listed; a name listed before keeps its first line.
  template <typename T, typename P>
  void AddPart(const PartRows<P>& rows) {
    static_assert(std::is_base_of_v<Component, T>, "by-name calls reach components only");
    static_assert(std::is_base_of_v<P, T>, "a part is a base of the class composed of it");
    for (auto& row : rows) {
      MethodEntry e = row.entry;
      e.part = [](Component& c) -> void* { return static_cast<P*>(&static_cast<T&>(c)); };
      Add(e);
    }
  }

  MethodTable();
  MethodTable(MethodTable&&) noexcept;
  MethodTable& operator=(MethodTable&&) noexcept;
  ~MethodTable();

  // The entry for a name, in this table or its bases; nullptr when none.
  const MethodEntry* Find(std::string_view name) const;
  const std::vector<MethodEntry>& Entries() const { return entries_; }

 private:
  // The names of a big table, hashed (defined in MethodTable.cpp).
  struct NameIndex;

  void Add(const MethodEntry& entry);
  static constexpr size_t kScanLimit = 12;

  std::vector<MethodEntry> entries_;
  std::unique_ptr<NameIndex> index_;
  const MethodTable* base_ = nullptr;
};

}  // namespace engine
