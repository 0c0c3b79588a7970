// @file fuzz-seeds: writes the starting inputs and dictionaries of the fuzz targets from the repository's own files.
//
// Usage: fuzz-seeds OUTPUT_DIR SOURCE_DIR. Writes OUTPUT_DIR/<target>/ with the seeds of each
// target and OUTPUT_DIR/<target>.dict for the targets whose format has keywords:
//   ccbi_reader_fuzz    the development layouts and a few builder layouts that run timelines;
//   api_reply_fuzz      the stand-in server's reply files and the record fixtures, plain and gzipped;
//                       its dictionary holds every key of those replies;
//   engine_parsers_fuzz JSON replies, property lists (the drama data, a reply written as a list)
//                       and zip archives, each behind the selector byte the target reads;
//   novel_script_fuzz   story scripts over the command set; its dictionary holds the keywords;
//   game_clock_fuzz     date-time texts of the server's forms and of forms it never sends.
#include <minizip/zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/ccb/scene/novelScript/NovelCommandTable.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/LoopbackReply.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DramaDevLayouts.h"

namespace {

namespace fs = std::filesystem;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// The selector bytes of engine_parsers_fuzz (its first byte modulo 3).
constexpr char kJsonSelector = 0;
constexpr char kPlistSelector = 1;
constexpr char kZipSelector = 2;

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bytesOf(const LayoutBuilder& layout) {
  const std::vector<unsigned char> bytes = layout.bytes();
  return std::string(bytes.begin(), bytes.end());
}

// One libFuzzer dictionary entry: the bytes quoted, with quotes, backslashes and
// non-printable bytes escaped.
std::string dictionaryEntry(const std::string& bytes) {
  std::string entry = "\"";
  for (unsigned char byte : bytes) {
    if (byte == '"' || byte == '\\') {
      entry += '\\';
      entry += static_cast<char>(byte);
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      entry += escaped;
    } else {
      entry += static_cast<char>(byte);
    }
  }
  return entry + "\"\n";
}

bool writeDictionary(const fs::path& path, const std::set<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += dictionaryEntry(word);
  return writeFile(path, text);
}

// Layouts that play what the reader's timelines hold: keyframes of several kinds, a chained
// loop, callbacks and sounds.
std::vector<std::pair<std::string, LayoutBuilder>> timelineLayouts() {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts;
  LayoutNode sprite("CCSprite");
  sprite.position(0, 0)
      .visible(false)
      .animate(0, "position", kCCBPropTypePosition, { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(1, 60, 0) })
      .animate(0, "rotation", kCCBPropTypeDegrees, { LayoutKeyframe::degrees(0, 0), LayoutKeyframe::degrees(1, 90) })
      .animate(0, "opacity", kCCBPropTypeByte, { LayoutKeyframe::byte(0, 0), LayoutKeyframe::byte(1, 255) })
      .animate(0, "color", kCCBPropTypeColor3, { LayoutKeyframe::color(0, 0, 0, 0), LayoutKeyframe::color(1, 255, 128, 0) })
      .animate(1, "visible", kCCBPropTypeCheck, { LayoutKeyframe::check(0, true), LayoutKeyframe::check(0.5f, false) });
  LayoutBuilder chained;
  chained.sequence("Intro", 1, 1).sequence("Loop", 1, 1).autoPlay(0).root(LayoutNode("CCLayer").child(sprite));
  layouts.emplace_back("timelines-chained.ccbi", chained);

  LayoutBuilder callbacks;
  callbacks.sequence("Main", 2)
      .callback(0, 0.5f, "onCallback1", kCCBTargetTypeDocumentRoot)
      .callback(0, 1.5f, "onCallback2", kCCBTargetTypeOwner)
      .sound(0, 1, "se/hit.wav", 1, 0, 0.5f)
      .autoPlay(0)
      .root(LayoutNode("CCLayer").child(LayoutNode("CCLabelTTF").propText("string", "text").propFontTTF("fontName", "font.ttf")));
  layouts.emplace_back("timelines-callbacks.ccbi", callbacks);
  return layouts;
}

bool writeLayoutSeeds(const fs::path& folder) {
  std::vector<std::pair<std::string, LayoutBuilder>> layouts = devlayouts::all();
  for (auto& layout : timelineLayouts()) layouts.push_back(std::move(layout));
  for (const auto& [name, layout] : layouts) {
    if (!writeFile(folder / name, bytesOf(layout))) return false;
  }
  return true;
}

// The stand-in server's reply files (every folder of them) and the record fixtures of the tests.
std::vector<fs::path> replyFiles(const fs::path& source) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& folder : fs::directory_iterator(source / "tools/dev-server")) {
    if (!folder.is_directory() || folder.path().filename().string().rfind("replies", 0) != 0) continue;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path())) {
      if (file.is_regular_file() && file.path().extension() == ".json") files.push_back(file.path());
    }
  }
  for (const fs::directory_entry& file : fs::directory_iterator(source / "tests/fixtures/records")) {
    if (file.is_regular_file() && file.path().extension() == ".json") files.push_back(file.path());
  }
  return files;
}

// A seed file name from a path below the source folder ("tools/dev-server/replies/entry/get.json"
// gives "replies-entry-get.json").
std::string flatName(const fs::path& file, const fs::path& source) {
  std::string relative = fs::relative(file, source).string();
  for (const char* prefix : { "tools/dev-server/", "tests/fixtures/" }) {
    if (relative.rfind(prefix, 0) == 0) relative.erase(0, std::string(prefix).size());
  }
  for (char& c : relative) {
    if (c == '/') c = '-';
  }
  return relative;
}

void collectKeys(CCObject* value, std::set<std::string>& keys) {
  if (auto* dictionary = dynamic_cast<CCDictionary*>(value)) {
    for (unsigned int i = 0; i < dictionary->count(); ++i) {
      CCDictElement* element = dictionary->elementAt(i);
      keys.insert(std::string("\"") + element->getStrKey() + "\"");
      collectKeys(element->getObject(), keys);
    }
  } else if (auto* array = dynamic_cast<CCArray*>(value)) {
    for (unsigned int i = 0; i < array->count(); ++i) collectKeys(array->objectAtIndex(i), keys);
  }
}

bool writeReplySeeds(const fs::path& source, const fs::path& folder, const fs::path& dictionary) {
  std::set<std::string> keys;
  for (const fs::path& file : replyFiles(source)) {
    const std::string text = readFile(file);
    const std::string name = flatName(file, source);
    if (!writeFile(folder / name, text)) return false;
    if (!writeFile(folder / (name + ".gz"), testsupport::LoopbackReply::gzipBytes(text))) return false;
    collectKeys(CCJSONConverter::sharedConverter()->dictionaryFrom(text.c_str()), keys);
  }
  CCAutoreleasePool::getInstance()->clear();
  return writeDictionary(dictionary, keys);
}

// A zip archive of the entries, the first stored and the others deflated; empty when minizip fails.
std::string zipOf(const fs::path& scratch, const std::vector<std::pair<std::string, std::string>>& entries) {
  zipFile archive = zipOpen64(scratch.c_str(), APPEND_STATUS_CREATE);
  if (!archive) return std::string();
  bool stored = true;
  for (const auto& [name, bytes] : entries) {
    zip_fileinfo info {};
    zipOpenNewFileInZip64(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, stored ? 0 : Z_DEFLATED,
                          stored ? 0 : Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(archive);
    stored = false;
  }
  zipClose(archive, nullptr);
  std::string bytes = readFile(scratch);
  fs::remove(scratch);
  return bytes;
}

// A reply read as a dictionary and written back by the engine as a property list.
std::string plistOf(const std::string& json, const fs::path& scratch) {
  CCDictionary* dictionary = CCJSONConverter::sharedConverter()->dictionaryFrom(json.c_str());
  std::string bytes;
  if (dictionary && dictionary->writeToFile(scratch.c_str())) bytes = readFile(scratch);
  fs::remove(scratch);
  CCAutoreleasePool::getInstance()->clear();
  return bytes;
}

bool writeParserSeeds(const fs::path& source, const fs::path& folder) {
  const fs::path scratch = folder / "scratch";
  std::vector<std::pair<std::string, std::string>> seeds;
  for (const fs::path& file : replyFiles(source)) {
    seeds.emplace_back("json-" + flatName(file, source), kJsonSelector + readFile(file));
  }
  seeds.emplace_back("plist-dramaData.plist", kPlistSelector + devlayouts::dramaDataPlist());
  const std::string home = readFile(source / "tools/dev-server/replies/mypage/top2.json");
  seeds.emplace_back("plist-mypage-top2.plist", kPlistSelector + plistOf(home, scratch));
  const std::string layout = bytesOf(devlayouts::all().front().second);
  seeds.emplace_back("zip-assets.zip", kZipSelector + zipOf(scratch, { { "dramaData.plist", devlayouts::dramaDataPlist() },
                                                                       { "mypage/top2.json", home },
                                                                       { "ccbi/first.ccbi", layout } }));
  seeds.emplace_back("zip-empty-entry.zip", kZipSelector + zipOf(scratch, { { "folder/", "" }, { "a.txt", "a" } }));
  for (const auto& [name, bytes] : seeds) {
    if (!writeFile(folder / name, bytes)) return false;
  }
  return true;
}

// Story scripts over the command set: one line of every keyword, and scripts in the shapes the
// story scene plays (messages across lines, choices and jumps, pictures, characters, sounds).
std::vector<std::pair<std::string, std::string>> scripts() {
  std::string everyKeyword;
  for (int i = 0; i < novelCommandCount(); ++i) everyKeyword += std::string(novelCommandKeyword(i)) + " 1 2 3 4 5 6 7 8\n";
  return {
    { "every-keyword.spt", everyKeyword },
    { "messages.spt", "## the opening\nmessageWindow 5 9 1\nfontSize 2\nfontColor red\ncharaName 1 ミナ\n"
                      "message あいうえお\nかきくけこ\n  さしすせそ\nwaitTap\ntextClear\nmessage つぎ\nendScript\n" },
    { "choices.spt", "select はい#a いいえ#b\nlabel a\nmessage A\ngoto end\nlabel b\nmessage B\nlabel end\n"
                     "waitTime 0.5\nendScript\n" },
    { "pictures.spt", "image bg 160 240 1 1 1 0 bg_room_daytime.png\nimage a 0 0 1 1 0 0 a.png\n"
                      "imageSetAnimation a move 1 100 50\nimageSetAnimation a opacity 1 0\nimageRunAnimation a\n"
                      "imageAnimation bg fadeOut\nchangeImage a 128 2 1\nCCBPlay spark 10 EffectA play\n"
                      "CCBRemove spark\nimageRemove a\nwaitTap\n" },
    { "characters.spt", "charaDefSize 0.53\nchara 1 120 0 0.53 1 chara_001.png\nchara_c 2 school smile 200 0 1 1\n"
                        "charaHead 1 smile\ncharaEmotion 1 10 20 heart\ncharaSetPosition 1 2\n"
                        "changeChara 1 200 3 1\ncharaNavi 3 100 0 1 1\ncharaNaviRemove 0.25\n"
                        "MinivothCharacter 7 100 50 0.5 hero 3\nMinivothTarget hero\nMinivothRemove hero\n"
                        "allRemove\n" },
    { "sounds.spt", "bgm 1 bgm_001.hca\nse 2 se_001.hca\nseloop 3 se_loop.hca\nvoice 1 voice_001.hca\n"
                    "auto 1\nmessage あ\nvoiceStop 1\nseloopStop 3\nbgmStop 1\nskipBtn 0 5\nchangeScene 1000\n" },
  };
}

bool writeScriptSeeds(const fs::path& folder, const fs::path& dictionary) {
  for (const auto& [name, text] : scripts()) {
    if (!writeFile(folder / name, text)) return false;
  }
  std::set<std::string> keywords;
  for (int i = 0; i < novelCommandCount(); ++i) keywords.insert(novelCommandKeyword(i));
  return writeDictionary(dictionary, keywords);
}

// The server's full, date-only and clock-only forms, the edges of the clock's range, and forms
// the server never sends.
bool writeClockSeeds(const fs::path& folder) {
  const std::pair<const char*, const char*> seeds[] = {
    { "full.txt", "2026-12-30T12:00:00" }, { "date.txt", "2026-12-30" },       { "clock.txt", "13:14:15" },
    { "epoch.txt", "1970-01-01T00:00:00" }, { "late.txt", "2040-01-01T00:00:00" }, { "space.txt", "2020-01-02 03:04:05" },
    { "slash.txt", "2020/01/02 03:04:05" },
  };
  for (const auto& [name, text] : seeds) {
    if (!writeFile(folder / name, text)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: fuzz-seeds OUTPUT_DIR SOURCE_DIR\n", stderr);
    return 2;
  }
  engine::LogRecorder::getInstance()->setEcho(false);
  const fs::path output = argv[1];
  const fs::path source = argv[2];
  std::error_code error;
  for (const char* target : { "ccbi_reader_fuzz", "api_reply_fuzz", "engine_parsers_fuzz", "novel_script_fuzz",
                              "game_clock_fuzz" }) {
    fs::remove_all(output / target, error);
    fs::create_directories(output / target, error);
  }
  const bool written = writeLayoutSeeds(output / "ccbi_reader_fuzz") &&
                       writeReplySeeds(source, output / "api_reply_fuzz", output / "api_reply_fuzz.dict") &&
                       writeParserSeeds(source, output / "engine_parsers_fuzz") &&
                       writeScriptSeeds(output / "novel_script_fuzz", output / "novel_script_fuzz.dict") &&
                       writeClockSeeds(output / "game_clock_fuzz");
  if (!written) {
    std::fprintf(stderr, "fuzz-seeds: cannot write the seeds into %s\n", output.c_str());
    return 1;
  }
  return 0;
}
