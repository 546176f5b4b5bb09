// The developer uploads: the overlay's test upload and the step tracker's list, against
// a loopback server.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "net/LoopbackHttpServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"
#include "ui/screens/devtools/DebugOverlay.h"
#include "ui/screens/devtools/StepTracker.h"

namespace {

using testing_support::StepUntil;

using devtools::DebugOverlay;
using devtools::StepTracker;

// The server is a member, so each test has its own and the requests stay on the local machine.
class DevUploadTest : public testing_support::EngineTest {
protected:
    testing_support::LoopbackHttpServer server;
};

TEST_F(DevUploadTest, OverlayTestUploadLogsSuccessOrTheError) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // /echo takes a form; /nowhere is no route (status 404).
    for (const Case& c : {Case{"/echo", "test upload done"}, Case{"/nowhere", "test upload failed: "}}) {
        SCOPED_TRACE(c.path);
        // A new capture per case keeps the first upload's success line out of the second case's
        // checks.
        engine::LogCapture log;
        auto* overlay = engine::GameObject::Create("Overlay")->AddComponent<DebugOverlay>();
        overlay->testUploadUrl = server.Url(c.path);
        EXPECT_TRUE(overlay->StartTestUpload());
        // StartTestUpload reports only that the upload began; its outcome is logged later, while
        // the engine steps.
        ASSERT_TRUE(StepUntil([&] { return log.Contains(c.expected); }));
        // Wrapped in a view so that the characters are compared and not the pointers. A failed
        // upload must not report success as well.
        if (std::string_view(c.path) == "/nowhere") {
            EXPECT_FALSE(log.Contains("test upload done"));
        }
    }
}

TEST_F(DevUploadTest, LogReplyWritesTheReplyText) {
    engine::LogCapture log;
    // LogReply is static and reads a finished result, so neither an overlay nor the server takes
    // part.
    engine::net::HttpResult result;
    result.body = "{\"ok\":1}";
    DebugOverlay::LogReply(result);
    EXPECT_TRUE(log.Contains("{\"ok\":1}"));
}

TEST_F(DevUploadTest, StepTrackerIsOnePerSceneAndPostsItsStepsAsJson) {
    StepTracker& tracker = StepTracker::Ensure();
    // The second call has to return the tracker that the first one made, hence the comparison of
    // addresses.
    EXPECT_EQ(&StepTracker::Ensure(), &tracker);
    EXPECT_EQ(tracker.gameObject().Name(), StepTracker::kObjectName);
    EXPECT_EQ(tracker.StepsJson(), "[]");
    tracker.steps = {devtools::StepCodes::kStep1, devtools::StepCodes::kStep31Second, devtools::StepCodes::kStep8622};
    EXPECT_EQ(tracker.StepsJson(), "[1,31,8622]");

    tracker.uploadUrl = server.Url("/echo");
    tracker.Upload();
    ASSERT_TRUE(StepUntil([&] { return !tracker.LastOutcome().empty(); }));
    EXPECT_EQ(tracker.LastOutcome(), StepTracker::kUploadDone);

    tracker.uploadUrl = server.Url("/nowhere");
    tracker.Upload();
    // The first outcome is not empty, so waiting for any text would end at once; the wait is for a
    // change. The check below then rules out an outcome that was merely cleared.
    ASSERT_TRUE(StepUntil([&] { return tracker.LastOutcome() != StepTracker::kUploadDone; }));
    EXPECT_FALSE(tracker.LastOutcome().empty());
}

}  // namespace
