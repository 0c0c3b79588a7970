// @file The body of the season notes popup.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonNoticeContainer.h"

#include "data/work/CommonDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCLabelTTF.h"

namespace {
// Builds the popup body as a single label from a master message, and hands back null when the
// label itself can't be created.
const ccColor3B kNoticeColour { 41, 38, 31 };
}  // namespace

CCLabelTTF* CCBPartsPvpSeasonNoticeContainer::create() {
  const char* message = Data::CommonDataWork::getMMessageValue(kMessageKey);
  if (!message) CCLog("Assert failed: m_messageにキーを入れてください%s", kMessageKey);
  // A height of 0 fixes only the width, so the label grows downwards with its wrapped lines.
  CCLabelTTF* label =
      CCLabelTTF::create(message ? message : "", "Helvetica-Bold", kFontSize, CCSize(kWidth, 0), kCCTextAlignmentLeft);
  if (label) label->setColor(kNoticeColour);
  return label;
}
