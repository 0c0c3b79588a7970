// @file Reads a mini character's and a costume's parts lists and finds the entry of what is shown.
#include "Classes/ccb/parts/miniVoth/chara/VothCharaPartsList.h"

#include <cstdio>

#include "Classes/ccb/parts/miniVoth/chara/VothCharaImageNames.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"

namespace {

// The order must match the NonHat enum, since readEntry uses one index for both the key and the
// position it fills.
const char* const kNonHatKeys[VothCharaPartsData::kNonHatCount] = {
  "head_nonHat", "bang_nonHat", "backHair_nonHat", "frontHut_nonHat", "backHut_nonHat", "face_nonHat",
};

// A missing key or a value that is not a string gives an empty text, which parsePosition rejects,
// so the caller's position keeps what it had.
std::string text(CCDictionary* entry, const char* key) {
  auto* value = dynamic_cast<CCString*>(entry->objectForKey(key));
  return value ? value->getCString() : std::string();
}

// The normal position a no-hat position copies when absent.
CCPoint normalOf(const VothCharaPartsData& data, int nonHat) {
  // The first five NonHat values equal the part indices of head to backHut, so they index `parts`
  // directly. The face has value 5, which in `parts` is the body, and therefore needs its own
  // case.
  return nonHat == VothCharaPartsData::kNonHatFace ? data.face : data.parts[nonHat];
}

// Head, bang, backHair, the face and the six no-hat positions of `from`.
void copyHeadPositions(const VothCharaPartsData& from, VothCharaPartsData* to) {
  for (int part = VothCharaImageNames::kHead; part <= VothCharaImageNames::kBackHair; ++part) {
    to->parts[part] = from.parts[part];
  }
  to->face = from.face;
  for (int i = 0; i < VothCharaPartsData::kNonHatCount; ++i) to->nonHat[i] = from.nonHat[i];
}

}  // namespace

bool VothCharaPartsList::parsePosition(const std::string& value, CCPoint* out) {
  float x = 0;
  float y = 0;
  char rest = 0;
  // The trailing %c catches leftovers: "3,4" converts two values and passes, while "3,4x" converts
  // three and fails. The space before it lets trailing blanks through. `out` is written only after
  // this test, and readEntry relies on that for its defaults.
  if (std::sscanf(value.c_str(), " %f , %f %c", &x, &y, &rest) != 2) return false;
  out->setPoint(x, y);
  return true;
}

VothCharaPartsData VothCharaPartsList::readEntry(CCDictionary* entry, int ownerCostumeItemId, bool nonHatKeys) {
  VothCharaPartsData data;
  data.ownerCostumeItemId = ownerCostumeItemId;
  const std::string name = text(entry, "name");
  // "CCBPartsMinivothCharaIdleFR" splits into "CCBPartsMinivothCharaIdle" and "FR". A name shorter
  // than two characters goes whole into the direction, leaving the layout empty, so substr is
  // never given a start past the end.
  const size_t cut = name.size() >= 2 ? name.size() - 2 : 0;
  data.layoutBaseName = name.substr(0, cut);
  data.direction = name.substr(cut);
  for (int part = 0; part < VothCharaPartsData::kPartCount; ++part) {
    parsePosition(text(entry, VothCharaImageNames::partName(part)), &data.parts[part]);
  }
  parsePosition(text(entry, "face"), &data.face);
  for (int i = 0; i < VothCharaPartsData::kNonHatCount; ++i) {
    // The copy comes before the parse, so a missing or malformed no-hat text leaves the normal
    // position in place. The loop must therefore run after the parts and the face have been read.
    data.nonHat[i] = normalOf(data, i);
    if (nonHatKeys) parsePosition(text(entry, kNonHatKeys[i]), &data.nonHat[i]);
  }
  return data;
}

void VothCharaPartsList::readCharacterList(CCDictionary* list, int costumeItemId) {
  if (!list) return;
  auto readKey = [&](const std::string& key, int owner) {
    auto* entries = dynamic_cast<CCArray*>(list->objectForKey(key));
    if (!entries) return;
    for (unsigned int i = 0; i < entries->count(); ++i) {
      auto* entry = dynamic_cast<CCDictionary*>(entries->objectAtIndex(i));
      if (entry) m_character.push_back(readEntry(entry, owner, true));
    }
  };
  // Owner 0 marks the base entries, the same value find uses when no costume is worn.
  readKey("base", 0);
  if (costumeItemId > 0) readKey(std::to_string(costumeItemId), costumeItemId);
}

void VothCharaPartsList::readCostumeList(CCDictionary* list, int costumeItemId) {
  if (!list) return;
  for (unsigned int i = 0; i < list->count(); ++i) {
    auto* entry = dynamic_cast<CCDictionary*>(list->elementAt(i)->getObject());
    if (!entry) continue;
    VothCharaPartsData data = readEntry(entry, costumeItemId, false);
    // This searches the character's entries, so readCharacterList has to run first, with the same
    // costume; otherwise the head positions stay as the costume's list gave them.
    if (const auto* own = findIn(m_character, costumeItemId, data.layoutBaseName, data.direction)) {
      copyHeadPositions(*own, &data);
    }
    // The second copy overwrites the first, so where both entries exist the base Idle positions
    // win.
    if (const auto* idle = findIn(m_character, 0, kIdleLayout, data.direction)) copyHeadPositions(*idle, &data);
    m_costume.push_back(data);
  }
}

// The character's entry of (costume, layout, direction); else, without a costume, the base Idle
// entry of the direction; with one, the costume's entry of the layout, else its Idle entry.
const VothCharaPartsData* VothCharaPartsList::find(const VothCharaParameterData& parameter) const {
  const std::string direction = Work::VothCharacterWork::getVectorName(parameter.direction);
  // Negative ids are folded to 0 so that they match the owner of the base entries.
  const int costume = parameter.costumeItemId > 0 ? parameter.costumeItemId : 0;
  if (const auto* own = findIn(m_character, costume, parameter.layoutBaseName, direction)) return own;
  if (costume == 0) return findIn(m_character, 0, kIdleLayout, direction);
  if (const auto* worn = findIn(m_costume, costume, parameter.layoutBaseName, direction)) return worn;
  return findIn(m_costume, costume, kIdleLayout, direction);
}

void VothCharaPartsList::clear() {
  m_character.clear();
  m_costume.clear();
}

// The first match wins when entries repeat. The pointer leads into the vector itself, so adding to
// that list or clearing it makes the result invalid.
const VothCharaPartsData* VothCharaPartsList::findIn(const std::vector<VothCharaPartsData>& list, int owner,
                                                     const std::string& layout, const std::string& direction) const {
  for (const VothCharaPartsData& data : list) {
    if (data.ownerCostumeItemId == owner && data.layoutBaseName == layout && data.direction == direction) return &data;
  }
  return nullptr;
}
