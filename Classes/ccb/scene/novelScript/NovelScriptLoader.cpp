// @file The story script loader, the word splitting of its lines and the label search.
#include "Classes/ccb/scene/novelScript/NovelScriptLoader.h"

#include <cstring>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"

namespace {

constexpr char kLineFeed = '\n';
constexpr char kLabelKeyword[] = "label";

bool isLeadingBlank(char byte) { return byte == ' ' || byte == '\t'; }

// Stores the lines of `bytes`; false (with the console line) on an over-long line or too many lines.
bool storeLines(const std::string& bytes, ScriptInformation_tag* buffer) {
  int column = 0;
  for (char byte : bytes) {
    if (column == 0 && isLeadingBlank(byte)) continue;
    if (column >= ScriptInformation_tag::kMaxLineLength + 1) {
      CCLog("error: 文字数が多すぎます (%d行目)", buffer->currentLine);
      return false;
    }
    if (byte == kLineFeed) {
      if (column == 0) continue;
      // The buffer has room for kMaxLines lines: a further line ending in a line feed fails the load.
      if (buffer->currentLine >= ScriptInformation_tag::kMaxLines) {
        CCLog("error: 行数が多すぎます (%d行目)", buffer->currentLine + 1);
        return false;
      }
      buffer->lines[buffer->currentLine][column] = '\0';
      ++buffer->currentLine;
      column = 0;
      continue;
    }
    // Past the buffer's last line a line is only measured until its line feed shows whether it counts.
    if (buffer->currentLine < ScriptInformation_tag::kMaxLines) buffer->lines[buffer->currentLine][column] = byte;
    ++column;
  }
  // Bytes after the last line feed are read but are no line: the buffer keeps none of them.
  if (column > 0 && buffer->currentLine < ScriptInformation_tag::kMaxLines) {
    std::memset(buffer->lines[buffer->currentLine], 0, ScriptInformation_tag::kLineBytes);
  }
  return true;
}

}  // namespace

int loadScript(const char* name, ScriptInformation_tag* buffer) {
  if (!buffer) return -1;
  std::memset(buffer, 0, sizeof *buffer);
  std::string bytes;
  if (!name || !*name || !CCFileUtils::readFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(name), bytes)) {
    CCLog("スクリプト %s を読み込めませんでした\n", name ? name : "");
    return -1;
  }
  return loadScriptBytes(bytes, name, buffer);
}

int loadScriptBytes(const std::string& bytes, const char* name, ScriptInformation_tag* buffer) {
  if (!buffer) return -1;
  std::memset(buffer, 0, sizeof *buffer);
  if (!storeLines(bytes, buffer)) {
    std::memset(buffer, 0, sizeof *buffer);
    return -1;
  }
  buffer->lineCount = buffer->currentLine;
  buffer->currentLine = 0;
  buffer->scriptName = name;
  return 1;
}

void splitString(const char* text, ScriptWords& out, const char* delimiters, int max) {
  out = ScriptWords();
  if (!text) return;
  std::strncpy(out.text, text, ScriptInformation_tag::kLineBytes);
  if (max > ScriptWords::kMaxWords) max = ScriptWords::kMaxWords;
  const char* separators = delimiters ? delimiters : "";
  char* cursor = out.text;
  while (out.count < max) {
    while (*cursor && std::strchr(separators, *cursor)) ++cursor;
    if (!*cursor) break;
    out.words[out.count++] = cursor;
    while (*cursor && !std::strchr(separators, *cursor)) ++cursor;
    if (!*cursor) break;
    *cursor++ = '\0';
  }
  out.words[out.count] = nullptr;
}

void splitParam(const char* line, ScriptWords& out, const char* delimiters, int max) {
  splitString(line, out, delimiters, max);
  if (out.count == 0) return;
  for (int i = 1; i <= out.count; ++i) out.words[i - 1] = out.words[i];
  --out.count;
}

int searchScriptLabel(const char* name, const ScriptInformation_tag* buffer) {
  if (!name || !buffer) return -1;
  for (int index = 0; index < buffer->lineCount; ++index) {
    ScriptWords words;
    splitString(buffer->lines[index], words, " ", 2);
    if (words.count == 0) return -1;
    if (std::strncmp(words[0], kLabelKeyword, ScriptInformation_tag::kLineBytes) == 0 && words[1] &&
        std::strcmp(words[1], name) == 0) {
      return index;
    }
  }
  return -1;
}

void printElements(const ScriptWords& words) {
  for (int i = 0; i < words.count; ++i) CCLog("%d : %s\n", i + 1, words[i]);
}
