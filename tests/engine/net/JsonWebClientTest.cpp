#include "engine/net/JsonWebClient.h"

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "net/LoopbackHttpServer.h"
#include "support/EngineFixture.h"
#include "support/StepUntil.h"

namespace {

// Frames of 0.25 s of game time, so retries come quickly, for up to 20 s of wall time.
bool StepUntil(const std::function<bool()>& done) { return testing_support::StepUntil(done, 20.0, 0.25f); }

using engine::net::JsonWebClient;
using engine::net::QueryFields;

struct Reply {
    bool ok = false;
    std::string note;
};
void from_json(const nlohmann::json& j, Reply& r) {
    j.at("ok").get_to(r.ok);
    j.at("note").get_to(r.note);
}

struct Echo {
    nlohmann::json fields;
};
void from_json(const nlohmann::json& j, Echo& e) { e.fields = j; }

struct Query {
    QueryFields fields;
    QueryFields Fields() const { return fields; }
};

struct Outcomes {
    int successes = 0;
    int errors = 0;
    std::string error;
    nlohmann::json lastFields;
};

// A few more frames, to see that nothing else arrives.
void Settle() {
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Instance().Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class JsonWebClientTest : public testing_support::EngineTest {
protected:
    testing_support::LoopbackHttpServer server;
    engine::net::HttpClient http;
    JsonWebClient client{http};
    Outcomes out;

    std::function<void(const Reply&)> OnReply() {
        return [this](const Reply& r) {
            ++out.successes;
            EXPECT_TRUE(r.ok);
        };
    }
    JsonWebClient::ErrorCallback OnError() {
        return [this](const std::string& text) {
            ++out.errors;
            out.error = text;
        };
    }
};

TEST_F(JsonWebClientTest, TransportFailuresAreRetriedUpToThreeAttempts) {
    struct Case {
        int failures;
        int successes, errors, calls;
    };
    const Case cases[] = {
        {0, 1, 0, 1},
        {2, 1, 0, 3},  // two transport failures, then the reply: one success
        {3, 0, 1, 3},  // the third failure is the last attempt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.failures << " failures");
        testing_support::LoopbackHttpServer flaky;
        flaky.SetFlakyFailures(c.failures);
        out = {};
        client.GetJson<Reply>(flaky.Url("/flaky"), OnReply(), OnError());
        ASSERT_TRUE(StepUntil([&] { return out.successes + out.errors > 0; }));
        Settle();
        EXPECT_EQ(out.successes, c.successes);
        EXPECT_EQ(out.errors, c.errors);
        EXPECT_EQ(flaky.FlakyCalls(), c.calls);
        if (c.errors) {
            EXPECT_EQ(out.error.rfind(std::string(JsonWebClient::kGiveUpPrefix), 0), 0u);
        }
    }
}

TEST_F(JsonWebClientTest, AnHttpErrorIsReportedOnceWithoutRetry) {
    client.GetJson<Reply>(server.Url("/status/500"), OnReply(), OnError());
    ASSERT_TRUE(StepUntil([&] { return out.errors > 0; }));
    Settle();
    EXPECT_EQ(out.errors, 1);
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(server.Served(), 1);
}

TEST_F(JsonWebClientTest, AReplyOfTheWrongShapeIsAnErrorNotASuccess) {
    // /query answers {} here, which lacks the reply's members.
    client.GetJson<Reply>(server.Url("/query"), OnReply(), OnError());
    ASSERT_TRUE(StepUntil([&] { return out.errors > 0; }));
    EXPECT_EQ(out.successes, 0);
}

TEST_F(JsonWebClientTest, QueryValuesArriveUnchanged) {
    const Query query{{{"name", "a&b=c"}, {"plain", "x y+z"}, {"k&=", "\xc3\xa9\xe2\x82\xac"}, {"empty", ""}}};
    client.GetJsonWithQuery<Query, Echo>(server.Url("/query"), &query, [this](const Echo& e) {
        ++out.successes;
        out.lastFields = e.fields;
    });
    ASSERT_TRUE(StepUntil([&] { return out.successes > 0; }));
    EXPECT_EQ(out.lastFields, (nlohmann::json{
                                  {"name", "a&b=c"}, {"plain", "x y+z"}, {"k&=", "\xc3\xa9\xe2\x82\xac"}, {"empty", ""}}));
}

TEST(JsonWebClientQuery, QueryTextEncodesEveryPart) {
    EXPECT_EQ(JsonWebClient::QueryText({}), "");
    EXPECT_EQ(JsonWebClient::QueryText({{"a", "1"}, {"b", "x&y=z"}}), "?a=1&b=x%26y%3Dz");
}

TEST_F(JsonWebClientTest, PostSendsTheJsonBody) {
    // Posts to /raw, which answers what it saw; the JSON body is the request object.
    nlohmann::json seen;
    client.PostJson<nlohmann::json, Echo>(server.Url("/raw"), nlohmann::json{{"n", 7}}, [&](const Echo& e) {
        ++out.successes;
        seen = e.fields;
    });
    ASSERT_TRUE(StepUntil([&] { return out.successes > 0; }));
    EXPECT_EQ(nlohmann::json::parse(seen.at("body").get<std::string>()), (nlohmann::json{{"n", 7}}));
    EXPECT_EQ(seen.at("contentType"), std::string(JsonWebClient::kContentType));
}

}  // namespace
