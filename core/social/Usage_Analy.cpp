#include "core/social/Usage_Analy.h"

Usage_Analy* Usage_Analy::instance = nullptr;
