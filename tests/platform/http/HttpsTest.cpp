/*
 * Drives the curl HTTP client against a real TLS server, once without and once with the server's
 * self-signed certificate as CA bundle. Before each test the fixture makes a key and certificate,
 * starts the server on a free port and pumps the event loop until that port accepts a connection.
 * The test then issues a get whose callbacks fill in status or error, and pumps the same loop
 * until one of them is set.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <memory>
#include <optional>
#include <string>

#include "../files/TempDirectory.h"
#include "../net/ChildProcess.h"
#include "../net/LoopbackPeer.h"
#include "platform/http/CurlHttpClient.h"

using namespace platform;
using namespace platform::testing;

namespace {

bool acceptsConnections(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A local TLS server (openssl s_server) with a self-signed certificate for 127.0.0.1.
class HttpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ChildProcess::available("openssl")) {
            GTEST_SKIP() << "openssl is not installed; the TLS cases need it";
        }
        // The URL holds an address, so the certificate names it as an IP entry. The key is left
        // unencrypted, so the server starts without asking for a passphrase.
        ChildProcess request({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                              "1", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1", "-keyout", (temp / "key.pem").string(),
                              "-out", certificate()});
        ASSERT_EQ(request.wait(), 0) << "openssl could not make a certificate";
        // The port is only known to be free at this moment, so it is picked right before the
        // server starts.
        port = closedPort();
        server = std::make_unique<ChildProcess>(std::vector<std::string>{
            "openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port), "-cert",
            certificate(), "-key", (temp / "key.pem").string()});
        ASSERT_TRUE(runUntil(loop, [&] { return acceptsConnections(port); }))
            << "the TLS server did not start";
    }

    std::string certificate() const { return (temp / "cert.pem").string(); }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port) + "/"; }

    HttpCallbacks record() {
        return {[this](const HttpResponse& r) { status = r.status; },
                [this](const HttpError& e) { error = e; }, nullptr};
    }

    // Declared before server and so destroyed after it: the process has ended before the directory
    // with its key and certificate goes.
    TempDirectory temp;
    RealClock clock;
    EventLoop loop{clock};
    int port = 0;
    std::unique_ptr<ChildProcess> server;
    // 0 means that no response has come yet.
    long status = 0;
    std::optional<HttpError> error;
};

TEST_F(HttpsTest, CertificateThatNoTrustedAuthoritySignedIsRefusedAsASecurityFailure) {
    CurlHttpClient http(loop);
    auto request = http.get(url(), record());
    ASSERT_TRUE(runUntil(loop, [&] { return status != 0 || error; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, HttpErrorKind::Security) << error->message;
    EXPECT_EQ(status, 0);
}

TEST_F(HttpsTest, TrustedCertificateGivesTheReply) {
    HttpSettings settings;
    // A self-signed certificate is its own issuer, so the same file can serve as the list of
    // authorities.
    settings.caBundlePath = certificate();
    CurlHttpClient http(loop, settings);
    auto request = http.get(url(), record());
    ASSERT_TRUE(runUntil(loop, [&] { return status != 0 || error; }));
    EXPECT_FALSE(error) << error->message;
    EXPECT_EQ(status, 200);
}

}  // namespace
