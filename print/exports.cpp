// The eight exports of lib/Print.so. The library keeps the trees received since the last
// GetReport; GetReport lays them out, hands the PDF over as the report stream and forgets them.
// Every export catches everything and answers non-zero on failure; nothing unwinds across.

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>

#include "platform/wide_string.h"
#include "print/print_abi.h"
#include "print/report_layout.h"
#include "print/report_tree.h"

#define PRINT_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex gMutex;
print::TReportInput gInput;

std::int32_t Failed(const char* aExport, const std::exception* aError) {
  print::LogPrint(std::string("Print: ") + aExport + " failed" + (aError ? std::string(": ") + aError->what() : ""));
  return 1;
}

/// Reads the caller's stream with aRead into the kept input; the block stays the caller's.
template <class Read>
std::int32_t ReceiveTree(const char* aExport, TPrintStream* aStream, Read aRead) {
  try {
    if (!aStream) return Failed(aExport, nullptr);
    if (!aStream->Data && aStream->Size) return Failed(aExport, nullptr);
    std::lock_guard lock(gMutex);
    aRead(aStream->Data, aStream->Size);
    return 0;
  } catch (const std::exception& error) {
    return Failed(aExport, &error);
  } catch (...) {
    return Failed(aExport, nullptr);
  }
}

}  // namespace

PRINT_EXPORT std::int32_t SetOptions(TPrintStream* aStream) {
  return ReceiveTree("SetOptions", aStream, [](const std::uint8_t* aData, std::size_t aSize) {
    gInput.Options = print::ReadOptions(aData, aSize);
  });
}

PRINT_EXPORT std::int32_t AssignStaticValues(TPrintStream* aStream) {
  return ReceiveTree("AssignStaticValues", aStream, [](const std::uint8_t* aData, std::size_t aSize) {
    gInput.StaticValues = print::ReadStaticValues(aData, aSize);
  });
}

PRINT_EXPORT std::int32_t CreatePipelines(TPrintStream* aStream) {
  return ReceiveTree("CreatePipelines", aStream, [](const std::uint8_t* aData, std::size_t aSize) {
    gInput.SubReports = print::ReadPipelines(aData, aSize);
  });
}

PRINT_EXPORT std::int32_t GetReport(TPrintStream* aStream) {
  try {
    if (!aStream) return Failed("GetReport", nullptr);
    // Fonts and painting need the program's GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      print::LogPrint("Print: GetReport needs a running GUI application");
      return 2;
    }
    std::vector<std::uint8_t> pdf;
    {
      std::lock_guard lock(gMutex);
      // The trees are consumed whether or not the layout succeeds.
      print::TReportInput input = std::move(gInput);
      gInput = print::TReportInput{};
      gInput.MasterReportID = input.MasterReportID;
      pdf = print::RenderReport(input);
    }
    auto* block = static_cast<std::uint8_t*>(std::malloc(pdf.size()));
    if (!block) return Failed("GetReport", nullptr);
    std::memcpy(block, pdf.data(), pdf.size());
    std::free(aStream->Data);
    aStream->Data = block;
    aStream->Size = pdf.size();
    return 0;
  } catch (const std::exception& error) {
    return Failed("GetReport", &error);
  } catch (...) {
    return Failed("GetReport", nullptr);
  }
}

PRINT_EXPORT std::int32_t GetPictureDimensions(const char16_t* strModuleName, const char16_t* strPictureName,
                                               std::int32_t* intHeight, std::int32_t* intWidth) {
  try {
    if (!strModuleName || !strPictureName || !intHeight || !intWidth) return 1;
    const auto size =
        print::TemplatePictureSize(platform::WideToUtf8(strModuleName), platform::WideToUtf8(strPictureName));
    if (!size) return 1;
    *intHeight = size->height();
    *intWidth = size->width();
    return 0;
  } catch (...) {
    return 2;
  }
}

PRINT_EXPORT void SetMasterReportID(std::int32_t aMasterReportID) {
  try {
    std::lock_guard lock(gMutex);
    gInput.MasterReportID = aMasterReportID;
  } catch (...) {
  }
}

// Unused by every report: writes nothing.
PRINT_EXPORT std::int32_t CreateConstFile(const char16_t*, const char16_t*) { return -1; }

PRINT_EXPORT std::int32_t GetModuleList(char16_t** strModuleList) {
  try {
    if (!strModuleList) return 1;
    char16_t* list = platform::AllocWideString(u"Master\r\nCommon");
    if (!list) return 2;
    platform::FreeWideString(*strModuleList);
    *strModuleList = list;
    return 0;
  } catch (...) {
    return 2;
  }
}
