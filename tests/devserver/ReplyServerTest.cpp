// @file The stand-in server over real HTTP on loopback: bodies choosing their reply files, served files with their content types, its own address in replies, refused paths.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <string>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tools/dev-server/ReplyServer.h"

namespace {

using devserver::ReplyFolders;
using devserver::ReplyServer;

// Runs a ReplyServer over one temporary folder behind a loopback HTTP server. The members depend
// on their order of declaration: m_replies is built from the folder's path and the server's
// address, and m_client from the server's port, so m_folder and m_server must stay above them.
class ReplyServerTest : public ::testing::Test {
 protected:
  ReplyServerTest() {
    // The handler reads m_replies through this at each request. It is installed in the constructor
    // body, when every member is already built.
    m_server.setReplySource(
        [this](const testsupport::LoopbackRequest& request) { return m_replies.answer(request.path, request.body).reply; });
  }
  // Members are destroyed in reverse order, m_replies before m_server. Stopping first keeps a late
  // request from reaching a destroyed m_replies.
  ~ReplyServerTest() override { m_server.stop(); }

  httplib::Result post(const std::string& path, const std::string& body) {
    return client().Post(path, body, "application/json");
  }
  httplib::Result get(const std::string& path) { return client().Get(path); }
  // Each reply file says which it is.
  void writeReply(const std::string& relative) { m_folder.write(relative, "{\"file\":\"" + relative + "\"}"); }

  testsupport::TempDir m_folder { "dev-server-replies" };
  testsupport::LoopbackServer m_server;
  ReplyServer m_replies { ReplyFolders({ m_folder.path() }), m_server.baseUrl() };

 private:
  // The limits of five seconds turn a server that does not answer into a failed Result, which the
  // ASSERT_TRUE checks report, instead of a test that hangs.
  httplib::Client& client() {
    m_client.set_connection_timeout(5);
    m_client.set_read_timeout(5);
    return m_client;
  }
  httplib::Client m_client { "127.0.0.1", m_server.port() };
};

// Among the files whose fields all match the body, the one asking for the most fields wins, and
// the plain file is the fallback. For questAreaId 4 and deckId 2 both files wanting questAreaId=3
// drop out, so execute@deckId=2.json answers.
TEST_F(ReplyServerTest, BodiesChooseTheReplyFileOfTheirFields) {
  for (const char* file : { "quest/execute.json", "quest/execute@questAreaId=3.json", "quest/execute@deckId=2.json",
                            "quest/execute@questAreaId=3@deckId=2.json", "quest/execute@questAreaId.json",
                            "quest/executeAll.json", "tie/get@b=2.json", "tie/get@a=1.json",
                            "only/get@kind=gold.json", "data/master/get/MCard.json",
                            "data/master/get/MCard@version=2.json" }) {
    writeReply(file);
  }
  // Values are compared as text, so the number 3 and the string "3" both match "=3", while 3.5 and
  // an object do not. The order of fields in the body does not matter. A body that is no JSON
  // object supplies no fields, which leaves the plain file or, where there is none, a 404.
  const struct {
    const char* path;
    const char* body;
    int status;
    const char* file;
  } cases[] = {
    { "/quest/execute/", R"({"questAreaId":3})", 200, "quest/execute@questAreaId=3.json" },
    { "/quest/execute/", R"({"questAreaId":"3","other":[1]})", 200, "quest/execute@questAreaId=3.json" },
    { "/quest/execute/", R"({"questAreaId":4})", 200, "quest/execute.json" },
    { "/quest/execute/", R"({"questAreaId":3.5})", 200, "quest/execute.json" },
    { "/quest/execute/", R"({"questAreaId":{"id":3}})", 200, "quest/execute.json" },
    { "/quest/execute/", R"({"deckId":2,"questAreaId":3})", 200, "quest/execute@questAreaId=3@deckId=2.json" },
    { "/quest/execute/", R"({"questAreaId":4,"deckId":2})", 200, "quest/execute@deckId=2.json" },
    { "/quest/execute/", "questAreaId=3", 200, "quest/execute.json" },
    { "/quest/execute/", "[3]", 200, "quest/execute.json" },
    { "/quest/execute/", "", 200, "quest/execute.json" },
    // Two files asking for as many fields: the name first in byte order.
    { "/tie/get/", R"({"a":1,"b":2})", 200, "tie/get@a=1.json" },
    { "/tie/get/", R"({"b":2})", 200, "tie/get@b=2.json" },
    { "/only/get/", R"({"kind":"gold"})", 200, "only/get@kind=gold.json" },
    { "/only/get/", R"({"kind":"silver"})", 404, "" },
    { "/only/get/", "not json", 404, "" },
    { "/data/master/get/", R"({"masterNameSet":["MCard"],"version":2})", 200, "data/master/get/MCard@version=2.json" },
    { "/data/master/get/", R"({"masterNameSet":["MCard"],"version":1})", 200, "data/master/get/MCard.json" },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.path) + " " + test.body);
    const httplib::Result result = post(test.path, test.body);
    ASSERT_TRUE(result);
    EXPECT_EQ(test.status, result->status);
    // Rows that expect 404 have no file to compare.
    if (test.status != 200) continue;
    EXPECT_EQ("{\"file\":\"" + std::string(test.file) + "\"}", result->body);
    EXPECT_EQ("application/json", result->get_header_value("Content-Type"));
  }
}

TEST_F(ReplyServerTest, ServedFilesGoOutWithTheirContentType) {
  std::string archive = "PK\x03\x04";
  // After the first four bytes come all 256 byte values 64 times, 16384 bytes, so zero bytes and
  // line breaks are among them and any handling as text would show.
  for (int round = 0; round < 64; ++round) {
    for (int byte = 0; byte < 256; ++byte) archive += static_cast<char>(byte);
  }
  // In an archive the placeholder must go out unchanged, although the server replaces it in JSON
  // and HTML.
  archive += ReplyServer::kAddressPlaceholder;
  m_folder.write("files/list/resources.zip", archive);
  m_folder.write("files/top/index.html", "<html><body>トップ</body></html>");
  m_folder.write("files/top/banner.png", "\x89PNG\r\n");
  m_folder.write("files/data.bin2", "bytes");
  const struct {
    const char* path;
    std::string bytes;
    const char* type;
  } cases[] = {
    { "/files/list/resources.zip", archive, "application/zip" },
    { "/files/top/index.html", "<html><body>トップ</body></html>", "text/html; charset=utf-8" },
    { "/files/top/banner.png", "\x89PNG\r\n", "image/png" },
    { "/files/data.bin2", "bytes", "application/octet-stream" },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    const httplib::Result result = get(test.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(200, result->status);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole archive.
    EXPECT_TRUE(result->body == test.bytes) << "the file goes out byte for byte";
    EXPECT_EQ(test.type, result->get_header_value("Content-Type"));
  }
  // The extension counts in any letter case, and in the next check the dot of the folder "v1.2" is
  // not taken for the start of one.
  EXPECT_EQ("application/json", ReplyServer::contentTypeOf("a/B.JSON"));
  EXPECT_EQ("application/octet-stream", ReplyServer::contentTypeOf("v1.2/archive"));
}

// A resource list points back at the server's own files through the placeholder.
TEST_F(ReplyServerTest, ThePlaceholderBecomesTheLiveAddress) {
  m_folder.write("data/each/get.json", R"({"list":[{"url":"{{server}}/files/a.zip"},{"url":"{{server}}/files/b.zip"}]})");
  m_folder.write("files/a.zip", "archive a");
  m_folder.write("files/top.html", "<a href=\"{{server}}/files/a.zip\">");
  // The port is known only at run time, so the expected address is put together here.
  const std::string address = "http://127.0.0.1:" + std::to_string(m_server.port());
  const httplib::Result list = post("/data/each/get/", "{}");
  ASSERT_TRUE(list);
  EXPECT_EQ(R"({"list":[{"url":")" + address + R"(/files/a.zip"},{"url":")" + address + R"(/files/b.zip"}]})",
            list->body);
  const httplib::Result page = get("/files/top.html");
  ASSERT_TRUE(page);
  EXPECT_EQ("<a href=\"" + address + "/files/a.zip\">", page->body);
  // A new client built from the address alone shows that the link in the reply really leads back
  // to a file.
  httplib::Client back(address);
  const httplib::Result archive = back.Get("/files/a.zip");
  ASSERT_TRUE(archive);
  EXPECT_EQ("archive a", archive->body);
}

TEST_F(ReplyServerTest, PathsLeavingTheFoldersAreRefused) {
  testsupport::TempDir outside("dev-server-outside");
  outside.write("secret.json", "{\"secret\":1}");
  m_folder.write("files/a.txt", "a");
  m_folder.write("auth/user.json", "{}");
  // This path climbs out of files and out of the reply folder, then goes down again towards a
  // secret.json.
  const std::string up = "/files/../../" + std::filesystem::path(outside.path()).parent_path().filename().string() + "/secret.json";
  // Segments are judged as written and not resolved first: "/auth/../auth/user" would end inside
  // the folder and is still a 403. A well-formed name without a file is a 404.
  const struct {
    std::string path;
    int status;
  } cases[] = {
    { "/files/../auth/user.json", 403 },
    { up, 403 },
    { "/files/%2e%2e/auth/user.json", 403 },
    { "/files/" + outside.file("secret.json"), 403 },
    { "/files//etc/passwd", 403 },
    { "/../auth/user", 403 },
    { "/auth/../auth/user", 403 },
    { "/files/none.txt", 404 },
    { "/files/a.txt", 200 },
    { "/auth/user/", 200 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.path);
    const httplib::Result result = get(test.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(test.status, result->status);
    // Some of the refused paths contain "secret" themselves, so this also fails if an error body
    // repeats the path.
    EXPECT_EQ(std::string::npos, result->body.find("secret"));
  }
}

// One line per request, without the body; a path cannot write a line of its own.
TEST_F(ReplyServerTest, TheLogLineNamesThePathAndItsAnswer) {
  // The name matches the field in the first body below, so the line shows the full path of the
  // file chosen.
  const std::string file = m_folder.write("auth/user@name=secret.json", "{}");
  EXPECT_EQ("/auth/user/ -> " + file, m_replies.answer("/auth/user/", R"({"name":"secret"})").logLine);
  EXPECT_EQ("/auth/none/ -> (no reply file) 404", m_replies.answer("/auth/none/", "{}").logLine);
  // answer is called directly, so the raw line break reaches it. It is written as %0A, and "%"
  // itself as %25, which keeps a path that already contains the text "%0A" distinct from one with
  // a real line break.
  EXPECT_EQ("/a%0Adev-server: /b%25 -> (refused) 403", m_replies.answer("/a\ndev-server: /b%", "").logLine);
}

}  // namespace
