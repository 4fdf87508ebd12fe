/*
 * Checks that a web request refuses a TLS server whose certificate no authority has signed. The
 * test writes a fresh certificate and key to a temporary folder, starts a loopback server with
 * them, and fetches one page twice: first with a client that skips verification, then with a
 * WebRequest. The first fetch proves that the server works, so the failure of the second can be
 * put down to the certificate check.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/scene/world.h"
#include "platform/web/web_request.h"
#include "support/loopback_server.h"

using namespace Engine;

namespace {

constexpr long CERTIFICATE_SECONDS = 3600;
constexpr unsigned RSA_BITS = 2048;

// Writes a self-signed certificate for 127.0.0.1 and its key, as a server nobody vouches for would have.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_RSA_gen(RSA_BITS);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The offset is in seconds from now, so the certificate is valid at once and expires after an
    // hour.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), CERTIFICATE_SECONDS);
    X509_set_pubkey(cert, key);
    // This points into the certificate, so adding an entry changes the certificate itself, and the
    // name must not be freed separately.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Naming the subject as its own issuer is what makes the certificate self-signed, together
    // with signing it with its own key.
    X509_set_issuer_name(cert, name);
    // The signature covers the fields set above, so it has to come last. X509_sign returns the
    // signature's size, or 0 on failure.
    bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* certFile = std::fopen(certPath.c_str(), "wb");
    FILE* keyFile = std::fopen(keyPath.c_str(), "wb");
    // The file handles are tested before use, so a file that could not be opened gives false
    // instead of a write through null.
    ok = ok && certFile && keyFile && PEM_write_X509(certFile, cert) &&
         PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile)
        std::fclose(certFile);
    if (keyFile)
        std::fclose(keyFile);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

}  // namespace

TEST(WebRequestTls, AnUntrustedCertificateIsANetworkError) {
    auto folder = std::filesystem::temp_directory_path() / ("pudlet-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string();
    const std::string key = (folder / "key.pem").string();
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));

    Testing::LoopbackServer server(cert, key);
    ASSERT_TRUE(server.IsValid());
    // The route is in place before the server starts taking requests.
    server.Routes().Get(
        "/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
    server.Start();

    // The server itself answers over TLS to a client that does not check...
    httplib::SSLClient careless("127.0.0.1", server.Port());
    careless.enable_server_certificate_verification(false);
    auto answer = careless.Get("/text");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "secret");

    // ...but a web request checks, and refuses.
    auto request = WebRequest::Get(server.Url("/text"));
    request->Send();
    auto start = std::chrono::steady_clock::now();
    while (!request->IsDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        World::Get().Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(request->GetResult(), WebRequest::Result::NetworkError);
    // The page must not have been delivered along with the error.
    EXPECT_TRUE(request->Body().empty());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();

    server.Stop();
    std::filesystem::remove_all(folder);
}
