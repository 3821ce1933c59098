#include "core/services/AdService.h"

#include "core/State_Manager.h"

// The input lock asks the same, below the services.
bool AdService::VideoOpen() { return State_Manager::VideoCoversScreen(); }
