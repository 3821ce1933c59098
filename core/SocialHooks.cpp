#include "core/SocialHooks.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Numbers.h"

std::string SocialHooks::NumberGold(double number) {
  if (Get_String_Number_Gold.Filled()) return Get_String_Number_Gold(number);
  return engine::IntToText(engine::TruncToInt64(std::round(number)));
}

void SocialHooks::NeedLoginMessage() {
  if (SYS_MSG_NEED_LOGIN.Filled()) {
    SYS_MSG_NEED_LOGIN();
  } else {
    engine::Log::Dev("sign-in needed");
  }
}
