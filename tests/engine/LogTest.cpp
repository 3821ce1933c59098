#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "tests/support/EngineHarness.h"

namespace fs = std::filesystem;

namespace {

// dev.log on a disk that is full (a link to /dev/full, which refuses every write) until the link
// is taken away and the file can be made.
class LogTest : public EngineTest {
 protected:
  fs::path dir = fs::temp_directory_path() / ("swordsman-log-" + std::to_string(getpid()));
  fs::path file = dir / "dev.log";
  void SetUp() override {
    EngineTest::SetUp();
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_symlink("/dev/full", file);
  }
  void TearDown() override {
    engine::Log::Open({});
    fs::remove_all(dir);
    EngineTest::TearDown();
  }
  std::string Written() const {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void DiskFreed() { fs::remove(file); }
};

TEST_F(LogTest, LinesAFullDiskRefusedAreWrittenOnceItTakesThemASecondLater) {
  engine::Log::Open(file.string());
  engine::Log::Dev("one");
  DiskFreed();
  engine::Log::Dev("two");  // within the second: kept, not tried
  EXPECT_FALSE(fs::exists(file));
  Frames(60);
  engine::Log::Dev("three");
  EXPECT_EQ(Written(), "one\ntwo\nthree\n");
  engine::Log::Dev("four");
  EXPECT_EQ(Written(), "one\ntwo\nthree\nfour\n");
}

TEST_F(LogTest, WhatTheFileHasNotTakenIsTriedOnceMoreAtClose) {
  engine::Log::Open(file.string());
  engine::Log::Error("refused");
  DiskFreed();
  engine::Log::Close();
  EXPECT_EQ(Written(), "Error: refused\n");
}

}  // namespace
