// @file Dictionaries and arrays read from and written to XML property lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// Wraps a root element into a complete document, so each test spells out only the part it is
// about.
std::string plist(const std::string& body) {
  return kHeader + body + "\n</plist>\n";
}

std::vector<std::string> keysOf(CCDictionary* dictionary) {
  std::vector<std::string> keys;
  CCDictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) keys.push_back(element->getStrKey());
  return keys;
}

// Null and objects of other types give a marker text, so a wrong entry fails the comparison
// instead of crashing the test.
std::string text(CCObject* object) {
  auto* value = dynamic_cast<CCString*>(object);
  return value ? value->getCString() : "<not a text>";
}

class PlistContainersTest : public ::testing::Test {
 protected:
  // The log recorder is shared by all tests, and the exact counts below need it empty at the
  // start.
  void SetUp() override { engine::LogRecorder::getInstance()->clear(); }
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }
  // googletest builds a new fixture object for each test, so each one starts with its own sandbox.
  testsupport::ScopedFileSandbox m_sandbox;
};

TEST_F(PlistContainersTest, LeavesComeBackAsTextsInTheFilesOrder) {
  // Has one element of each leaf kind plus nested containers. The data element is the only kind
  // the reader does not take over.
  m_sandbox.bundle().write("drama.plist", plist(R"(<dict>
  <key>name</key><string>第一幕 &amp; more</string>
  <key>count</key><integer>42</integer>
  <key>offset</key><integer>-5</integer>
  <key>scale</key><real>1.5</real>
  <key>tenth</key><real>0.1</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>blob</key><data>AAEC</data>
  <key>events</key><array>
    <dict><key>time</key><real>2</real><key>voice</key><string>v01</string></dict>
    <string>plain</string>
  </array>
  <key>empty</key><dict/>
</dict>)"));

  CCDictionary* dictionary = CCDictionary::createWithContentsOfFile("drama.plist");
  ASSERT_NE(nullptr, dictionary);
  // "blob" is missing from the list and the other keys close up around it in file order. The keys
  // inside "events" belong to the nested dictionary and do not appear here.
  EXPECT_EQ((std::vector<std::string> { "name", "count", "offset", "scale", "tenth", "on", "off", "events", "empty" }),
            keysOf(dictionary));
  EXPECT_EQ("第一幕 & more", text(dictionary->objectForKey("name")));
  // Numbers arrive as CCString, not as number objects, so a caller converts them when needed.
  EXPECT_EQ("42", text(dictionary->objectForKey("count")));
  EXPECT_EQ("-5", text(dictionary->objectForKey("offset")));
  EXPECT_EQ("1.5", text(dictionary->objectForKey("scale")));
  EXPECT_EQ("0.1", text(dictionary->objectForKey("tenth")));
  // Booleans become the texts "1" and "0", not "true" and "false".
  EXPECT_EQ("1", text(dictionary->objectForKey("on")));
  EXPECT_EQ("0", text(dictionary->objectForKey("off")));
  // Exactly one line, for the data element; the skipped entry does not make the whole read fail.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("is left out"));

  auto* events = dynamic_cast<CCArray*>(dictionary->objectForKey("events"));
  ASSERT_NE(nullptr, events);
  ASSERT_EQ(2u, events->count());
  auto* first = dynamic_cast<CCDictionary*>(events->objectAtIndex(0));
  ASSERT_NE(nullptr, first);
  EXPECT_EQ("2", text(first->objectForKey("time")));
  // The text "2" is turned into a number only here, when floatValue is asked for.
  EXPECT_EQ(2.0f, first->valueForKey("time")->floatValue());
  EXPECT_EQ("v01", text(first->objectForKey("voice")));
  EXPECT_EQ("plain", text(events->objectAtIndex(1)));
  auto* empty = dynamic_cast<CCDictionary*>(dictionary->objectForKey("empty"));
  // An empty dict element gives a real dictionary with no entries, not null and not a skipped key.
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0u, empty->count());
}

TEST_F(PlistContainersTest, ArrayRootIsReadAsAnArray) {
  m_sandbox.bundle().write("gacha.plist", plist("<array><string>1001</string><integer>1002</integer></array>"));
  CCArray* array = CCArray::createWithContentsOfFile("gacha.plist");
  ASSERT_NE(nullptr, array);
  ASSERT_EQ(2u, array->count());
  EXPECT_EQ("1001", text(array->objectAtIndex(0)));
  EXPECT_EQ("1002", text(array->objectAtIndex(1)));
}

TEST_F(PlistContainersTest, UnreadableFilesGiveNullWithALogLine) {
  // The first two files are well formed and differ only in their root, so each can be offered to
  // the reader of the other kind. In broken.plist the string element is closed by the wrong tag.
  m_sandbox.bundle().write("array.plist", plist("<array><string>a</string></array>"));
  m_sandbox.bundle().write("dict.plist", plist("<dict><key>a</key><string>b</string></dict>"));
  m_sandbox.bundle().write("broken.plist", plist("<dict><key>a</key><string>b</dict>"));
  m_sandbox.bundle().write("text.plist", "just some text");
  m_sandbox.bundle().write("empty.plist", "");
  // The length is given because the text holds a zero byte: built from the pointer alone, the
  // string would stop after "x". The 45 characters run to the end of the closing dict tag.
  m_sandbox.bundle().write("nul.plist", plist(std::string("<dict><key>a</key><string>x\0y</string></dict>", 45)));
  // Starts with the signature of the binary property list format, which this reader refuses. The
  // length covers the 8 signature characters and 3 more bytes.
  m_sandbox.bundle().write("binary.plist", std::string("bplist00\xd1\x01\x02", 11));

  const char* notDictionaries[] = { "missing.plist", "array.plist", "broken.plist", "text.plist",
                                    "empty.plist",   "nul.plist",   "binary.plist", "" };
  for (const char* name : notDictionaries) {
    SCOPED_TRACE(name);
    // Cleared for every name, so each failure is shown to log exactly one line of its own.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(nullptr, CCDictionary::createWithContentsOfFile(name));
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("property list"));
  }
  EXPECT_EQ(nullptr, CCDictionary::createWithContentsOfFile(nullptr));
  // The root must match the class asked: a dictionary file does not give an array, just as
  // array.plist gave no dictionary above.
  EXPECT_EQ(nullptr, CCArray::createWithContentsOfFile("dict.plist"));
  EXPECT_EQ(nullptr, CCArray::createWithContentsOfFile("missing.plist"));
}

TEST_F(PlistContainersTest, WrittenDictionaryReadsBackWithTheSameTexts) {
  CCDictionary* nested = CCDictionary::create();
  // "z" goes in before "a" so that the check on the nested keys at the end would notice sorting.
  nested->setObject(CCString::create("inner"), "z");
  nested->setObject(CCString::create("second"), "a");
  CCArray* list = CCArray::create();
  list->addObject(CCString::create("x"));
  list->addObject(nested);
  CCDictionary* dictionary = CCDictionary::create();
  // The characters <, & and > have meaning in XML, so this title survives only if writing escapes
  // them and reading undoes it.
  dictionary->setObject(CCString::create("テキスト <&>"), "title");
  dictionary->setObject(CCInteger::create(-12), "int");
  dictionary->setObject(CCDouble::create(0.25), "double");
  dictionary->setObject(CCFloat::create(0.1f), "float");
  dictionary->setObject(CCBool::create(true), "flag");
  dictionary->setObject(list, "list");

  // A relative name lands in the writable folder. The test does not make "saved" itself, so the
  // write has to provide that folder.
  ASSERT_TRUE(dictionary->writeToFile("saved/deck.plist"));
  const std::string written = m_sandbox.writable().read("saved/deck.plist");
  // Position 0 means the file starts with the XML declaration, with nothing before it.
  EXPECT_EQ(0u, written.find("<?xml"));
  EXPECT_NE(std::string::npos, written.find("<plist version=\"1.0\">"));

  CCDictionary* read = CCDictionary::createWithContentsOfFile((m_sandbox.writablePath() + "saved/deck.plist").c_str());
  ASSERT_NE(nullptr, read);
  // Insertion order survives the write and the read, although the value types do not: the integer,
  // the doubles and the boolean all return as texts.
  EXPECT_EQ((std::vector<std::string> { "title", "int", "double", "float", "flag", "list" }), keysOf(read));
  EXPECT_EQ("テキスト <&>", text(read->objectForKey("title")));
  EXPECT_EQ("-12", text(read->objectForKey("int")));
  EXPECT_EQ("0.25", text(read->objectForKey("double")));
  EXPECT_EQ("0.1", text(read->objectForKey("float")));
  EXPECT_EQ("1", text(read->objectForKey("flag")));
  auto* readList = dynamic_cast<CCArray*>(read->objectForKey("list"));
  ASSERT_NE(nullptr, readList);
  ASSERT_EQ(2u, readList->count());
  auto* readNested = dynamic_cast<CCDictionary*>(readList->objectAtIndex(1));
  ASSERT_NE(nullptr, readNested);
  EXPECT_EQ((std::vector<std::string> { "z", "a" }), keysOf(readNested));

  // Written again from what was read, the file is the same.
  ASSERT_TRUE(read->writeToFile("saved/again.plist"));
  // The second and third files are compared, not the first: the first was written from number and
  // boolean objects, while these two both come from containers that hold only texts.
  CCDictionary* again = CCDictionary::createWithContentsOfFile((m_sandbox.writablePath() + "saved/again.plist").c_str());
  ASSERT_TRUE(again->writeToFile("saved/third.plist"));
  EXPECT_EQ(m_sandbox.writable().read("saved/again.plist"), m_sandbox.writable().read("saved/third.plist"));
}

TEST_F(PlistContainersTest, WrittenArrayReadsBack) {
  CCArray* array = CCArray::create();
  for (const char* id : { "101", "102", "103" }) array->addObject(CCString::create(id));
  // Here a full path is given, while the dictionary test wrote with a relative one; both forms are
  // accepted.
  ASSERT_TRUE(array->writeToFile((m_sandbox.writablePath() + "raid_deck.plist").c_str()));
  CCArray* read = CCArray::createWithContentsOfFile((m_sandbox.writablePath() + "raid_deck.plist").c_str());
  ASSERT_NE(nullptr, read);
  ASSERT_EQ(3u, read->count());
  EXPECT_EQ("103", text(read->objectAtIndex(2)));
  // An empty name is reported through the return value.
  EXPECT_FALSE(array->writeToFile(""));
}

}  // namespace
