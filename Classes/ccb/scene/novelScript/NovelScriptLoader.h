// @file The story script buffer, its loader, the word splitting of its lines and the label search.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string>

// One loaded story script. Lines end at a line feed (a carriage return stays part of its line),
// leading spaces and tabs are dropped, blank lines are not stored, and bytes after the last line
// feed are not a line. The buffer is zero-filled before each load.
struct ScriptInformation_tag {
  static constexpr int kMaxLines = 1000;
  static constexpr int kLineBytes = 300;
  // A stored line holds at most this many bytes; one that reaches kLineBytes - 1 fails the load.
  static constexpr int kMaxLineLength = kLineBytes - 2;
  static constexpr int kParameterBytes = 10240;

  int32_t lineCount;
  // The line being executed (from 0); while loading, the number of lines stored so far.
  int32_t currentLine;
  // The name the script was loaded from; the caller keeps the text alive.
  const char* scriptName;
  char lines[kMaxLines][kLineBytes];
  // The decoded arguments of the command being executed (one command record at a time).
  alignas(8) unsigned char parameters[kParameterBytes];
};

// A command record, zero-filled at the start of the buffer's parameter block (each command
// overwrites the one before).
template <class Record>
Record* placeCommandRecord(ScriptInformation_tag* buffer) {
  static_assert(sizeof(Record) <= sizeof(ScriptInformation_tag::parameters), "record too large");
  std::memset(buffer->parameters, 0, sizeof buffer->parameters);
  return new (buffer->parameters) Record {};
}

// The words of one text: a copy of its first 300 bytes cut at delimiter bytes (runs of
// delimiters count as one, no empty words), the word pointers followed by a null entry.
struct ScriptWords {
  static constexpr int kMaxWords = 100;

  char text[ScriptInformation_tag::kLineBytes + 1] {};
  const char* words[kMaxWords + 1] {};
  int count { 0 };

  const char* operator[](int index) const { return index >= 0 && index < count ? words[index] : nullptr; }
};

// 1 on success, -1 on failure. Zero-fills the buffer, reads the named file whole through the
// engine's file utilities (resolved in the resource search order, the download folder first),
// stores its lines and records the name. A missing file, a line of 299 bytes or more and a
// script of more than 1000 stored lines fail the load (the buffer then holds no lines).
int loadScript(const char* name, ScriptInformation_tag* buffer);
// The same on bytes already read (the name is recorded as given).
int loadScriptBytes(const std::string& bytes, const char* name, ScriptInformation_tag* buffer);

// Cuts the text into at most `max` words (at most ScriptWords::kMaxWords).
void splitString(const char* text, ScriptWords& out, const char* delimiters, int max);
// Like splitString, but drops the first word (the keyword): entry 0 is the first argument.
void splitParam(const char* line, ScriptWords& out, const char* delimiters, int max);

// The index of the first line that reads "label <name>", or -1.
int searchScriptLabel(const char* name, const ScriptInformation_tag* buffer);

// Logs "<n> : <word>" for each word, counting from 1 (a debugging aid).
void printElements(const ScriptWords& words);
