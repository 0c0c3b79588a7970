// @file Popup content: the season support slots just unlocked.
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownReleasedContainer.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/scene/CCLabelTTF.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {
// Loads the popup content from its layout and writes the unlocked decks and the crown count into
// two labels. The assigner binds the labels by name while the layout loads, so the setters have an
// effect only after that.
const char* const kSource = "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonCrownReleasedContainer";
}  // namespace

CCBPartsPvpSeasonCrownReleasedContainer* CCBPartsPvpSeasonCrownReleasedContainer::create(CCNode* parent,
                                                                                         CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSeasonCrownReleasedContainer>(parent, reader);
}

CCBPartsPvpSeasonCrownReleasedContainer* CCBPartsPvpSeasonCrownReleasedContainer::createFromCCB() {
  // The cast gives null when the loaded root is not of this class, so callers should check the
  // result.
  return dynamic_cast<CCBPartsPvpSeasonCrownReleasedContainer*>(
      Util::loadCustomParts(kLayout, CCBPartsPvpSeasonCrownReleasedContainerBuilderLoader::loader()));
}

std::string CCBPartsPvpSeasonCrownReleasedContainer::deckText(const std::vector<int>& deckNumbers) {
  std::string text;
  for (int deck : deckNumbers) {
    // The separator goes in front of every entry but the first. Testing the text is enough because
    // each entry adds at least the word, and an empty list gives an empty string.
    if (!text.empty()) text += "・";
    text += "パーティ" + std::to_string(deck);
  }
  return text;
}

bool CCBPartsPvpSeasonCrownReleasedContainer::onAssignCCBMemberVariable(CCObject* target, const char* name,
                                                                        CCNode* node) {
  // Names meant for another target are refused, so only this part's own members are bound here.
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelDeckNo_")) return bindMember(m_decks, node, kSource);
  if (isMemberName(name, "ccbLabelCrown_")) return bindMember(m_crowns, node, kSource);
  return false;
}

void CCBPartsPvpSeasonCrownReleasedContainer::setReleasedDeckNo(const std::vector<int>& deckNumbers) {
  // With no label bound the text is dropped, not kept for later. The temporary string lives until
  // setString returns.
  if (m_decks) m_decks->setString(deckText(deckNumbers).c_str());
}

void CCBPartsPvpSeasonCrownReleasedContainer::setCrownCount(int crowns) {
  if (m_crowns) m_crowns->setString(std::to_string(crowns).c_str());
}

// Defined here, where CCLabelTTF is a complete type; the header only declares its name.
CCBPartsPvpSeasonCrownReleasedContainer::~CCBPartsPvpSeasonCrownReleasedContainer() = default;
