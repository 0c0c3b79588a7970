// @file A certificate authority and a loopback server certificate, generated with OpenSSL.
#include "tests/support/TestCertificateAuthority.h"

#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace testsupport {

namespace {

// Makes an EC key pair for a CA and one for a server, builds a certificate for each, and saves the
// CA certificate, the server certificate and the server key as PEM files. The deleters let
// unique_ptr free the OpenSSL objects on each early return. The CA has to be complete before the
// server certificate, which takes its issuer name, key identifier and signature from it. The CA's
// private key is not written to disk.
struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDeleter {
  void operator()(X509* certificate) const { X509_free(certificate); }
};
struct BioDeleter {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Certificate = std::unique_ptr<X509, CertificateDeleter>;

Key newKey() {
  return Key(EVP_EC_gen("P-256"));
}

// The context carries both certificates because "hash" is worked out from the subject's key and
// "keyid" from the issuer's identifier.
bool addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) return false;
  // Position -1 appends. The certificate keeps its own copy, so the extension is freed whether or
  // not adding worked.
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

// A certificate for `subjectKey` named `commonName`, signed by `issuerKey` (itself when
// `issuer` is null).
Certificate newCertificate(EVP_PKEY* subjectKey, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                           long serial, const std::string& serverNames = std::string()) {
  Certificate certificate(X509_new());
  if (!certificate) return nullptr;
  X509* x = certificate.get();
  // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
  // Starting an hour in the past tolerates a small clock difference; the end is seven days ahead.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 7L * 24 * 3600);
  // The key must be in place before the subject key identifier is made, since that hashes it.
  X509_set_pubkey(x, subjectKey);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                             0);
  X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : x;
  bool ok = addExtension(x, signer, NID_subject_key_identifier, "hash");
  if (issuer) {
    // This copies the issuer's subject key identifier, so the issuer must already have one.
    ok = ok && addExtension(x, signer, NID_authority_key_identifier, "keyid:always");
    ok = ok && addExtension(x, signer, NID_basic_constraints, "critical,CA:FALSE");
    ok = ok && addExtension(x, signer, NID_key_usage, "critical,digitalSignature");
    ok = ok && addExtension(x, signer, NID_ext_key_usage, "serverAuth");
    // Only this branch reads serverNames, which is why the CA call can leave it empty.
    ok = ok && addExtension(x, signer, NID_subject_alt_name, serverNames.c_str());
  } else {
    ok = ok && addExtension(x, signer, NID_basic_constraints, "critical,CA:TRUE");
    ok = ok && addExtension(x, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  if (!ok || X509_sign(x, issuerKey, EVP_sha256()) == 0) return nullptr;
  return certificate;
}

// A non-null certificate is written and the key ignored; otherwise the key is written, without
// encryption.
bool writePem(const std::string& path, X509* certificate, EVP_PKEY* key) {
  std::unique_ptr<BIO, BioDeleter> out(BIO_new_file(path.c_str(), "w"));
  if (!out) return false;
  if (certificate) return PEM_write_bio_X509(out.get(), certificate) == 1;
  return PEM_write_bio_PrivateKey(out.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority(const std::string& serverNames)
    : m_caCertificatePath(m_folder.file("ca.pem")),
      m_serverCertificatePath(m_folder.file("server.pem")),
      m_serverKeyPath(m_folder.file("server-key.pem")) {
  // A failure is kept as a flag instead of thrown, so tests must check isValid() before using the
  // paths.
  m_valid = generate(serverNames);
  if (!m_valid) {
    std::fprintf(stderr, "TestCertificateAuthority: generation failed\n");
    ERR_print_errors_fp(stderr);
  }
}

bool TestCertificateAuthority::generate(const std::string& serverNames) {
  Key caKey = newKey();
  Key serverKey = newKey();
  if (!caKey || !serverKey) return false;
  Certificate ca = newCertificate(caKey.get(), "Loopback Test CA", nullptr, caKey.get(), 1);
  if (!ca) return false;
  Certificate server = newCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2, serverNames);
  if (!server) return false;
  return writePem(m_caCertificatePath, ca.get(), nullptr) && writePem(m_serverCertificatePath, server.get(), nullptr) &&
         writePem(m_serverKeyPath, nullptr, serverKey.get());
}

}  // namespace testsupport
