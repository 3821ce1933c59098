#pragma once
// By-name calls. Each component class that may be called by name (buttons, SendMessage,
// routines started by name) lists those methods once, in one table next to the class:
//
//   const engine::MethodTable* Gate::Methods() const {
//     static const auto table = engine::MethodTable::Of<Gate>({
//         {"Rise", &Gate::Rise},                        // engine::Routine Rise(float)
//         {"Shut", &Gate::Shut},                        // engine::Routine Shut()
//         {"Ring", &Gate::Ring},                        // void Ring(), no argument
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
// A name is bound once. Two rows of one name in a table are an error in the developer log when
// the table is built, naming both owners, and the second row is refused; so are two components of
// one object whose tables bind one name with different rows (SceneObject::AddComponent), the
// later one's. An object made of several parts holds each as a component of its own, with its
// own table.
//
// A component class that derives from plain classes (not components) takes in their rows, each
// listed next to the plain class's own operations:
//
//   const engine::MethodTable::PartRows<CountPart>& CountPart::Rows() {
//     static const engine::MethodTable::PartRows<CountPart> rows = {{"Add", &CountPart::Add}};
//     return rows;
//   }
//   ...
//   auto table = engine::MethodTable::Of<Composed>({...its own rows...});
//   table.AddPart<Composed>(CountPart::Rows());

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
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
    for (auto& e : entries) {
      MethodEntry row = e.entry;
      row.owner = &typeid(T);
      table.Add(row);
    }
    return table;
  }

  // Takes in the rows of a part P of the component class T (a base of T), after the rows already
  // listed. A name listed before is an error in the developer log that names both owners, and the
  // second row is refused.
  template <typename T, typename P>
  void AddPart(const PartRows<P>& rows) {
    static_assert(std::is_base_of_v<Component, T>, "by-name calls reach components only");
    static_assert(std::is_base_of_v<P, T>, "a part is a base of the class composed of it");
    for (auto& row : rows) {
      MethodEntry e = row.entry;
      e.part = [](Component& c) -> void* { return static_cast<P*>(&static_cast<T&>(c)); };
      e.owner = &typeid(P);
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
  // The base class's table this one falls back on; nullptr when none.
  const MethodTable* Base() const { return base_; }
  // The readable name of the class that listed a row.
  static std::string OwnerName(const MethodEntry& entry);

 private:
  // The names of a big table, hashed (defined in MethodTable.cpp).
  struct NameIndex;

  // Adds a row; a name this table lists already is refused, with both owners in the log.
  void Add(const MethodEntry& entry);
  static constexpr size_t kScanLimit = 12;

  std::vector<MethodEntry> entries_;
  std::unique_ptr<NameIndex> index_;
  const MethodTable* base_ = nullptr;
};

}  // namespace engine
