// @file The released notice of episodes, voices and new students.
#include "Classes/ccb/parts/released/CCBPartsReleasedBase.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/card/MCardEvolution.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a notice made of a title image, a name, an info line and a detail line. Each public setter
// picks the texts for its kind of unlock and passes them to setTexts, and the student and voice
// notices also change the title image. The static info functions build the middle line, with a
// longer form when further students are included. Labels missing from the layout are skipped.
const char* const kSource = "Classes/ccb/parts/released/CCBPartsReleasedBase";
// Starts with the particle "の" because it reads on from the name shown in the separate name label.
const char* const kEpisodeFirstHalf = "のエピソード前編が解放されました。";
const char* const kEpisodeSecondHalf = "のエピソード後編が解放されました！";
const char* const kNewStudent = "の新しい生徒を獲得しました！";
const char* const kVoice = "生徒のボイスが解放されました。";
const char* const kAlbumDetail = "続きはアルバムで確認できます。";
const char* const kNewStudentDetail = "プレゼントボックスから受け取って\nエピソードを解放しましょう！";
const char* const kVoiceDetail = "アルバムから再生することができます";
// Texts with a count are written into a buffer of this size.
constexpr size_t kTextBufferSize = 256;

// The count and the texts go in as arguments of fixed formats, never as formats of their own.
std::string episodeOthersText(int others) {
  char buffer[kTextBufferSize];
  std::snprintf(buffer, sizeof buffer, "他%d人のエピソード前編が解放されました。", others);
  return buffer;
}

std::string newStudentOthersText(int others) {
  char buffer[kTextBufferSize];
  // kNewStudent already begins with "の", so the format adds none: 2 others give
  // "他2人の新しい生徒を獲得しました！".
  std::snprintf(buffer, sizeof buffer, "他%d人%s", others, kNewStudent);
  return buffer;
}

std::string voiceOthersText(int others) {
  char buffer[kTextBufferSize];
  // kVoice has no leading "の", so this format supplies it: 2 others give "他2人の生徒のボイスが解放されました。".
  std::snprintf(buffer, sizeof buffer, "他%d人の%s", others, kVoice);
  return buffer;
}

}  // namespace

CCBPartsReleasedBase::~CCBPartsReleasedBase() = default;

CCBPartsReleasedBase* CCBPartsReleasedBase::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsReleasedBase>(parent, reader);
}

bool CCBPartsReleasedBase::init() { return CCNode::init(); }

SEL_MenuHandler CCBPartsReleasedBase::onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

SEL_CCControlHandler CCBPartsReleasedBase::onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*name*/) {
  return nullptr;
}

bool CCBPartsReleasedBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteTitle_")) return bindMember(m_titleImage, node, kSource);
  if (isMemberName(name, "ccbLabelNameAndRare_")) return bindMember(m_nameLabel, node, kSource);
  if (isMemberName(name, "ccbLabelInfo_")) return bindMember(m_infoLabel, node, kSource);
  if (isMemberName(name, "ccbLabelDetail_")) return bindMember(m_detailLabel, node, kSource);
  return false;
}

std::string CCBPartsReleasedBase::episodeInfo(int others) {
  // `others` leaves out the named student, so 0 or a negative count selects the text without a
  // number.
  if (others < 1) return kEpisodeFirstHalf;
  return episodeOthersText(others);
}

std::string CCBPartsReleasedBase::newStudentInfo(int others) {
  if (others < 1) return kNewStudent;
  return newStudentOthersText(others);
}

std::string CCBPartsReleasedBase::voiceInfo(int others) {
  if (others < 1) return kVoice;
  return voiceOthersText(others);
}

void CCBPartsReleasedBase::setTexts(const char* name, const std::string& info, const char* detail) {
  // A null name clears the label, so no earlier name stays behind.
  if (m_nameLabel) m_nameLabel->setString(name ? name : "");
  if (m_infoLabel) m_infoLabel->setString(info.c_str());
  // Unlike the name, a null detail leaves the label's present text alone.
  if (m_detailLabel && detail) m_detailLabel->setString(detail);
}

void CCBPartsReleasedBase::setTitleImage(const char* file) {
  // Returns before the texture is requested, so nothing is looked up for a notice without a title
  // sprite.
  if (!m_titleImage) return;
  Zorvik::CCB::Parts::setWholeTexture(m_titleImage.get(),
                                      Data::ResourceManager::sharedResourceManager()->getDBTexture(file, true));
}

void CCBPartsReleasedBase::setReleasedEpisodeForGift(const char* name, int others) {
  setTexts(name, episodeInfo(others), kAlbumDetail);
}

void CCBPartsReleasedBase::setReleasedEpisodeForEvolution(const char* userCardId) {
  Data::CardDataWork cards;
  IUserCard card;
  MCardEvolution stage;
  // Stays empty if the card or its evolution stage is not found; the notice is then shown without
  // a name.
  const char* stageName = "";
  // The order matters: the second lookup uses the card id and limit break count that the first one
  // fills in. If the first fails, the second is not run.
  if (cards.getIUserCard(&card, userCardId) && cards.getMCardEvolution(&stage, card.cardId, card.limitBreakCount)) {
    stageName = stage.name;
  }
  // There is no detail text for an evolution, so null is passed and the label is hidden below.
  setTexts(stageName, kEpisodeSecondHalf, nullptr);
  if (m_detailLabel) m_detailLabel->setVisible(false);
}

void CCBPartsReleasedBase::setCharacerNameAndType(const char* name, bool newStudent, int others) {
  // The flag selects info, detail and title image together, so the three match.
  if (newStudent) {
    setTexts(name, newStudentInfo(others), kNewStudentDetail);
    setTitleImage(kNewStudentTitleImage);
    return;
  }
  setTexts(name, voiceInfo(others), kVoiceDetail);
  setTitleImage(kVoiceTitleImage);
}

void CCBPartsReleasedBase::setCharacerNameAndTypeForGacha(const char* name, int others) {
  // A draw yields students, not voices, so the flag is fixed to true.
  setCharacerNameAndType(name, true, others);
}
