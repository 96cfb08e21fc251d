// The recording print library of the report tests. Every export appends one line to the log:
// its name, then its arguments; streams as their size and bytes in hexadecimal. The stream
// exports replace the caller's block by one of their own, as the real library may.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/wide_string.h"
#include "print/print_abi.h"

// C linkage keeps the names unmangled for a lookup by plain name; default visibility exports them
// even when the library is built with hidden symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Shared by all exports and grows until FakePrintReset, so a test that compares the whole log has
// to reset it first.
std::string gLog;

void Log(const std::string& aLine) { gLog += aLine + "\n"; }

// Two digits per byte, high half first: 0x4F becomes "4f".
std::string Hex(const std::uint8_t* aData, std::size_t aSize) {
  static const char* kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(aSize * 2);
  for (std::size_t i = 0; i < aSize; ++i) {
    text += kDigits[aData[i] >> 4];
    text += kDigits[aData[i] & 15];
  }
  return text;
}

/// Logs the stream and replaces its block by aAnswer (the caller frees it).
std::int32_t Stream(const char* aName, TPrintStream* aStream, const std::string& aAnswer) {
  // No exception may cross the C interface, so each one becomes status 2; 1 stands for a null
  // stream and 0 for success.
  try {
    if (!aStream) {
      Log(std::string(aName) + " null");
      return 1;
    }
    // Must come before the free below, which ends the life of the logged bytes.
    Log(std::string(aName) + " " + std::to_string(aStream->Size) + " " + Hex(aStream->Data, aStream->Size));
    // The block passes between caller and library, so both sides have to use malloc and free.
    // Clearing pointer and size at once leaves a valid empty stream if the allocation below fails.
    std::free(aStream->Data);
    aStream->Data = nullptr;
    aStream->Size = 0;
    if (!aAnswer.empty()) {
      aStream->Data = static_cast<std::uint8_t*>(std::malloc(aAnswer.size()));
      if (!aStream->Data) return 2;
      std::memcpy(aStream->Data, aAnswer.data(), aAnswer.size());
      aStream->Size = aAnswer.size();
    }
    return 0;
  } catch (...) {
    return 2;
  }
}

}  // namespace

FAKE_EXPORT std::int32_t SetOptions(TPrintStream* aStream) { return Stream("SetOptions", aStream, "options seen"); }

// The empty answer hands back a null block of size 0.
FAKE_EXPORT std::int32_t AssignStaticValues(TPrintStream* aStream) {
  return Stream("AssignStaticValues", aStream, "");
}

FAKE_EXPORT std::int32_t CreatePipelines(TPrintStream* aStream) { return Stream("CreatePipelines", aStream, "x"); }

FAKE_EXPORT std::int32_t GetReport(TPrintStream* aStream) { return Stream("GetReport", aStream, "%PDF-1.4 fake"); }

// The call is logged even in the build that refuses pictures; there it returns 1 and leaves both
// outputs untouched.
FAKE_EXPORT std::int32_t GetPictureDimensions(const char16_t* strModuleName, const char16_t* strPictureName,
                                              std::int32_t* intHeight, std::int32_t* intWidth) {
  try {
    Log("GetPictureDimensions " + platform::WideToUtf8(strModuleName) + " " + platform::WideToUtf8(strPictureName));
#ifdef FAKE_PRINT_REFUSE_PICTURES
    return 1;
#else
    *intHeight = 20;
    *intWidth = 40;
    return 0;
#endif
  } catch (...) {
    return 2;
  }
}

#ifndef FAKE_PRINT_NO_MASTER_REPORT_ID
// Has no status to return, so a failure to log is swallowed. One build leaves this export out, and
// a lookup of its name then finds nothing.
FAKE_EXPORT void SetMasterReportID(std::int32_t aMasterReportID) {
  try {
    Log("SetMasterReportID " + std::to_string(aMasterReportID));
  } catch (...) {
  }
}
#endif

FAKE_EXPORT std::int32_t CreateConstFile(const char16_t* strModuleName, const char16_t* strFilePath) {
  try {
    Log("CreateConstFile " + platform::WideToUtf8(strModuleName) + " " + platform::WideToUtf8(strFilePath));
    return 0;
  } catch (...) {
    return 2;
  }
}

FAKE_EXPORT std::int32_t GetModuleList(char16_t** strModuleList) {
  try {
    Log("GetModuleList");
    platform::FreeWideString(*strModuleList);
    *strModuleList = platform::AllocWideString(u"Common\r\nAnchor\r\nÜbersicht");
    return *strModuleList ? 0 : 2;
  } catch (...) {
    return 2;
  }
}

// The pointer is valid only until the next logged call or reset; copy the text to keep it.
FAKE_EXPORT const char* FakePrintLog() { return gLog.c_str(); }

FAKE_EXPORT void FakePrintReset() { gLog.clear(); }
