// @file Base types shared by the sound and movie middleware interfaces: sized integers, booleans,
// the result code, file binders and the error hook.
#pragma once

#include <cstdint>

extern "C" {

typedef int8_t CriSint8;
typedef uint8_t CriUint8;
typedef int16_t CriSint16;
typedef uint16_t CriUint16;
typedef int32_t CriSint32;
typedef uint32_t CriUint32;
typedef int64_t CriSint64;
typedef uint64_t CriUint64;
typedef float CriFloat32;
typedef double CriFloat64;
typedef char CriChar8;
typedef CriSint32 CriBool;

// Result of the calls that report one.
typedef enum {
  CRIERR_OK = 0,
  CRIERR_NG = -1,
  CRIERR_INVALID_PARAMETER = -2,
  CRIERR_FAILED_TO_ALLOCATE_MEMORY = -3,
} CriError;

// A file binder; the game always passes none (null), which reads plain paths.
typedef struct CriFsBinderObj* CriFsBinderHn;

// The error hook: an error id and two numbers (the id's parameters) and an array the
// middleware may fill with more of them.
typedef void (*CriErrCbFunc)(const CriChar8* errid, CriUint32 p1, CriUint32 p2, CriUint32* parray);

// Installs the hook every middleware error is reported through (null removes it; errors are
// then written to the log).
void criErr_SetCallback(CriErrCbFunc callback);
// The readable message of an error id with its two parameters. The text stays valid until the
// next call on the same thread.
const CriChar8* criErr_ConvertIdToMessage(const CriChar8* errid, CriUint32 p1, CriUint32 p2);

}  // extern "C"

constexpr CriBool CRI_TRUE = 1;
constexpr CriBool CRI_FALSE = 0;
