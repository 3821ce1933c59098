/*
 * Passes on the platform's reachability report, asked for at each call.
 */
#include "core/social/Connect_Manager.h"

#include "engine/SceneObject.h"
#include "engine/platform/Device.h"

Connect_Manager* Connect_Manager::instance = nullptr;

bool Connect_Manager::IsInterneted() const { return engine::Device::NetworkReachable(); }
