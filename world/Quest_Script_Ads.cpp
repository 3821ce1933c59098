// The doubled quest claims' video requests. The advertisement entry is not in this build yet:
// until it is, a request is logged and nothing is shown or paid.

#include <string>

#include "engine/Log.h"
#include "world/Quest_Script.h"

void Quest_Script::QuestEnd_Normal_Video(std::int32_t q_n) {
  if (Can_Claim_Normal(q_n)) engine::Log::Error("Quest_Script::QuestEnd_Normal_Video is not built yet");
}

void Quest_Script::QuestEnd_Video(std::int32_t q_n) {
  if (Can_Claim_Repeat(q_n)) engine::Log::Error("Quest_Script::QuestEnd_Video is not built yet");
}
