// @file The notice of mini-character medals obtained.
#include "Classes/ccb/parts/popup/gacha/CCBPartsGachaContainerVothMedalGet.h"

#include <cstring>

#include "Classes/core/Util.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Fills two sentences from the layout with a character name and a medal count. The labels' own
// texts serve as templates: setMedalInfo reads them, replaces the placeholder, cuts the result to
// a byte limit and writes it back. It therefore has to run after the layout has bound the labels.
const char* const kSource = "Classes/ccb/parts/popup/gacha/CCBPartsGachaContainerVothMedalGet";

// The text cut to at most `max` bytes, back to the start of a character.
std::string cutBytes(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  // text[end] is the first byte to be dropped. If it is a UTF-8 continuation byte the cut would
  // split a character, so `end` moves back to that character's first byte. With one ASCII letter
  // followed by three-byte characters, a limit of 255 falls inside the character starting at 253,
  // and 253 bytes are kept.
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

CCBPartsGachaContainerVothMedalGet::~CCBPartsGachaContainerVothMedalGet() = default;

CCBPartsGachaContainerVothMedalGet* CCBPartsGachaContainerVothMedalGet::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsGachaContainerVothMedalGet>(parent, reader);
}

bool CCBPartsGachaContainerVothMedalGet::init() { return CCNode::init(); }
void CCBPartsGachaContainerVothMedalGet::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsGachaContainerVothMedalGet::onResolveCCBCCMenuItemSelector(CCObject*, const char*) {
  return nullptr;
}
SEL_CCControlHandler CCBPartsGachaContainerVothMedalGet::onResolveCCBCCControlSelector(CCObject*, const char*) {
  return nullptr;
}

bool CCBPartsGachaContainerVothMedalGet::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelHasChara_")) return bindMember(m_labelHasChara, node, kSource);
  if (isMemberName(name, "ccbLabelMedal_")) return bindMember(m_labelMedal, node, kSource);
  return false;
}

std::string CCBPartsGachaContainerVothMedalGet::fillPlaceholder(const std::string& layoutText, const char* placeholder,
                                                                const std::string& value) {
  std::string out;
  bool filled = false;
  for (size_t i = 0; i < layoutText.size(); ++i) {
    // Tested before the placeholder so that "%%d" becomes a literal "%d" and is not filled.
    if (layoutText.compare(i, 2, "%%") == 0) {
      out += '%';
      ++i;
    } else if (!filled && layoutText.compare(i, std::strlen(placeholder), placeholder) == 0) {
      // The value goes straight to the output and is not scanned again, so a '%' within a name
      // stays as it is.
      out += value;
      // The loop's own increment skips the last placeholder byte. With "%d" and value 5, "x%d
      // 100%%" turns into "x5 100%".
      i += std::strlen(placeholder) - 1;
      filled = true;
    } else {
      out += layoutText[i];
    }
  }
  return out;
}

// Writing the result back uses up the placeholder, so a later call on the same labels finds
// nothing to fill.
void CCBPartsGachaContainerVothMedalGet::setMedalInfo(int characterId, int count) {
  if (m_labelHasChara) {
    // The first row with the id wins. Without a match the label keeps its text, and the medal
    // label is filled regardless.
    for (const MMinivothCharacter& character : Data::MiniVothDataWork().getMMinivothCharacterListAll()) {
      if (character.minivothCharacterId != characterId) continue;
      const std::string text = fillPlaceholder(m_labelHasChara->getString(), "%s", character.name);
      m_labelHasChara->setString(cutBytes(text, kMaxBytes).c_str());
      break;
    }
  }
  if (m_labelMedal) {
    const std::string text = fillPlaceholder(m_labelMedal->getString(), "%d", std::to_string(count));
    m_labelMedal->setString(cutBytes(text, kMaxBytes).c_str());
  }
}
