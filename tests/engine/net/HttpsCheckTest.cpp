// HTTPS is checked by default: a server whose certificate nobody vouches for is refused.
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "support/EngineFixture.h"

namespace {

// A self-signed certificate for 127.0.0.1, made fresh for the test.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        if (X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, san, -1);
            X509_EXTENSION_free(san);
        }
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

class HttpsCheckTest : public testing_support::EngineTest {};

TEST_F(HttpsCheckTest, SelfSignedServerIsRefused) {
    SelfSigned identity;
    ASSERT_NE(identity.key, nullptr);
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    bool served = false;
    server.Get("/", [&](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("hello", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });

    engine::net::HttpClient client;
    std::optional<engine::net::HttpResult> result;
    client.Get("https://127.0.0.1:" + std::to_string(port) + "/",
               [&](const engine::net::HttpResult& r) { result = r; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Instance().Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    server.stop();
    thread.join();

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->networkError);
    EXPECT_TRUE(result->body.empty());
    // Refused for the certificate, not for some other fault of the set-up.
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
    EXPECT_FALSE(served);
}

}  // namespace
