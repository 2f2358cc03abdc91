#pragma once
// A fresh temporary folder per test, removed afterwards, with helpers to
// write files and to list everything below it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace glintex {

class ContainerTestFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("glintex-container-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& bytes) {
    const std::filesystem::path path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Every path below the root, relative to it.
  std::set<std::string> Tree() const {
    std::set<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
      out.insert(std::filesystem::relative(entry.path(), root_).string());
    }
    return out;
  }

  std::filesystem::path root_;
};

}  // namespace glintex
