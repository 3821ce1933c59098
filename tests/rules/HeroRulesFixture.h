#pragma once
// Rules tests of the hero's numbers: the rules fixture with every collection count cut to 0,
// so a case fills in just the collection entries it is about.

#include "tests/support/rules/RulesFixture.h"

class HeroRulesFixture : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    CutCollections();
    r = &Record();
    t = &tables.Tables();
  }

  GameData* r = nullptr;
  DataTables* t = nullptr;
};
