#pragma once
// The game's rule book: every number the game shows or applies is computed here,
// from the save record, the data tables and the design constants below, and is
// recomputed on every call (nothing is cached). One class for the whole rule book;
// its member functions are defined in one file per topic (DataBaseScript_<Topic>.cpp).
//
// Each topic owns one section of this class. Keep additions inside your topic's
// section so the sections stay easy to find.

class DataBaseScript /* : public engine::Component (set up with the rules skeleton) */ {
 public:
  // ==== Set-up (per-scene singleton) ====


  // ==== Vocabularies and holdings by item type ====


  // ==== Equipment catalogue ====


  // ==== Stage and dungeon rules ====


  // ==== Random pool and unlock levels ====


  // ==== Display helpers ====


  // ==== Hero stat totals and combat power ====


  // ==== Stat components by source ====


  // ==== Upgrades, plus levels and orbs ====


  // ==== Hero, skill and ability formulas ====


  // ==== Experience, enemy scaling and mitigation ====


  // ==== Collections and books ====


  // ==== Prices, packs, break yields and drop tables ====


  // ==== Recipes, draw odds and magic shop ====


  // ==== Quests, mine, stones and best items ====


 private:
  // ==== Private helpers, by topic (same order as above) ====


};
