/*
 * Shows the sign-in message through its slot; an empty slot would do nothing silently, so that
 * case is logged.
 */
#include "core/SocialHooks.h"

#include "engine/Log.h"

void SocialHooks::NeedLoginMessage() {
  if (SYS_MSG_NEED_LOGIN.Filled()) {
    SYS_MSG_NEED_LOGIN();
  } else {
    engine::Log::Dev("sign-in needed");
  }
}
