// Operations of the shop still to come. Until one is built it logs "not built yet" (once per
// shop) and changes nothing. Whoever builds one defines it in its topic's own file and deletes
// its line here.

#include "engine/Routine.h"
#include "shop/Shop_Script.h"

#define SHOP_PENDING0(name) \
  void Shop_Script::name() { Not_Built(#name); }
#define SHOP_PENDING1(name) \
  void Shop_Script::name(std::int32_t) { Not_Built(#name); }
#define SHOP_PENDING_CLAIM(name) \
  void Shop_Script::name(std::int32_t, bool) { Not_Built(#name); }
#define SHOP_PENDING_TEST(name) \
  bool Shop_Script::name() {    \
    Not_Built(#name);           \
    return false;               \
  }

// Nothing is pending now.
