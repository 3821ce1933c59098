#pragma once
// The per-ability getters of the collection screens come in families: one prefix per
// collection vector, one suffix per ability slot. They are generated from these lists
// so that the names stay exactly those the screens and the stat totals call, and every
// getter of a family reads its slot the same way.
//
// X(prefix, vector_function, suffix, slot)

// clang-format off
#define DBS_SLOTS_ALL(X, P, V)     \
  X(P, V, Dam, 1)                  \
  X(P, V, Dam_Per, 2)              \
  X(P, V, Def, 3)                  \
  X(P, V, Def_Per, 4)              \
  X(P, V, Hp, 5)                   \
  X(P, V, Hp_Per, 6)               \
  X(P, V, Miss, 7)                 \
  X(P, V, Hit_Success, 8)          \
  X(P, V, Reduction, 9)            \
  X(P, V, Get_Gold, 10)            \
  X(P, V, Get_Item, 11)            \
  X(P, V, Potion_Ability, 12)      \
  X(P, V, Weight, 13)              \
  X(P, V, Magic_Regist, 14)        \
  X(P, V, Magic_Hit_Success, 15)   \
  X(P, V, Skill_Coldtime_Down, 16) \
  X(P, V, Attack_Speed, 17)        \
  X(P, V, Cri_Per, 18)             \
  X(P, V, Cri_Dam, 19)             \
  X(P, V, Double_Per, 20)          \
  X(P, V, Str, 21)                 \
  X(P, V, Dex, 22)                 \
  X(P, V, Int, 23)                 \
  X(P, V, Vit, 24)
// clang-format on

#define DBS_SLOTS_DAM_HP(X, P, V) X(P, V, Dam, 1) X(P, V, Hp, 5)

#define DBS_SLOTS_PERCENTS(X, P, V) X(P, V, Dam_Per, 2) X(P, V, Def_Per, 4) X(P, V, Hp_Per, 6)

// Every family: which vector it reads and which slots it offers.
#define DBS_COLLECTION_GETTERS(X)                                                        \
  DBS_SLOTS_ALL(X, GetData_MonCL_Added_, Get_Data_Mon_Collection_Data_All)               \
  DBS_SLOTS_ALL(X, GetData_MatCL_Added_, Get_Data_Mat_Collection_Data_All)               \
  DBS_SLOTS_ALL(X, GetData_EqCL_Added_, Get_Data_Eq_Collection_Data_All)                 \
  DBS_SLOTS_ALL(X, GetData_Eq2CL_Added_, Get_Data_Eq2_Collection_Data_All)               \
  DBS_SLOTS_DAM_HP(X, GetData_WpCL_Added_, Get_Data_Wp_Collection_Data_All)              \
  DBS_SLOTS_DAM_HP(X, GetData_SdCL_Added_, Get_Data_Sd_Collection_Data_All)              \
  DBS_SLOTS_DAM_HP(X, GetData_Skin_Piece_CL_Added_, Get_Data_Skin_P_Collection_Data_All) \
  DBS_SLOTS_PERCENTS(X, GetData_SkinCL_Added_, Get_Data_Skin_Collection_Data_All)        \
  DBS_SLOTS_PERCENTS(X, GetData_P_SKILL_Added_, Get_Data_Passive_Data_Data_All)
