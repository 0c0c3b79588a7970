// @file The small icon of a school-map student in list rows: background and frame by the character's attribute, and the face.
#pragma once

#include <string>

#include "data/master/school/MChat.h"

class CCBPartsSSCharaIcon;
class CCSprite;

namespace SchoolMapStudentIcon {

// Fills the three pictures for the chat's character and answers its name; "" (nothing shown)
// when the character has no master row.
std::string show(const MChat& chat, CCSprite* background, CCBPartsSSCharaIcon* icon, CCSprite* frame);

}  // namespace SchoolMapStudentIcon
