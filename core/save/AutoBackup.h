#pragma once

#include "engine/Component.h"

// Where a platform backs the data directory up on its own, the game would mark its files as
// not to be backed up here; nothing on this machine does.
class AutoBackup : public engine::Component {
 public:
  void OnFirstFrame() override {}
  void SetiCloudNoBackupFlag() {}
};
