#pragma once
// Rules tests of the hero's numbers: the rules fixture with every collection count cut to 0,
// so a case fills in just the collection entries it is about.

#include "tests/support/rules/RulesFixture.h"

class HeroRulesFixture : public RulesFixture {
 protected:
  void SetUp() override {
    RulesFixture::SetUp();
    db->MAX_MONCL_INDEX = db->MAX_WP_CL_INDEX = db->MAX_SD_CL_INDEX = db->MAX_SKIN_PIECE_CL_INDEX = 0;
    db->MAX_MATCL_INDEX = db->MAX_EQCL_INDEX = db->MAX_EQCL2_INDEX = db->MAX_SKINCL_INDEX = 0;
    db->MAX_P_SKILL_INDEX = 0;
    r = &Record();
    t = &tables.Tables();
  }

  GameData* r = nullptr;
  DataTables* t = nullptr;
};
