#pragma once
// A fresh engine for each test: empty scene, zero time, seeded random source,
// in-memory preferences and a temporary data folder removed afterwards.

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of 1/60 s each.
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    const std::string& TempDir() const { return tempDir_; }

private:
    std::string tempDir_;
};

// The repository's data folder (tables, texts, levels, templates).
std::string ContentDir();

}  // namespace testing_support
