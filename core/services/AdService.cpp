#include "core/services/AdService.h"

#include "core/State_Manager.h"

// The input lock asks the same, below the services.
bool AdService::Video_Open() { return State_Manager::Video_Covers_Screen(); }
