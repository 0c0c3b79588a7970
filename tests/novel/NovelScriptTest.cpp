// @file The story script loader, the command decoding and the story engine, without a scene.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/scene/novelScript/NovelCommandTable.h"
#include "Classes/ccb/scene/novelScript/NovelEngine.h"
#include "Classes/ccb/scene/novelScript/NovelEngineCallBack.h"
#include "Classes/ccb/scene/novelScript/NovelScriptLoader.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// The story scene reads the records by their field order and widths.
static_assert(sizeof(CmdError) == 4 + 300, "CmdError");
// Five 4-byte fields and a 100-byte string give 120 bytes. A field added, removed or resized stops
// the build here instead of shifting what a reader of the record sees.
static_assert(sizeof(CmdChara) == 4 * 5 + 100, "CmdChara");
static_assert(sizeof(CmdChara_c) == 4 + 300 + 300 + 4 * 4, "CmdChara_c");
static_assert(sizeof(CmdChangeChara) == 16, "CmdChangeChara: the opacity byte is padded to the next field");
static_assert(sizeof(CmdImage) == 100 + 4 * 6 + 100, "CmdImage");
static_assert(sizeof(CmdCCBPlay) == 100 + 4 + 300 + 300 + 4 * 2, "CmdCCBPlay");
static_assert(sizeof(CmdSelect) == 10 * 300 + 4 + 10 * 4, "CmdSelect");
// Each stored line has 300 bytes and the buffer holds 1000 of them; the loader tests below probe
// both bounds.
static_assert(sizeof(ScriptInformation_tag::lines) == 1000 * 300, "script lines");
static_assert(sizeof(ScriptInformation_tag::parameters) == 10240, "parameter block");

// Every command seen by the engine's callback: slot, and what the test reads of its record.
struct Seen {
  // The callback's slot number, which tests compare to see which command arrived and in what
  // order.
  int slot;
  int number;
  std::string text;
};

// Turns each callback into one Seen entry, folding several fields into a single number where
// needed, so that tests can compare plain lists. The slot numbers are written out by hand and must
// agree with the engine's dispatch table.
class Recorder : public NovelEngineCallBack {
 public:
  void NECallbackNone(CmdNone* r) override { add(0, r->result); }
  void NECallbackError(CmdError* r) override { add(1, r->line, r->text); }
  void NECallbackEnd(CmdNone* r) override { add(2, r->result); }
  void NECallbackMessageWindow(CmdMessageWindow* r) override { add(3, r->windowType); }
  void NECallbackFontColor(CmdFontColor* r) override {
    // Packs the three parts into one number with three decimal digits each: 255 128 0 becomes
    // 255128000. Parts up to 255 stay within an int.
    add(5, r->red * 1000000 + r->green * 1000 + r->blue, r->colorName);
  }
  // Speed in the tens and keep in the units: speed 3 with keep 1 reads 31.
  void NECallbackMessageSpeed(CmdMessageSpeed* r) override { add(6, r->speed * 10 + r->keep); }
  void NECallbackMessage(CmdMessage* r) override { add(10, 0, r->text); }
  void NECallbackSE(CmdSE* r) override { add(38, r->soundId, r->file); }
  void NECallbackSelect(CmdSelect* r) override {
    std::string text;
    // All ten text fields are joined, used or not, so leftovers from an earlier select would show
    // up between the trailing bars.
    for (int i = 0; i < CmdSelect::kMaxChoices; ++i) text += std::string(r->texts[i]) + "|";
    add(71, r->count, text);
    // The lines are copied because the record lives in the script's parameter block, which the
    // next command reuses. Each select that arrives replaces the list.
    lines.assign(r->lines, r->lines + CmdSelect::kMaxChoices);
  }
  void NECallbackReview(CmdReview* r) override { add(72, r->value); }
  void NECallbackWaitTap(CmdNone* r) override { add(73, r->result); }
  void NECallbackChangeScene(CmdChangeScene* r) override { add(74, r->value); }
  // Tenths of a second, cut to an integer: 1.5 becomes 15.
  void NECallbackWaitTime(CmdWaitTime* r) override { add(75, static_cast<int>(r->seconds * 10)); }
  void NECallbackAuto(CmdAuto* r) override { add(76, r->value); }
  void NECallbackSkipBtn(CmdSkipBtn* r) override { add(77, r->x); }
  void NECallbackAllRemove(CmdNone* r) override { add(78, r->result); }

  std::vector<int> slots() const {
    std::vector<int> out;
    for (const Seen& s : seen) out.push_back(s.slot);
    return out;
  }

  std::vector<Seen> seen;
  std::vector<int> lines;

 private:
  void add(int slot, int number, const std::string& text = "") { seen.push_back({ slot, number, text }); }
};

// Gives each test its own sandbox, script buffer and recorder, so that nothing carries over but
// s_recorder, which decodeAll sets and clears around its loop.
class NovelScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Failing scripts log errors on purpose, so the echo is off during a test. TearDown turns it
    // on again because the recorder is shared by the whole process.
    engine::LogRecorder::getInstance()->setEcho(false);
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    // The struct is over 310,000 bytes (1000 lines of 300 plus the 10240-byte parameter block), so
    // it is held on the heap.
    m_script = std::make_unique<ScriptInformation_tag>();
  }
  void TearDown() override {
    m_files.reset();
    engine::LogRecorder::getInstance()->setEcho(true);
  }

  // Returns the file name so that a call can be passed straight to startScript. The temporary
  // string lives until that full statement ends, which covers the call.
  std::string write(const std::string& bytes, const std::string& name = "story.spt") {
    m_files->bundle().write(name, bytes);
    return name;
  }
  // Each load overwrites the same file and refills the same m_script, so a test can run many cases
  // in a row.
  int load(const std::string& bytes) { return loadScript(write(bytes).c_str(), m_script.get()); }

  // Loads the script and decodes its lines one after another into the recorder.
  void decodeAll(const std::string& bytes) {
    // A failed ASSERT leaves only this helper; the calling test goes on with an empty recorder.
    ASSERT_EQ(1, load(bytes));
    s_recorder = &m_recorder;
    // The decoder may move currentLine itself: after a message of several lines it stands on the
    // last one consumed. The increment then leads to the next command, so the loop must work on
    // the script's own field and not on a separate index.
    for (m_script->currentLine = 0; m_script->currentLine < m_script->lineCount; ++m_script->currentLine) {
      decodeScript(m_script.get(), &record);
    }
    s_recorder = nullptr;
  }
  // decodeScript takes a plain function, so this has to be static and finds its recorder through
  // s_recorder. A fresh engine is enough for each command, since runCommand needs only the
  // callback and no started script.
  static void record(ECmdType code, void* record) {
    NovelEngine engine;
    engine.SetCallback(s_recorder);
    engine.runCommand(code, record);
  }

  static Recorder* s_recorder;
  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<ScriptInformation_tag> m_script;
  Recorder m_recorder;
};

Recorder* NovelScriptTest::s_recorder = nullptr;

TEST_F(NovelScriptTest, TheLoaderStoresLinesByItsByteRules) {
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    std::vector<std::string> lines;
  };
  // A line holds at most 298 bytes; one more fails the whole load with -1 and leaves no lines.
  // Blanks are dropped at the start of a line and kept at its end, and lines made only of blanks
  // are not stored.
  const Case cases[] = {
    { "298 bytes", std::string(298, 'a') + "\n", 1, { std::string(298, 'a') } },
    { "299 bytes", std::string(299, 'a') + "\n", -1, {} },
    { "299 bytes after blanks", "  \t" + std::string(299, 'a') + "\n", -1, {} },
    { "no final line feed", "message a", 1, {} },
    { "bytes after the last line feed", "textClear\nmessage a", 1, { "textClear" } },
    { "blanks", "  \tmessage a  \n\n   \n\t\nwaitTap\n", 1, { "message a  ", "waitTap" } },
    { "carriage return kept", "label a\r\n", 1, { "label a\r" } },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, load(c.bytes)) << c.what;
    // ASSERT guards the loop below, which compares line by line up to the expected count.
    ASSERT_EQ(static_cast<int>(c.lines.size()), m_script->lineCount) << c.what;
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(c.lines[i], m_script->lines[i]) << c.what;
    EXPECT_EQ(0, m_script->currentLine) << c.what;
  }
  EXPECT_EQ(-1, loadScript("missing.spt", m_script.get()));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("スクリプト missing.spt を読み込めませんでした"));
  // The test loads two over-long lines, and the check asks only for at least one such message.
  EXPECT_LE(1u, engine::LogRecorder::getInstance()->countContaining("error: 文字数が多すぎます"));
}

// Only lines ending in a line feed count toward the 1000 the buffer holds; bytes after the
// last line feed are read, never counted and never kept as a line.
TEST_F(NovelScriptTest, TheLineBoundCountsTerminatedLinesOnly) {
  // Builds count comment lines numbered from 0. The number makes it possible to tell later which
  // line was stored last.
  auto lines = [](int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += "## " + std::to_string(i) + "\n";
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    int lineCount;
  };
  // The cases sit on both sides of the bound: with 1000 terminated lines, an unterminated tail
  // still loads, while the same tail with a line feed is the 1001st line and fails the load.
  const Case cases[] = {
    { "1000 lines and a tail", lines(1000) + "endScript", 1, 1000 },
    { "1000 lines, blanks and a tail", lines(1000) + "\n  \n\tendScript", 1, 1000 },
    { "1000 lines", lines(1000), 1, 1000 },
    { "1001 lines", lines(1001), -1, 0 },
    { "1000 lines and a terminated 1001st", lines(1000) + "endScript\n", -1, 0 },
    { "1001 lines and a tail", lines(1001) + "endScript", -1, 0 },
    { "a line and a tail", lines(1) + "endScript", 1, 1 },
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, so that the count below belongs to this load alone.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(c.result, load(c.bytes)) << c.what;
    EXPECT_EQ(c.lineCount, m_script->lineCount) << c.what;
    EXPECT_EQ(c.result == 1 ? 0u : 1u, engine::LogRecorder::getInstance()->countContaining("error: 行数が多すぎます (1001行目)"))
        << c.what;
    if (c.result == 1) {
      // Numbering starts at 0, so after 1000 lines the last one stored must read "## 999".
      EXPECT_STREQ(("## " + std::to_string(c.lineCount - 1)).c_str(), m_script->lines[c.lineCount - 1]) << c.what;
    }
    // Walks all 1000 buffers and not just the first lineCount, so a tail written into a slot but
    // left uncounted is found too.
    for (const auto& line : m_script->lines) EXPECT_EQ(nullptr, std::strstr(line, "endScript")) << c.what;
  }
}

// Reals are decimals only, and a value that is not finite or does not fit a float reads 0: a
// wait of "0x1p40" or "inf" would otherwise hold the story for good.
TEST_F(NovelScriptTest, RealArgumentsAreReadAsDecimalsOnly) {
  struct Case {
    const char* text;
    float value;
  };
  // A number is read as far as it goes: "12abc" gives 12 and "1e" gives 1. 1e39 fits a double but
  // is above the float limit of about 3.4e38, while 1e400 is too large for both, so the two test
  // separate limits.
  const Case cases[] = {
    { "0.5", 0.5f }, { "-2", -2.0f }, { "1e2", 100.0f }, { "3.", 3.0f }, { ".25", 0.25f }, { "+1.5E1", 15.0f },
    { "12abc", 12.0f }, { "1e", 1.0f }, { "2.5e+", 2.5f }, { "0x10", 0.0f }, { "0x1p40", 0.0f }, { "inf", 0.0f },
    { "-inf", 0.0f }, { "infinity", 0.0f }, { "nan", 0.0f }, { "-nan", 0.0f }, { "1e400", 0.0f }, { "1e39", 0.0f },
    { "-1e39", 0.0f }, { "abc", 0.0f }, { "", 0.0f }, { ".", 0.0f }, { "-", 0.0f }, { "e5", 0.0f },
  };
  // Static, because the lambda below is passed as a plain function and so cannot capture; it can
  // still name a static local. The list is cleared for each case.
  static std::vector<float> s_reals;
  auto keep = [](ECmdType code, void* record) {
    if (code == ECmdWaitTime) s_reals.push_back(static_cast<CmdWaitTime*>(record)->seconds);
    if (code == ECmdCharaDefSize) s_reals.push_back(static_cast<CmdCharaDefSize*>(record)->scale);
    if (code == ECmdChara) s_reals.push_back(static_cast<CmdChara*>(record)->scale);
  };
  for (const Case& c : cases) {
    s_reals.clear();
    // The same text goes through three commands, so each case must yield three values. For the
    // empty text the commands simply lack the argument, which reads as 0.
    ASSERT_EQ(1, load("waitTime " + std::string(c.text) + "\ncharaDefSize " + c.text + "\nchara 1 0 0 " + c.text + "\n"))
        << c.text;
    for (m_script->currentLine = 0; m_script->currentLine < m_script->lineCount; ++m_script->currentLine) {
      decodeScript(m_script.get(), keep);
    }
    ASSERT_EQ(3u, s_reals.size()) << c.text;
    // Exact comparison is right here, because each expected value, such as 0.25 or 15, has an
    // exact float form.
    for (float real : s_reals) EXPECT_EQ(c.value, real) << c.text;
  }
}

TEST_F(NovelScriptTest, ScriptsAreFoundInTheSearchOrderDownloadFolderFirst) {
  // Both folders hold a script of the same name with different content, so the first stored line
  // shows which one was opened.
  m_files->writable().write("download/story.spt", "waitTap\n");
  m_files->bundle().write("story.spt", "textClear\n");
  CCFileUtils::sharedFileUtils()->setSearchPaths({ m_files->writablePath() + "download/", m_files->bundlePath() });
  ASSERT_EQ(1, loadScript("story.spt", m_script.get()));
  EXPECT_STREQ("waitTap", m_script->lines[0]);
  // The script keeps the name it was asked for, not the full path at which it was found.
  EXPECT_STREQ("story.spt", m_script->scriptName);
}

TEST_F(NovelScriptTest, LabelsAreFoundByExactNameTheFirstWinning) {
  ASSERT_EQ(1, load("label a\r\nlabel b extra\nlabel b\nlabel c\nlabel\n"));
  EXPECT_EQ(-1, searchScriptLabel("a", m_script.get())) << "the label's name ends in the carriage return";
  EXPECT_EQ(0, searchScriptLabel("a\r", m_script.get()));
  EXPECT_EQ(1, searchScriptLabel("b", m_script.get()));
  EXPECT_EQ(3, searchScriptLabel("c", m_script.get()));
  EXPECT_EQ(-1, searchScriptLabel("d", m_script.get()));
}

TEST_F(NovelScriptTest, WordsSplitAtRunsOfDelimitersAndParamsDropTheKeyword) {
  ScriptWords words;
  splitString("  se   3\tx  ", words, " ", 100);
  ASSERT_EQ(2, words.count);
  EXPECT_STREQ("se", words[0]);
  EXPECT_STREQ("3\tx", words[1]) << "tabs do not separate words";
  EXPECT_EQ(nullptr, words[2]);
  // The last argument limits the number of words: the third word is left out, not joined to the
  // second.
  splitString("a b c", words, " ", 2);
  EXPECT_EQ(2, words.count);
  splitParam("se 3 file.ogg", words, " ", 100);
  ASSERT_EQ(2, words.count);
  EXPECT_STREQ("3", words[0]);
  // The entry after the last word is null, so code that reads a missing argument gets a null
  // pointer and not an old word.
  EXPECT_EQ(nullptr, words.words[2]);
  EXPECT_EQ(80, novelCommandCount());
  EXPECT_EQ(1, checkEnableCmd("message"));
  EXPECT_EQ(-1, checkEnableCmd("Message"));
}

TEST_F(NovelScriptTest, CommandsDecodeIntoTheirRecords) {
  // Eight lines, eight entries: the misspelt keyword does not stop the decoding but arrives as an
  // error record, and the lines after it still run.
  decodeAll(
      "fontColor 255 128 0\n"
      "fontColor red\n"
      "fontColor 30 30 30\n"
      "messageSpeed 2\n"
      "messageSpeed 3 1\n"
      "Message hello\n"
      "se 4 click.ogg\n"
      "waitTime 1.5\n");
  ASSERT_EQ(8u, m_recorder.seen.size());
  EXPECT_EQ(255128000, m_recorder.seen[0].number);
  EXPECT_EQ("", m_recorder.seen[0].text);
  EXPECT_EQ(0, m_recorder.seen[1].number);
  EXPECT_EQ("red", m_recorder.seen[1].text);
  EXPECT_EQ(0, m_recorder.seen[2].number);
  EXPECT_EQ("30", m_recorder.seen[2].text) << "a red part from 3 to 9 reads as a name";
  EXPECT_EQ(20, m_recorder.seen[3].number) << "keep stays 0";
  EXPECT_EQ(31, m_recorder.seen[4].number);
  EXPECT_EQ(1, m_recorder.seen[5].slot) << "keywords are case-sensitive";
  EXPECT_EQ(6, m_recorder.seen[5].number) << "the 1-based line number";
  EXPECT_EQ("Message hello", m_recorder.seen[5].text);
  EXPECT_EQ(38, m_recorder.seen[6].slot);
  EXPECT_EQ(4, m_recorder.seen[6].number);
  EXPECT_EQ("click.ogg", m_recorder.seen[6].text);
  EXPECT_EQ(15, m_recorder.seen[7].number);
}

TEST_F(NovelScriptTest, LineNumbersCountStoredLinesOnly) {
  decodeAll("\n\n## a\n\n   oops\n");
  ASSERT_EQ(2u, m_recorder.seen.size());
  EXPECT_EQ(1, m_recorder.seen[1].slot);
  EXPECT_EQ(2, m_recorder.seen[1].number);
  EXPECT_EQ("oops", m_recorder.seen[1].text);
}

TEST_F(NovelScriptTest, AMessageJoinsItsLinesUpToAKeywordLine) {
  // "second" and "third" are no keywords, so their lines belong to the message; "waitTap" is one
  // and ends it. Runs of spaces shrink to one, while a line feed is kept between the joined lines.
  decodeAll("message first   line\nsecond  line\nthird\nwaitTap\nmessage x\n");
  ASSERT_EQ(3u, m_recorder.seen.size());
  EXPECT_EQ("first line\nsecond line\nthird", m_recorder.seen[0].text);
  EXPECT_EQ(73, m_recorder.seen[1].slot) << "the next command runs after the last line consumed";
  EXPECT_EQ("x", m_recorder.seen[2].text);
}

TEST_F(NovelScriptTest, ALongMessageIsCutOnACharacterBoundary) {
  // 96 three-byte characters per line: the second line's fourth character passes 299 bytes.
  std::string line;
  for (int i = 0; i < 96; ++i) line += "あ";
  // One line is 288 bytes, so the first line and its line feed take 289. Three more characters
  // bring it to 298, and a fourth would need 301. The third line is still consumed, though none of
  // it fits, so that it does not run as a command.
  decodeAll("message " + line + "\n" + line + "\n" + line + "\n");
  ASSERT_EQ(1u, m_recorder.seen.size());
  const std::string& text = m_recorder.seen[0].text;
  EXPECT_LE(text.size(), 299u);
  EXPECT_EQ(line + "\n" + line.substr(0, 9), text) << "whole characters only";
}

TEST_F(NovelScriptTest, SelectStoresChoicesAndTheirLabelLines) {
  // Stored lines: the select is 0, "label a" 1, "label b" 2, the second select 3 and the third 4.
  // In the last one, "zz" does not exist, and that fails the whole select even though "a" does.
  decodeAll("select yes#a no#b\nlabel a\nlabel b\nselect only#b\nselect bad#zz no#a\n");
  std::vector<int> slots = m_recorder.slots();
  EXPECT_EQ((std::vector<int> { 71, 0, 0, 71, 0 }), slots);
  EXPECT_EQ("yes|no|||||||||", m_recorder.seen[0].text);
  EXPECT_EQ(2, m_recorder.seen[0].number);
  EXPECT_EQ("only||||||||||", m_recorder.seen[3].text);
  EXPECT_EQ(1, m_recorder.seen[3].number);
  EXPECT_EQ(2, m_recorder.lines[0]);
  EXPECT_EQ(-1, m_recorder.seen[4].number) << "a missing label reports CmdNone -1";
  EXPECT_EQ(1, m_recorder.seen[1].number) << "a label goes on";
}

TEST_F(NovelScriptTest, SelectKeepsTheFirstTenChoices) {
  std::string line = "select";
  std::string labels;
  for (int i = 0; i < 12; ++i) {
    // Twelve choices, two more than the record has room for, each with a label of its own.
    line += " c" + std::to_string(i) + "#l" + std::to_string(i);
    labels += "label l" + std::to_string(i) + "\n";
  }
  decodeAll(line + "\n" + labels);
  ASSERT_EQ(71, m_recorder.seen[0].slot);
  EXPECT_EQ(10, m_recorder.seen[0].number);
  EXPECT_EQ("c0|c1|c2|c3|c4|c5|c6|c7|c8|c9|", m_recorder.seen[0].text);
  EXPECT_EQ(10, m_recorder.lines[9]);
}

TEST_F(NovelScriptTest, AnOverLongArgumentIsCutToItsField) {
  // 150 letters and a three-byte character make 153 bytes for a 100-byte field; 99 stay, with the
  // last byte left for the terminator. The 209-byte file name of the se command fits its field and
  // comes through whole.
  std::string face(150, 'f');
  face += "い";
  decodeAll("charaHead 1 " + face + "\nse 1 " + std::string(200, 'e') + "あいう\n");
  // Records are read straight from the parameter block after the last command.
  auto* se = reinterpret_cast<CmdSE*>(m_script->parameters);
  EXPECT_EQ(std::string(200, 'e') + "あいう", se->file);
  ScriptInformation_tag& script = *m_script;
  // Decoding the first line again puts its record back into the parameter block. No callback is
  // given, so the record is simply left there to be read.
  script.currentLine = 0;
  decodeScript(&script, nullptr);
  auto* head = reinterpret_cast<CmdCharaHead*>(script.parameters);
  EXPECT_EQ(std::string(99, 'f'), head->face);
  EXPECT_EQ(1, head->charaId);
}

// ---- the engine ----

class NovelEngineTest : public NovelScriptTest {};

TEST_F(NovelEngineTest, CodesReachTheirSlots) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  CmdNone none { 1 };
  // One value record serves three commands, review, changeScene and auto, whose callbacks read the
  // same single value.
  CmdValue value { 7 };
  CmdSelect select {};
  CmdSeconds seconds { 1.0f };
  CmdSkipBtn skip { 3, 4 };
  engine.runCommand(ECmdAllRemove, &none);
  engine.runCommand(ECmdEnd, &none);
  engine.runCommand(ECmdSelect, &select);
  engine.runCommand(ECmdReview, &value);
  engine.runCommand(ECmdChangeScene, &value);
  engine.runCommand(ECmdWaitTap, &none);
  engine.runCommand(ECmdWaitTime, &seconds);
  engine.runCommand(ECmdAuto, &value);
  engine.runCommand(ECmdSkipBtn, &skip);
  // Codes outside the table: eleven calls are made and nine entries are expected, so these two
  // must pass without a trace.
  engine.runCommand(79, &none);
  engine.runCommand(-1, &none);
  EXPECT_EQ((std::vector<int> { 78, 2, 71, 72, 74, 73, 75, 76, 77 }), m_recorder.slots());
  EXPECT_EQ(3, NovelEngine::slotForCode(ECmdMessageWindow));
  EXPECT_EQ(70, NovelEngine::slotForCode(ECmdQuestEnding));
}

TEST_F(NovelEngineTest, AnEmptyScriptReportsNoneThenEnds) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  // Starting a script also runs its first step, here on a script without lines: it reports None
  // with -1 and does not yet end the story.
  engine.startScript(write("").c_str());
  ASSERT_EQ(1u, m_recorder.seen.size());
  EXPECT_EQ(0, m_recorder.seen[0].slot);
  EXPECT_EQ(-1, m_recorder.seen[0].number);
  EXPECT_FALSE(engine.isEndScript());
  engine.runNextCmd();
  ASSERT_EQ(2u, m_recorder.seen.size());
  EXPECT_EQ(2, m_recorder.seen[1].slot);
  EXPECT_EQ(1, m_recorder.seen[1].number);
  EXPECT_TRUE(engine.isEndScript());
  // The end is reported once. Further steps after it stay silent, so a tap that comes late does
  // not close the story twice.
  engine.runNextCmd();
  engine.runNextCmd();
  EXPECT_EQ(2u, m_recorder.seen.size());
  EXPECT_TRUE(engine.isEndScript());
}

TEST_F(NovelEngineTest, AGotoToTheLastLineThenTheNextCommandEndsTheStory) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  // The goto and its target label count as a single step: the jump reports None with 1, and the
  // next step already runs past the last line and ends the story.
  engine.startScript(write("goto end\nmessage skipped\nlabel end\n").c_str());
  engine.runNextCmd();
  EXPECT_EQ((std::vector<int> { 0, 2 }), m_recorder.slots());
  EXPECT_EQ(1, m_recorder.seen[0].number);
  EXPECT_TRUE(engine.isEndScript());
}

TEST_F(NovelEngineTest, AMissingLabelStallsAndATapGoesOnAfterTheGoto) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  // The failed goto leaves the position where it was, so the following steps run the label line
  // and then waitTap, as if the goto were not there.
  engine.startScript(write("goto a\nlabel a\r\nwaitTap\n").c_str());
  EXPECT_EQ(-1, m_recorder.seen[0].number) << "\"a\" does not find the label \"a\\r\"";
  engine.runNextCmd();
  engine.runNextCmd();
  EXPECT_EQ((std::vector<int> { 0, 0, 73 }), m_recorder.slots());
}

TEST_F(NovelEngineTest, LabelsAndCommentsCostOneStepEach) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  // startScript runs the label, and the three calls below run the two comment lines and waitTap.
  // Each None report stands for one step, so whoever drives the engine has to ask for the next
  // one.
  engine.startScript(write("label a\n## note\n##\nwaitTap\n").c_str());
  engine.runNextCmd();
  engine.runNextCmd();
  engine.runNextCmd();
  EXPECT_EQ((std::vector<int> { 0, 0, 0, 73 }), m_recorder.slots());
  EXPECT_EQ(1, m_recorder.seen[2].number);
}

TEST_F(NovelEngineTest, AnAnswerRunsItsLabelLineAndGoesOnAfterIt) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  engine.startScript(write("select yes#y no#n\nlabel y\nauto 1\nlabel n\nauto 0\n").c_str());
  ASSERT_EQ(71, m_recorder.seen[0].slot);
  engine.runCmdWithLine(m_recorder.lines[1]);
  engine.runNextCmd();
  EXPECT_EQ((std::vector<int> { 71, 0, 76 }), m_recorder.slots());
  EXPECT_EQ(0, m_recorder.seen[2].number);
}

TEST_F(NovelEngineTest, AMissingFileReportsTheLoadFailure) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  engine.startScript("nothing.spt");
  ASSERT_EQ(1u, m_recorder.seen.size());
  EXPECT_EQ(1, m_recorder.seen[0].slot);
  EXPECT_EQ(0, m_recorder.seen[0].number);
  EXPECT_EQ("ロードに失敗しました", m_recorder.seen[0].text);
}

// A callback is set, so the empty recorder shows that all three calls return early while no script
// is loaded. Not being started is also kept apart from being ended.
TEST_F(NovelEngineTest, NothingRunsBeforeTheStart) {
  NovelEngine engine;
  engine.SetCallback(&m_recorder);
  engine.runScript();
  engine.runNextCmd();
  engine.runCmdWithLine(0);
  EXPECT_TRUE(m_recorder.seen.empty());
  EXPECT_FALSE(engine.isEndScript());
}

// Decoded commands go to the engine that was started last, not to the one whose script is stepped.
// Two recorders tell them apart.
TEST_F(NovelEngineTest, ASecondStartRedirectsLaterCommandsToTheNewEngine) {
  Recorder second;
  NovelEngine first;
  first.SetCallback(&m_recorder);
  first.startScript(write("waitTap\nauto 1\n", "a.spt").c_str());
  {
    // The inner block ends this engine's life before the checks at the bottom, which rely on its
    // destruction clearing the current engine.
    NovelEngine other;
    other.SetCallback(&second);
    other.startScript(write("auto 2\n", "b.spt").c_str());
    EXPECT_EQ(&other, NovelEngine::currentEngine());
    first.runNextCmd();
    EXPECT_EQ((std::vector<int> { 73 }), m_recorder.slots());
    // The first 76 is "auto 2" from the engine's own start, the second is "auto 1" from the first
    // engine's script.
    EXPECT_EQ((std::vector<int> { 76, 76 }), second.slots()) << "the first engine's line reached the current one";
  }
  EXPECT_EQ(nullptr, NovelEngine::currentEngine());
  // There is no current engine now, yet the end still reaches the first engine's own callback:
  // running out of lines is reported directly and not through a decoded command.
  first.runNextCmd();
  EXPECT_TRUE(first.isEndScript());
  EXPECT_EQ((std::vector<int> { 73, 2 }), m_recorder.slots());
}

}  // namespace
