#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <thread>

using namespace Engine;

namespace {

// A self-signed certificate for 127.0.0.1, made in memory: a server no authority vouches for.
struct SelfSigned {
    SelfSigned()
    {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<unsigned char const*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned()
    {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key { nullptr };
    X509* cert { nullptr };
};

}

TEST(HttpClient, RefusesAServerWhoseCertificateIsNotTrusted)
{
    Log::setConsoleLevel(LogLevel::Error);
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    bool reached = false;
    server.Get("/rest/licenses/getCountryList", [&](httplib::Request const&, httplib::Response& response) {
        reached = true;
        response.set_content("[]", "application/json");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();

    Runtime runtime;
    HeadlessRunner runner(runtime);
    HttpClient client;
    auto request = client.get("https://127.0.0.1:" + std::to_string(port) + "/rest/licenses/getCountryList");
    for (int i = 0; i < 500 && !request->done(); ++i) {
        client.waitForActivity(20);
        client.poll();
    }
    server.stop();
    serving.join();
    Log::setConsoleLevel(LogLevel::Info);

    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->error());
    EXPECT_NE(request->errorMessage().find("certificate"), std::string::npos) << request->errorMessage();
    EXPECT_FALSE(reached);
}
