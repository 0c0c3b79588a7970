// @file The master database file is a real SQLCipher database: Debian's tool opens it with the key only.
#include <cstdio>
#include <fstream>
#include <string>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/OtherDB.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Writes the master database through the data layer, then opens the file from outside to see how
// it is stored. runTool() puts the commands in a script file, feeds it to the sqlcipher program
// and returns what that prints, errors included. The master instance is destroyed before the file
// is examined, so the outside reader comes after the data layer has let go of it.
class SqlCipherToolTest : public datatest::DataTest {
 protected:
  // Runs the sqlcipher tool on the master file with the given commands; answers its output.
  std::string runTool(const std::string& commands) {
    const std::string script = folder() + "commands.sql";
    // The stream is a temporary that closes at the end of this statement, so the script is fully
    // written before the tool reads it.
    std::ofstream(script) << commands;
    // The tool reports a bad key on its error stream; 2>&1 joins that to the output, where the
    // tests search for it.
    const std::string command = "sqlcipher '" + Data::DatabaseSettings::masterPath() + "' < '" + script + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "(could not run sqlcipher)";
    char buffer[512];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    pclose(pipe);
    return output;
  }
};

TEST_F(SqlCipherToolTest, OpensWithTheKeyAndFailsWithout) {
  const std::string passphrase = "Tool0Test0Passphrase0With0Sixty0Four0Characters0abcdefghijklmnop";
  ASSERT_EQ(64u, passphrase.size());
  // The passphrase is set before the first statement on the master database, so the file is
  // created under it.
  Data::DatabaseSettings::setMasterPassphrase(passphrase);
  masterExec("CREATE TABLE MCard (cardId INTEGER, name TEXT)");
  masterExec("CREATE TABLE IUserCard (userCardId INTEGER)");
  masterExec("INSERT INTO MCard VALUES (1, 'first card')");
  Data::MasterDB::destroyInstance();

  const std::string keyed = runTool("PRAGMA key = '" + passphrase + "';\n.tables\nSELECT name FROM MCard;\n");
  EXPECT_NE(std::string::npos, keyed.find("MCard")) << keyed;
  EXPECT_NE(std::string::npos, keyed.find("IUserCard")) << keyed;
  EXPECT_NE(std::string::npos, keyed.find("first card")) << keyed;
  const std::string version = runTool("PRAGMA key = '" + passphrase + "';\nPRAGMA cipher_version;\n");
  // Finding "3." at position 0 means that the output begins with the version, not just that it
  // contains those characters.
  EXPECT_EQ(0u, version.find("3.")) << version;

  const std::string unkeyed = runTool(".tables\n");
  EXPECT_NE(std::string::npos, unkeyed.find("file is encrypted or is not a database")) << unkeyed;
  EXPECT_EQ(std::string::npos, unkeyed.find("MCard")) << unkeyed;

  // SQLCipher does not check a key when it is set; the error comes from the first statement that
  // has to read the file.
  const std::string wrongKey = runTool("PRAGMA key = 'wrong';\nSELECT name FROM MCard;\n");
  EXPECT_NE(std::string::npos, wrongKey.find("file is encrypted or is not a database")) << wrongKey;
}

// Only the master file is encrypted: the device-local file starts with SQLite's plain header.
TEST_F(SqlCipherToolTest, OnlyTheMasterFileIsEncrypted) {
  // One table is created in each database so that both files have content before their headers are
  // read.
  masterExec("CREATE TABLE MCard (cardId INTEGER)");
  ASSERT_EQ(1, Data::OtherDB::execQueryString("CREATE TABLE OSetting (key TEXT)"));
  Data::MasterDB::destroyInstance();
  auto header = [](const std::string& path) {
    char bytes[16] = {};
    std::ifstream(path, std::ios::binary).read(bytes, sizeof bytes);
    return std::string(bytes, sizeof bytes);
  };
  // The header is 15 characters and a zero byte. The explicit length keeps that byte, where a
  // plain conversion would stop before it.
  const std::string plain("SQLite format 3\0", 16);
  EXPECT_EQ(plain, header(Data::DatabaseSettings::otherPath()));
  EXPECT_NE(plain, header(Data::DatabaseSettings::masterPath()));
}

}  // namespace
