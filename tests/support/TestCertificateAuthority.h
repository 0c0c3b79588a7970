// @file A certificate authority made at test time and a server certificate it signed for the loopback host.
#pragma once

#include <string>

#include "tests/support/TempDir.h"

namespace testsupport {

// The names a loopback server certificate is made for, as subject-alternative-name entries.
constexpr const char* kLoopbackServerNames = "IP:127.0.0.1,DNS:localhost";

// Generates, with OpenSSL, a fresh CA (EC P-256, self-signed) and a server certificate for
// `serverNames` signed by it, and writes them as PEM files into a temporary folder of their
// own (outside the game's writable folder).
class TestCertificateAuthority {
 public:
  explicit TestCertificateAuthority(const std::string& serverNames = kLoopbackServerNames);

  // False when generation failed (the reason went to standard error).
  bool isValid() const { return m_valid; }
  const std::string& caCertificatePath() const { return m_caCertificatePath; }
  const std::string& serverCertificatePath() const { return m_serverCertificatePath; }
  const std::string& serverKeyPath() const { return m_serverKeyPath; }
  // The CA certificate as PEM text, e.g. to copy it somewhere else.
  std::string caCertificatePem() const { return m_folder.read("ca.pem"); }

 private:
  bool generate(const std::string& serverNames);

  TempDir m_folder { "game-test-ca" };
  std::string m_caCertificatePath;
  std::string m_serverCertificatePath;
  std::string m_serverKeyPath;
  bool m_valid { false };
};

}  // namespace testsupport
