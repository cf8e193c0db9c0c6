/*
 * Runs an HTTPS server on its own thread with a certificate made on the spot, and visits it with
 * the game's HTTP client. A visit names the authority file to trust, so the same server can be met
 * with or without trust in its certificate. The constructor returns once the file is written and
 * the server is running, so a test can visit straight away.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "fetch.h"
#include "platform/owned.h"
#include "support/service/test_service.h"

namespace Solitaire::Testing {
namespace {

using Platform::Owned;

/// A TLS server on loopback whose certificate is its own authority.
class TlsPeer {
public:
    explicit TlsPeer(const char* certifiedName) : _certificate(Certify(certifiedName)) {
        const Owned<BIO, BIO_free> file(BIO_new_file(AuthorityFile().c_str(), "w"));
        PEM_write_bio_X509(file.get(), _certificate.get());
        _server.Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "private"; });
        // Binding comes before the thread starts, so the port is known without waiting for it.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~TlsPeer() {
        // Ends listen_after_bind, without which join would wait for ever.
        _server.stop();
        _thread.join();
    }

    std::string AuthorityFile() const { return _folder.Folder() / "authority.pem"; }

    HttpResult Visit(const std::string& authorityFile) const {
        // A new client for each visit, so no connection made under another authority is reused.
        Platform::CurlHttp http({.authorityFile = authorityFile});
        return Fetch(http, {.url = "https://127.0.0.1:" + std::to_string(_port) + "/"});
    }

private:
    X509* Certify(const char* name) const {
        X509* certificate = X509_new();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from an hour ago until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
        // Issuer and subject are the same, and the key signs its own certificate, which is what
        // lets it act as authority.
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name));
        X509_add_ext(certificate, names.get(), -1);
        X509_set_pubkey(certificate, _key.get());
        // The signature covers the fields set above, so it has to come last.
        X509_sign(certificate, _key.get(), EVP_sha256());
        return certificate;
    }

    ScratchFolder _folder;
    // The order of these members matters: the certificate is signed with the key, and the server
    // is built from both.
    Owned<EVP_PKEY, EVP_PKEY_free> _key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> _certificate;
    httplib::SSLServer _server{_certificate.get(), _key.get()};
    int _port = 0;
    std::thread _thread;
};

// The error has to mention the certificate, so that a server which cannot be reached does not pass
// for a refusal.
void ExpectRefused(const HttpResult& result) {
    EXPECT_EQ(result.state, RequestState::Error);
    EXPECT_THAT(result.error, ::testing::HasSubstr("certificate"));
}

TEST(Tls, ACertificateIsAcceptedOnlyIfItIsTrusted) {
    const TlsPeer peer("IP:127.0.0.1");
    EXPECT_EQ(peer.Visit(peer.AuthorityFile()).reply.value().body, "private");
    ExpectRefused(peer.Visit(""));
}

TEST(Tls, ATrustedCertificateForAnotherNameIsRefused) {
    // The authority is trusted here, which leaves the name as the reason to refuse.
    const TlsPeer peer("DNS:other.example");
    ExpectRefused(peer.Visit(peer.AuthorityFile()));
}

}  // namespace
}  // namespace Solitaire::Testing
