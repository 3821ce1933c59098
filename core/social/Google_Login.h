#pragma once

#include "engine/Component.h"

// Placed by the scene data beside the sign-in objects; it has no behaviour of its own.
class Google_Login : public engine::Component {};
