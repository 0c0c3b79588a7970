// @file Reads a mini character's and a costume's parts lists and finds the entry of what is shown.
#pragma once

#include <string>
#include <vector>

#include "Classes/ccb/parts/miniVoth/chara/VothCharaRecords.h"

class CCDictionary;

// The two lists of one renderer: the character's entries (its "base" ones and those of the shown
// costume) and the costume's own entries.
class VothCharaPartsList {
 public:
  static constexpr const char* kIdleLayout = "CCBPartsMinivothCharaIdle";

  // One entry: "name" split into the layout base name and its last two characters (the
  // direction); positions from "x,y" texts, absent ones (0, 0). With `nonHatKeys` the no-hat
  // positions are read too; absent ones copy the matching normal position either way.
  static VothCharaPartsData readEntry(CCDictionary* entry, int ownerCostumeItemId, bool nonHatKeys);
  // A position text "x,y"; false (out untouched) for anything else.
  static bool parsePosition(const std::string& text, CCPoint* out);

  // The character's list: the entries of "base" (owner 0), then, with a costume, those under
  // the costume's id in decimal (owner the costume), in file order. Appends to `characterEntries`.
  void readCharacterList(CCDictionary* list, int costumeItemId);
  // The costume's list: a dictionary of entries under any key. Head, bang, backHair, the face
  // and the six no-hat positions come from the character's entry of that costume, layout and
  // direction, then from the character's base Idle entry of that direction, when they exist.
  void readCostumeList(CCDictionary* list, int costumeItemId);

  // The entry for what is shown (see the .cpp for the fallbacks); null when there is none.
  const VothCharaPartsData* find(const VothCharaParameterData& parameter) const;

  void clear();
  bool hasCharacterEntries() const { return !m_character.empty(); }
  bool hasCostumeEntries() const { return !m_costume.empty(); }
  const std::vector<VothCharaPartsData>& characterEntries() const { return m_character; }
  const std::vector<VothCharaPartsData>& costumeEntries() const { return m_costume; }

 private:
  const VothCharaPartsData* findIn(const std::vector<VothCharaPartsData>& list, int owner, const std::string& layout,
                                   const std::string& direction) const;

  std::vector<VothCharaPartsData> m_character;
  std::vector<VothCharaPartsData> m_costume;
};
