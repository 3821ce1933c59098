// TEMP-R13: stand-ins for the collection vectors, the weapon plus bonus, the TB passives and the
// sword souls' ability sum that the hero totals call, until the collection and upgrade rules land
// on this branch. Delete this file (and the TEMP-R13 lines of DataBaseScript.h) when merging them.

#include <vector>

#include "rules/DataBaseScript.h"
#include "rules/HeroRulesAccess.h"

using namespace hero_rules;

// Multiplies the plus level p by a factor from the weapon's rarity: 2 for rarities 3 and 4, 3 for
// 5 and 6, 4 for 7, otherwise 1. A rarity 5 weapon at plus 10 gives 30.
int32_t DataBaseScript::Plus_Damage_Weapon(int32_t w, int32_t p){ int r=Equipment().Get_Rare_Equipments(1,w); int m= (r==3||r==4)?2:(r==5||r==6)?3:r==7?4:1; return p*m; }
// Only the equipped TB counts here, unlike the three sums below, which take every owned one. An
// index below 1 means none is equipped and gives 0 without a table lookup.
int32_t DataBaseScript::Get_Plus_Passive_TB_DAMUP_PER(){ int i=Rec().Equiped_18_Tb; return i<1?0:Tables().refTB.at(i).ITME_DAM_UP; }
int32_t DataBaseScript::Get_Plus_Passive_TB_ATK(){ int t=0; for(int i=1;i<=MaxIndex(18);i++) if(Rec().Eq_18_Tb_Bool[i]) t+=Tables().refTB.at(i).ITME_ATK; return t; }
int32_t DataBaseScript::Get_Plus_Passive_TB_DEF(){ int t=0; for(int i=1;i<=MaxIndex(18);i++) if(Rec().Eq_18_Tb_Bool[i]) t+=Tables().refTB.at(i).ITME_DEF; return t; }
// The HP sum also grows with each TB's plus level: base 100, 10 per plus and plus 3 add 130.
int32_t DataBaseScript::Get_Plus_Passive_TB_HP(){ int t=0; for(int i=1;i<=MaxIndex(18);i++) if(Rec().Eq_18_Tb_Bool[i]) t+=Tables().refTB.at(i).ITME_HP+Tables().refTB.at(i).ITME_HP_UP*Rec().Eq_18_Tb_Plus[i]; return t; }
// Sums over every owned sword soul what PairShare gives for ability k, whether or not the soul is
// equipped.
int32_t DataBaseScript::Get_Data_17_EQ_ab_by_index_passive(int32_t k){ int t=0; for(int i=1;i<=MaxIndex(17);i++) if(Rec().Eq_17_Swordsoul_Bool[i]) t+=PairShare(Tables().refSwordsoul.at(i),k); return t; }

// Builds a vector indexed by ability, where rows with the same ability add up. A collected row
// gives its value once plus once per level: value 4 at level 2 gives 12. The vector has slots 0 to
// 24, and v.at throws for an index outside them.
template<class D, class Done, class Lv> static std::vector<int32_t> Lvl(const D& d, int n, Done done, Lv lv){ std::vector<int32_t> v(25,0); for(int i=1;i<=n;i++){ const auto& r=d.at(i); if(done[i]) v.at(r.S_SCO_SP_INDEX)+=r.S_SCO_SP_VALUE+r.S_SCO_SP_VALUE*lv[i]; } return v; }
// The same sum for collections without levels: a collected row adds its value once.
template<class D, class Done> static std::vector<int32_t> Flat(const D& d, int n, Done done){ std::vector<int32_t> v(25,0); for(int i=1;i<=n;i++){ const auto& r=d.at(i); if(done[i]) v.at(r.S_SCO_SP_INDEX)+=r.S_SCO_SP_VALUE; } return v; }
std::vector<int32_t> DataBaseScript::Get_Data_Mon_Collection_Data_All(){ return Lvl(Tables().refMonCollect, MAX_MONCL_INDEX, Rec().MONSTER_COLLECTION, Rec().MONSTER_COLLECTION_LV); }
std::vector<int32_t> DataBaseScript::Get_Data_Wp_Collection_Data_All(){ return Lvl(Tables().refWpCollect, MAX_WP_CL_INDEX, Rec().WP_Break_COLLECTION, Rec().WP_Break_COLLECTION_LV); }
std::vector<int32_t> DataBaseScript::Get_Data_Sd_Collection_Data_All(){ return Lvl(Tables().refSdCollect, MAX_SD_CL_INDEX, Rec().SD_Break_COLLECTION, Rec().SD_Break_COLLECTION_LV); }
std::vector<int32_t> DataBaseScript::Get_Data_Skin_P_Collection_Data_All(){ return Lvl(Tables().refSkinPCollect, MAX_SKIN_PIECE_CL_INDEX, Rec().Skin_Piece_COLLECTION, Rec().Skin_Piece_COLLECTION_LV); }
std::vector<int32_t> DataBaseScript::Get_Data_Mat_Collection_Data_All(){ return Lvl(Tables().refMatCollect, MAX_MATCL_INDEX, Rec().MATERIAL_COLLECTION, Rec().MATERIAL_COLLECTION_LV); }
std::vector<int32_t> DataBaseScript::Get_Data_Eq_Collection_Data_All(){ return Flat(Tables().refEqCollect, MAX_EQCL_INDEX, Rec().EQ_COLLECTION); }
// Reads WP_COLLECTION, a different record field from the WP_Break_COLLECTION of the weapon
// collection above.
std::vector<int32_t> DataBaseScript::Get_Data_Eq2_Collection_Data_All(){ return Flat(Tables().refEq2Collect, MAX_EQCL2_INDEX, Rec().WP_COLLECTION); }
// A row pays only when all its skins are owned. A 0 among the six ids is an empty place and is
// skipped, so a set may have fewer than six.
std::vector<int32_t> DataBaseScript::Get_Data_Skin_Collection_Data_All(){ std::vector<int32_t> v(25,0); for(int i=1;i<=MAX_SKINCL_INDEX;i++){ const auto& r=Tables().refSkinCollect.at(i); int s[6]={r.S_SCO_S1,r.S_SCO_S2,r.S_SCO_S3,r.S_SCO_S4,r.S_SCO_S5,r.S_SCO_S6}; bool ok=true; for(int x:s) if(x!=0 && !Rec().Skin_Bool[x]) ok=false; if(ok) v.at(r.S_SCO_SP_INDEX)+=r.S_SCO_SP_VALUE; } return v; }
// Unlearned skills add nothing. Ability 5 grows by a tenth of its base value per level, so 50 at
// level 3 gives 65; the others grow by 1 per level, so 3 at level 4 gives 7.
std::vector<int32_t> DataBaseScript::Get_Data_Passive_Data_Data_All(){ std::vector<int32_t> v(25,0); for(int i=1;i<=MAX_P_SKILL_INDEX;i++){ const auto& r=Tables().refSkillPassive.at(i); if(!Rec().Skill_Passive[i]) continue; int lv=Rec().Skill_Lv_Passive[i]; v.at(r.SP_INDEX)+= r.SP_INDEX==5 ? r.SP_VALUE+Trunc(F(r.SP_VALUE*lv)*0.1f) : r.SP_VALUE+lv; } return v; }
