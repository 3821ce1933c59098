#pragma once
// Collection, book and passive-skill rows name the ability their bonus raises. Their bonuses
// are summed into vectors with one slot per ability 1 to 24 (abilities 25 and 26 have none),
// so a row naming any other ability is a content fault. It is reported when the tables load,
// naming the table, the line and the row, rather than found later in play.

class DataTables;

class CollectionTableCheck {
 public:
  // Throws TableLoadError for the first row whose ability has no slot.
  static void Run(const DataTables& tables);

  static constexpr int kFirstSlot = 1;
  static constexpr int kLastSlot = 24;
};
