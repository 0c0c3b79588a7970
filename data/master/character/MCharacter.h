// @file Master row MCharacter of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds a character profile as one flat block of numbers and fixed-size texts, and binds its 37
// members to columns of the same names. A new column needs both a member and a field() line. The
// row owns no heap memory, so copying it copies all its text.
struct MCharacter {
  int characterId {};
  int displayNo {};
  int attribute {};
  // The braces zero the array, so an unfilled text reads as an empty string. The 128 bytes include
  // the terminating null, leaving 127 for text.
  char name[128] {};
  char phoneticName[128] {};
  char romanName[128] {};
  char shortName[128] {};
  char nickName[128] {};
  char standImagePath[256] {};
  char thumbImagePath[256] {};
  char voiceActorName[128] {};
  char classRoomName[128] {};
  // Age and the body measurements are text, so parse them before comparing: as strings, "9" sorts
  // after "10".
  char age[16] {};
  // One byte shorter than the 256-byte texts. Bound copies with sizeof, since writing 256 bytes
  // here would run into dispBirthDay.
  char birthDay[255] {};
  char dispBirthDay[16] {};
  char blood[16] {};
  char height[16] {};
  char weight[16] {};
  char bust[16] {};
  char waist[16] {};
  char hip[16] {};
  char club[128] {};
  char likeFood[256] {};
  char hateFood[256] {};
  char hobby[256] {};
  char specialSkill[256] {};
  char sex[16] {};
  char enrollmentPeriod[16] {};
  char comment[256] {};
  char catchCopy[256] {};
  char releaseDatetime[64] {};
  // The 255-byte birthDay makes the texts end at offset 3563, so with a 4-byte int one padding
  // byte comes before this member.
  int standImageFlg {};
  int guestFlg {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
  char talkProfileComment[256] {};
  char talkProfileImagePath[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacter> {
  static const TableLayout& get() {
    // No key column is named here. Member pointers let the compiler work out the offsets, padding
    // included.
    static const TableLayout layout("MCharacter", {
        field("characterId", &MCharacter::characterId),
        field("displayNo", &MCharacter::displayNo),
        field("attribute", &MCharacter::attribute),
        field("name", &MCharacter::name),
        field("phoneticName", &MCharacter::phoneticName),
        field("romanName", &MCharacter::romanName),
        field("shortName", &MCharacter::shortName),
        field("nickName", &MCharacter::nickName),
        field("standImagePath", &MCharacter::standImagePath),
        field("thumbImagePath", &MCharacter::thumbImagePath),
        field("voiceActorName", &MCharacter::voiceActorName),
        field("classRoomName", &MCharacter::classRoomName),
        field("age", &MCharacter::age),
        field("birthDay", &MCharacter::birthDay),
        field("dispBirthDay", &MCharacter::dispBirthDay),
        field("blood", &MCharacter::blood),
        field("height", &MCharacter::height),
        field("weight", &MCharacter::weight),
        field("bust", &MCharacter::bust),
        field("waist", &MCharacter::waist),
        field("hip", &MCharacter::hip),
        field("club", &MCharacter::club),
        field("likeFood", &MCharacter::likeFood),
        field("hateFood", &MCharacter::hateFood),
        field("hobby", &MCharacter::hobby),
        field("specialSkill", &MCharacter::specialSkill),
        field("sex", &MCharacter::sex),
        field("enrollmentPeriod", &MCharacter::enrollmentPeriod),
        field("comment", &MCharacter::comment),
        field("catchCopy", &MCharacter::catchCopy),
        field("releaseDatetime", &MCharacter::releaseDatetime),
        field("standImageFlg", &MCharacter::standImageFlg),
        field("guestFlg", &MCharacter::guestFlg),
        field("updateDatetime", &MCharacter::updateDatetime),
        field("insertDatetime", &MCharacter::insertDatetime),
        field("talkProfileComment", &MCharacter::talkProfileComment),
        field("talkProfileImagePath", &MCharacter::talkProfileImagePath),
    }, {});
    return layout;
  }
};

}  // namespace Data
