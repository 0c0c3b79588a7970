// @file The story interpreter: the table of the 80 command keywords and the execution of one line.
#pragma once

#include "Classes/ccb/scene/novelScript/NovelCommandRecords.h"

struct ScriptInformation_tag;

// Receives each decoded command: its code and its record (in the buffer's parameter block,
// valid until the next command runs).
using NovelCommandSink = void (*)(ECmdType code, void* record);

// Executes the current line of the buffer: decodes its command into a record and hands it to
// the sink. A line without a word reports CmdNone -1; an unknown keyword reports a CmdError
// with the 1-based line number and the line. "message" may consume following lines and moves
// the current line to the last one consumed; "goto" moves it to the label's line.
void decodeScript(ScriptInformation_tag* buffer, NovelCommandSink sink);

// 1 when the word is one of the command keywords (exact, case-sensitive), else -1.
int checkEnableCmd(const char* word);

// The number of command keywords.
int novelCommandCount();
// The keyword at `index` in search order (0 to novelCommandCount() - 1), or null outside.
const char* novelCommandKeyword(int index);
