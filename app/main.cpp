#include <cstdio>

int main() {
  std::puts("swordsman " SWORDSMAN_VERSION);
  return 0;
}
