// @file The story interpreter: the table of the 80 command keywords and their decoding.
#include "Classes/ccb/scene/novelScript/NovelCommandTable.h"

#include <cstring>
#include <string>

#include "Classes/ccb/scene/novelScript/NovelScriptLoader.h"
#include "data/master/RowFiller.h"
#include "engine/base/CCLog.h"

namespace {

// Turns the current line of a script buffer into one typed record and passes it, with its command
// code, to a sink. decodeScript looks the first word up in kCommands and calls that row's handler
// with a Command, which holds the split arguments. The handler places a record in the buffer's
// parameter block, fills it from the arguments by position and reports it. Successive commands
// share that block, so a record is good only until the next one is placed. message, jumpToLabel
// and select also read other lines of the script, and the first two move currentLine.
constexpr size_t kKeywordCompareBytes = 100;
constexpr int kMaxWords = ScriptWords::kMaxWords;

// One line being executed: its arguments, the buffer and the sink. Missing arguments read as
// 0 or as an empty text, so that a short line never reads past its words.
class Command {
 public:
  // Arguments are counted from 0 after the keyword: in "goto start", word(0) is "start". The line
  // is kept as a pointer, so it must outlive the Command; decodeScript passes a line of the buffer
  // or a static empty text.
  Command(ScriptInformation_tag* buffer, NovelCommandSink sink, const char* line)
      : m_buffer(buffer), m_sink(sink), m_line(line) {
    splitParam(line, m_args, " ", kMaxWords);
  }

  const char* line() const { return m_line; }
  const ScriptWords& args() const { return m_args; }
  ScriptInformation_tag* buffer() const { return m_buffer; }
  // currentLine counts from 0, while logs and error records show lines from 1. message moves
  // currentLine as it runs, so the result depends on when this is called.
  int lineNumber() const { return m_buffer->currentLine + 1; }

  const char* word(int index) const { return m_args[index] ? m_args[index] : ""; }
  int integer(int index) const { return Data::RowFiller::parseInt(word(index)); }
  float real(int index) const { return Data::RowFiller::parseFloat(word(index)); }
  // Keeps the low 8 bits only: 255 stays 255, 256 becomes 0 and -1 becomes 255. Scripts therefore
  // have to give opacities from 0 to 255.
  uint8_t byte(int index) const { return static_cast<uint8_t>(integer(index)); }
  // N is deduced from the array member, so the copy limit follows the field when its size changes,
  // and passing a plain char pointer does not compile.
  template <size_t N>
  void text(char (&field)[N], int index) const {
    Data::RowFiller::copyText(field, N, word(index));
  }

  // The record of this command, zero-filled at the start of the parameter block.
  template <class Record>
  Record* record() const {
    // A second call from the same Command reuses the same block and replaces the first record.
    // select does this when a label is missing, and must not touch its first record afterwards.
    return placeCommandRecord<Record>(m_buffer);
  }

  // The sink may run another command before it returns, and that command reuses the parameter
  // block. Handlers therefore report as their last step and touch neither the record nor the
  // buffer after it.
  void report(ECmdType code, void* record) const {
    if (m_sink) m_sink(code, record);
  }
  // Reports an outcome without a payload, whatever code the table row holds: 1 after a jump, -1
  // for a line without a word or for a missing label.
  void reportNone(int result) const {
    auto* none = record<CmdNone>();
    none->result = result;
    report(ECmdNone, none);
  }

 private:
  ScriptInformation_tag* m_buffer;
  NovelCommandSink m_sink;
  const char* m_line;
  ScriptWords m_args;
};

using Handler = void (*)(const Command&, ECmdType);

// The code is handed to the handler as an argument, so one function can serve several rows: "bgm",
// "se", "seloop" and "voice" all use sound. The record travels as void*, so the handler must build
// exactly the record type that the receiver of this code casts to.
struct CommandRow {
  const char* keyword;
  ECmdType code;
  Handler handler;
};

// ---- handlers shared by commands of one record shape ----

void none(const Command& c, ECmdType code) {
  auto* r = c.record<CmdNone>();
  // 1 tells a normal pass from the -1 of a failed line. "label" and "##" lines come here too, so
  // stepping over them reports CmdNone 1, and words after the keyword are ignored.
  r->result = 1;
  c.report(code, r);
}

void value(const Command& c, ECmdType code) {
  auto* r = c.record<CmdValue>();
  r->value = c.integer(0);
  c.report(code, r);
}

void name(const Command& c, ECmdType code) {
  auto* r = c.record<CmdName>();
  c.text(r->name, 0);
  c.report(code, r);
}

void seconds(const Command& c, ECmdType code) {
  auto* r = c.record<CmdSeconds>();
  r->seconds = c.real(0);
  c.report(code, r);
}

void charaId(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaId>();
  r->charaId = c.integer(0);
  c.report(code, r);
}

void charaPosition(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaPosition>();
  r->charaId = c.integer(0);
  r->position = c.integer(1);
  c.report(code, r);
}

// A line "se 12 bell" gives soundId 12 and file "bell". The matching stop commands take the id
// alone, through soundStop.
void sound(const Command& c, ECmdType code) {
  auto* r = c.record<CmdSound>();
  r->soundId = c.integer(0);
  c.text(r->file, 1);
  c.report(code, r);
}

void soundStop(const Command& c, ECmdType code) {
  auto* r = c.record<CmdSoundStop>();
  r->soundId = c.integer(0);
  c.report(code, r);
}

void minivothKey(const Command& c, ECmdType code) {
  auto* r = c.record<CmdMinivothKey>();
  c.text(r->key, 0);
  c.report(code, r);
}

// ---- handlers of one command each ----

void messageWindow(const Command& c, ECmdType code) {
  auto* r = c.record<CmdMessageWindow>();
  r->a = c.integer(0);
  r->b = c.integer(1);
  r->windowType = c.integer(2);
  c.report(code, r);
}

void fontSize(const Command& c, ECmdType code) {
  auto* r = c.record<CmdFontSize>();
  r->fontType = c.integer(0);
  c.report(code, r);
}

// An argument whose first byte is "2" or below ("0", "1", "2", as the authors write numbers
// from 0 to 255) gives red, green and blue; anything else is a colour name.
void fontColor(const Command& c, ECmdType code) {
  auto* r = c.record<CmdFontColor>();
  // The cast matters where char is signed: the bytes of a non-ASCII colour name would otherwise be
  // negative, pass the test against '2' and be parsed as numbers.
  const auto first = static_cast<unsigned char>(c.word(0)[0]);
  // A missing argument reads as an empty text whose first byte is 0, so it takes the name branch
  // and leaves an empty colour name.
  if (first != 0 && first <= '2') {
    r->red = c.integer(0);
    r->green = c.integer(1);
    r->blue = c.integer(2);
  } else {
    c.text(r->colorName, 0);
  }
  c.report(code, r);
}

void messageSpeed(const Command& c, ECmdType code) {
  auto* r = c.record<CmdMessageSpeed>();
  r->speed = c.integer(0);
  r->keep = c.integer(1);
  c.report(code, r);
}

void textAnimation(const Command& c, ECmdType code) {
  auto* r = c.record<CmdTextAnimation>();
  r->animation = c.integer(0);
  c.report(code, r);
}

void charaName(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaName>();
  r->charaId = c.integer(0);
  c.text(r->name, 1);
  c.report(code, r);
}

// The line break goes in before the first word, and only when the text already holds something. A
// "message" without words of its own therefore does not open with an empty line, and a line
// without words adds nothing.
void appendWords(std::string& text, const ScriptWords& words, int from) {
  for (int i = from; i < words.count; ++i) {
    if (i > from) {
      text += ' ';
    } else if (!text.empty()) {
      text += '\n';
    }
    text += words[i];
  }
}

// The words of this line, then of each following line up to one that starts with a keyword;
// lines join with "\n", words with single spaces. The record keeps at most 299 bytes, cut on
// a character boundary.
void message(const Command& c, ECmdType code) {
  ScriptInformation_tag* buffer = c.buffer();
  std::string text;
  appendWords(text, c.args(), 0);
  // Looks one line ahead, so that currentLine rests on the last line taken and the engine's next
  // step lands on the line that ended the text. With "message Good day" at index 4, "old friend"
  // at 5 and "waitTap" at 6, the text is "Good day\nold friend" and currentLine ends at 5.
  while (buffer->currentLine + 1 < buffer->lineCount) {
    ScriptWords words;
    splitString(buffer->lines[buffer->currentLine + 1], words, " ", kMaxWords);
    // A blank line ends the text as a keyword does. A continuation line that begins with a word
    // such as "title" or "image" runs as a command instead; matching is exact, so "Title" or
    // "images" stays text.
    if (words.count == 0 || checkEnableCmd(words[0]) == 1) break;
    appendWords(text, words, 0);
    ++buffer->currentLine;
  }
  auto* r = c.record<CmdMessage>();
  // The size limit is applied once, to the joined text. Lines beyond the cut have still been
  // consumed, so they are not run later as unknown commands.
  Data::RowFiller::copyText(r->text, sizeof r->text, text);
  c.report(code, r);
}

void chara(const Command& c, ECmdType code) {
  auto* r = c.record<CmdChara>();
  r->charaId = c.integer(0);
  r->x = c.integer(1);
  r->y = c.integer(2);
  r->scale = c.real(3);
  r->visible = c.integer(4);
  c.text(r->path, 5);
  c.report(code, r);
}

// Costume and pose stand right after the id, which moves x, y, scale and visible to arguments 3 to
// 6; chara has them at 1 to 4 and its path last. The positions are the script format, so changing
// them shifts the meaning of existing lines.
void charaCostume(const Command& c, ECmdType code) {
  auto* r = c.record<CmdChara_c>();
  r->charaId = c.integer(0);
  c.text(r->costume, 1);
  c.text(r->pose, 2);
  r->x = c.integer(3);
  r->y = c.integer(4);
  r->scale = c.real(5);
  r->visible = c.integer(6);
  c.report(code, r);
}

void changeChara(const Command& c, ECmdType code) {
  auto* r = c.record<CmdChangeChara>();
  r->charaId = c.integer(0);
  r->opacity = c.byte(1);
  r->zOrder = c.integer(2);
  r->visible = c.integer(3);
  c.report(code, r);
}

void charaHead(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaHead>();
  r->charaId = c.integer(0);
  c.text(r->face, 1);
  c.report(code, r);
}

void charaAnimation(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaAnimation>();
  r->charaId = c.integer(0);
  c.text(r->animation, 1);
  c.report(code, r);
}

void charaEmotion(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaEmotion>();
  r->charaId = c.integer(0);
  r->x = c.integer(1);
  r->y = c.integer(2);
  c.text(r->emotion, 3);
  c.report(code, r);
}

void charaDefSize(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaDefSize>();
  r->scale = c.real(0);
  c.report(code, r);
}

void charaNameLabel(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaNameLabel>();
  c.text(r->file, 0);
  r->x = c.integer(1);
  c.report(code, r);
}

// Arguments missing at the end stay 0 or empty: "image bg 0 0 1" gives scale 1, but visible 0 and
// an empty file.
void image(const Command& c, ECmdType code) {
  auto* r = c.record<CmdImage>();
  c.text(r->name, 0);
  r->x = c.integer(1);
  r->y = c.integer(2);
  r->scale = c.real(3);
  r->visible = c.integer(4);
  r->background = c.integer(5);
  r->ownLayer = c.integer(6);
  c.text(r->file, 7);
  c.report(code, r);
}

void changeImage(const Command& c, ECmdType code) {
  auto* r = c.record<CmdChangeImage>();
  c.text(r->name, 0);
  r->opacity = c.byte(1);
  r->zOrder = c.integer(2);
  r->visible = c.integer(3);
  c.report(code, r);
}

void imageAnimation(const Command& c, ECmdType code) {
  auto* r = c.record<CmdImageAnimation>();
  c.text(r->name, 0);
  c.text(r->animation, 1);
  c.report(code, r);
}

// name, kind, duration, then for "move" x y, for "scale" a scale, for "opacity" an opacity.
void imageSetAnimation(const Command& c, ECmdType code) {
  auto* r = c.record<CmdImageSetAnimation>();
  c.text(r->name, 0);
  c.text(r->kind, 1);
  r->duration = c.real(2);
  // Compares the whole argument and not r->kind, which may have been cut to the size of its field.
  // A kind other than these three is still reported, with x, y, scale and opacity left at 0.
  const std::string kind = c.word(1);
  if (kind == "move") {
    r->x = c.real(3);
    r->y = c.real(4);
  } else if (kind == "scale") {
    r->scale = c.real(3);
  } else if (kind == "opacity") {
    r->opacity = c.integer(3);
  }
  c.report(code, r);
}

void title(const Command& c, ECmdType code) {
  auto* r = c.record<CmdTitle>();
  r->titleType = c.integer(0);
  c.text(r->text, 1);
  c.report(code, r);
}

void placeName(const Command& c, ECmdType code) {
  auto* r = c.record<CmdPlaceName>();
  r->show = c.integer(0);
  c.text(r->name, 1);
  c.report(code, r);
}

void ccbPlay(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCCBPlay>();
  c.text(r->key, 0);
  r->zOrder = c.integer(1);
  c.text(r->file, 2);
  c.text(r->timeline, 3);
  c.report(code, r);
}

// Shares the record of ccbPlay but fills only key and timeline; file stays empty, and zOrder, x
// and y stay 0. The timeline is argument 1 here and argument 3 in ccbPlay.
void ccbPlayReuse(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCCBPlay>();
  c.text(r->key, 0);
  c.text(r->timeline, 1);
  c.report(code, r);
}

void ccbPlayWithPoint(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCCBPlay>();
  c.text(r->key, 0);
  r->zOrder = c.integer(1);
  c.text(r->file, 2);
  c.text(r->timeline, 3);
  // The coordinates are parsed as integers and then widened to the record's float fields. ccbPlay,
  // which uses the same record, leaves both at 0.
  r->x = static_cast<float>(c.integer(4));
  r->y = static_cast<float>(c.integer(5));
  c.report(code, r);
}

void minivothCharacter(const Command& c, ECmdType code) {
  auto* r = c.record<CmdMinivothCharacter>();
  r->minivothId = c.integer(0);
  r->x = c.real(1);
  r->y = c.real(2);
  r->scale = c.real(3);
  c.text(r->key, 4);
  r->zOrder = c.integer(5);
  c.report(code, r);
}

// "cameraZoom 1.5 100 -40 0.5 1" gives scale 1.5, x 100, y -40, scaleDuration 0.5 and moveDuration
// 1: both durations follow the target values.
void cameraZoom(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCameraZoom>();
  r->scale = c.real(0);
  r->x = c.integer(1);
  r->y = c.integer(2);
  r->scaleDuration = c.real(3);
  r->moveDuration = c.real(4);
  c.report(code, r);
}

void weather(const Command& c, ECmdType code) {
  auto* r = c.record<CmdWeather>();
  r->weather = c.integer(0);
  c.text(r->file, 1);
  c.report(code, r);
}

// There is no character id, so the arguments start with x, where those of chara start with the id.
// charaNaviCostume keeps this order and adds the costume as the fourth argument.
void charaNavi(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaNavi>();
  r->x = c.integer(0);
  r->scale = c.real(1);
  r->visible = c.integer(2);
  c.report(code, r);
}

void charaNaviCostume(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaNaviCostume>();
  r->x = c.integer(0);
  r->scale = c.real(1);
  r->visible = c.integer(2);
  c.text(r->costume, 3);
  c.report(code, r);
}

void charaNaviChange(const Command& c, ECmdType code) {
  auto* r = c.record<CmdCharaNaviChange>();
  r->opacity = c.byte(0);
  r->zOrder = c.integer(1);
  r->visible = c.integer(2);
  c.report(code, r);
}

void skipBtn(const Command& c, ECmdType code) {
  auto* r = c.record<CmdSkipBtn>();
  r->x = c.integer(0);
  r->y = c.integer(1);
  c.report(code, r);
}

// The label's line becomes the current line (the scene runs the line after it); a missing
// label reports -1, and the story waits for a tap.
void jumpToLabel(const Command& c, ECmdType /*code*/) {
  int target = searchScriptLabel(c.word(0), c.buffer());
  // 0 is a valid target, the first line, so only a negative result means not found. In that case
  // currentLine is left alone and the next step goes on below the "goto".
  if (target < 0) {
    CCLog("スクリプトエラー:指定したラベルが見つかりませんでした(%d行目)\n", c.lineNumber());
    c.reportNone(-1);
    return;
  }
  // Must come before the report, because the sink may run the next command at once and that step
  // starts from currentLine.
  c.buffer()->currentLine = target;
  c.reportNone(1);
}

// Choices "text#label". A record holds ten: further choices are dropped. A choice whose label
// is missing reports -1 instead of the selection.
void select(const Command& c, ECmdType code) {
  // The line goes through "%s" because script text may hold percent signs, which would otherwise
  // be read as format specifiers.
  CCLog("%s", c.line());
  const ScriptWords& args = c.args();
  // This capped count bounds the writes to labels, texts and lines below. With no choices it is 0,
  // and a record with count 0 is reported.
  const int count = args.count < CmdSelect::kMaxChoices ? args.count : CmdSelect::kMaxChoices;
  if (args.count > CmdSelect::kMaxChoices) {
    CCLog("スクリプトエラー:選択肢が多すぎます(%d行目)\n", c.lineNumber());
  }
  std::string labels[CmdSelect::kMaxChoices];
  auto* r = c.record<CmdSelect>();
  for (int i = 0; i < count; ++i) {
    std::string choice = args[i];
    // Only the first "#" separates: "Yes#ok" gives text "Yes" and label "ok", while "A#b#c" gives
    // label "b#c". Without a "#", substr takes the whole argument as the text and the label stays
    // empty. Arguments are split at spaces, so a choice's text cannot contain one.
    size_t separator = choice.find('#');
    std::string text = choice.substr(0, separator);
    if (separator != std::string::npos) labels[i] = choice.substr(separator + 1);
    Data::RowFiller::copyText(r->texts[i], sizeof r->texts[i], text);
    CCLog("条件 %d : %s\n", i + 1, r->texts[i]);
  }
  r->count = count;
  for (int i = 0; i < count; ++i) {
    int target = searchScriptLabel(labels[i].c_str(), c.buffer());
    if (target < 0) {
      CCLog("スクリプトエラー:条件分岐の指定ラベルが間違っています(%d行目)\n", c.lineNumber());
      // This places a CmdNone over the CmdSelect that r points to, so the function has to return
      // here without using r again.
      c.reportNone(-1);
      return;
    }
    // The 0-based index of the label's own line, the same kind of value that jumpToLabel stores in
    // currentLine.
    r->lines[i] = target;
    CCLog("set line = %d\n", target);
  }
  c.report(code, r);
}

// In search order; the codes are what the story scene receives.
const CommandRow kCommands[] = {
  { "endScript", ECmdEnd, &none },
  { "messageWindow", ECmdMessageWindow, &messageWindow },
  { "fontSize", ECmdFontSize, &fontSize },
  { "fontColor", ECmdFontColor, &fontColor },
  { "messageSpeed", ECmdMessageSpeed, &messageSpeed },
  { "textAnimation", ECmdTextAnimation, &textAnimation },
  { "textClear", ECmdTextClear, &none },
  { "charaName", ECmdCharaName, &charaName },
  { "message", ECmdMessage, &message },
  { "chara", ECmdChara, &chara },
  { "chara_c", ECmdChara_c, &charaCostume },
  { "charaSetPosition", ECmdCharaSetPosition, &charaPosition },
  { "charaChangePosition", ECmdCharaChangePosition, &charaPosition },
  { "changeChara", ECmdChangeChara, &changeChara },
  { "charaHead", ECmdCharaHead, &charaHead },
  { "charaCloseEye", ECmdCharaCloseEye, &charaId },
  { "charaAnimation", ECmdCharaAnimation, &charaAnimation },
  { "charaEmotion", ECmdCharaEmotion, &charaEmotion },
  { "charaRemove", ECmdCharaRemove, &charaId },
  { "charaDefSize", ECmdCharaDefSize, &charaDefSize },
  { "charaNameLabel", ECmdCharaNameLabel, &charaNameLabel },
  { "image", ECmdImage, &image },
  { "changeImage", ECmdChangeImage, &changeImage },
  { "bgAnimation", ECmdBgAnimation, &name },
  { "imageAnimation", ECmdImageAnimation, &imageAnimation },
  { "imageSetAnimation", ECmdImageSetAnimation, &imageSetAnimation },
  { "imageRunAnimation", ECmdImageRunAnimation, &name },
  { "imageRemove", ECmdImageRemove, &name },
  { "title", ECmdTitle, &title },
  { "placeName", ECmdPlaceName, &placeName },
  { "CCBPlay", ECmdCCBPlay, &ccbPlay },
  { "CCBPlayReuse", ECmdCCBPlayReuse, &ccbPlayReuse },
  { "CCBPlayWithPoint", ECmdCCBPlayWithPoint, &ccbPlayWithPoint },
  { "CCBRemove", ECmdCCBRemove, &name },
  { "bgm", ECmdBGM, &sound },
  { "bgmStop", ECmdBGMStop, &soundStop },
  { "se", ECmdSE, &sound },
  { "seStop", ECmdSEStop, &soundStop },
  { "seloop", ECmdSELoop, &sound },
  { "seloopStop", ECmdSELoopStop, &soundStop },
  { "voice", ECmdVoice, &sound },
  { "voiceStop", ECmdVoiceStop, &soundStop },
  { "MinivothCharacter", ECmdMinivothCharacter, &minivothCharacter },
  { "MinivothTarget", ECmdMinivothTarget, &minivothKey },
  { "MinivothGimmick", ECmdMinivothGimmick, &value },
  { "MinivothCostume", ECmdMinivothCostume, &value },
  { "MinivothVector", ECmdMinivothVector, &value },
  { "MinivothVoice", ECmdMinivothVoice, &value },
  { "MinivothRemove", ECmdMinivothRemove, &minivothKey },
  { "camera", ECmdCamera, &value },
  { "cameraZoom", ECmdCameraZoom, &cameraZoom },
  { "cameraAuto", ECmdCameraAuto, &value },
  { "realtimeBg", ECmdRealTimeBg, &value },
  { "realtimeWeather", ECmdRealTimeWeather, &value },
  { "weather", ECmdWeather, &weather },
  { "charaNavi", ECmdCharaNavi, &charaNavi },
  { "charaNaviCostume", ECmdCharaNaviCostume, &charaNaviCostume },
  { "charaNaviHead", ECmdCharaNaviHead, &name },
  { "charaNaviSetPosition", ECmdCharaNaviSetPosition, &value },
  { "charaNaviChange", ECmdCharaNaviChange, &charaNaviChange },
  { "charaNaviAnimation", ECmdCharaNaviAnimation, &name },
  { "charaNaviRemove", ECmdCharaNaviRemove, &seconds },
  { "tutorialAnimation", ECmdTutorialAnimation, &name },
  { "tutorialPopup", ECmdTutorialPopup, &name },
  { "tutorialWaitTap", ECmdTutorialWaitTap, &name },
  { "tutorialImage", ECmdTutorialImage, &name },
  { "tutorialNon4InchCharaDown", ECmdTutorialNon4InchCharaDown, &value },
  { "questOpening", ECmdQuestOpening, &value },
  { "questEnding", ECmdQuestEnding, &value },
  { "select", ECmdSelect, &select },
  { "review", ECmdReview, &value },
  { "goto", ECmdNone, &jumpToLabel },
  { "changeScene", ECmdChangeScene, &value },
  { "label", ECmdNone, &none },
  { "waitTap", ECmdWaitTap, &none },
  { "waitTime", ECmdWaitTime, &seconds },
  { "allRemove", ECmdAllRemove, &none },
  { "auto", ECmdAuto, &value },
  { "skipBtn", ECmdSkipBtn, &skipBtn },
  { "##", ECmdNone, &none },
};

// Linear search, with a word that must not be null. The keywords are far shorter than the compare
// limit, so strncmp reaches the terminator and the match covers the whole word: "chara" does not
// match "charaName". The result points into the static table.
const CommandRow* findCommand(const char* word) {
  for (const CommandRow& row : kCommands) {
    if (std::strncmp(row.keyword, word, kKeywordCompareBytes) == 0) return &row;
  }
  return nullptr;
}

}  // namespace

// Both results count as true in a plain condition, so callers have to compare with 1, as message
// does. A null word gives -1 and does not reach strncmp.
int checkEnableCmd(const char* word) { return word && findCommand(word) ? 1 : -1; }

int novelCommandCount() { return static_cast<int>(sizeof kCommands / sizeof kCommands[0]); }

const char* novelCommandKeyword(int index) {
  return index >= 0 && index < novelCommandCount() ? kCommands[index].keyword : nullptr;
}

void decodeScript(ScriptInformation_tag* buffer, NovelCommandSink sink) {
  if (!buffer) return;
  static const char kEmptyLine[] = "";
  // Keeps the index inside the lines array. An index such as -1, which NovelEngine::runCmdWithLine
  // would pass on unchecked, selects the empty line and ends as CmdNone -1.
  const bool inRange = buffer->currentLine >= 0 && buffer->currentLine < ScriptInformation_tag::kMaxLines;
  const char* line = inRange ? buffer->lines[buffer->currentLine] : kEmptyLine;
  ScriptWords keyword;
  // One word is enough to choose the row; the arguments are split again by Command, once a handler
  // is known.
  splitString(line, keyword, " ", 1);
  if (keyword.count == 0) {
    Command(buffer, sink, line).reportNone(-1);
    return;
  }
  CCLog("スクリプト(%d行目)\n%s", buffer->currentLine + 1, line);
  if (const CommandRow* row = findCommand(keyword[0])) {
    // The Command is a temporary that lives until the handler returns, so its words may be used
    // throughout the handler but not kept beyond it.
    row->handler(Command(buffer, sink, line), row->code);
    return;
  }
  CCLog("スクリプトエラー(%d行目)\n%s", buffer->currentLine + 1, line);
  Command command(buffer, sink, line);
  auto* error = command.record<CmdError>();
  // Counts from 1, which leaves 0 for the load failure reported by NovelEngine::startScript.
  // currentLine is not moved, so the next step continues with the line below the unknown command.
  error->line = buffer->currentLine + 1;
  Data::RowFiller::copyText(error->text, sizeof error->text, line);
  command.report(ECmdError, error);
}
