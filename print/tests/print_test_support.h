/*
 * Builds input trees in memory, serialises them to bytes, passes those to the dynamically loaded
 * print library and collects the report it returns. A test fills the tree builders by chained
 * calls, hands their Bytes() to an export through TPrintLibrary::Send, and fetches the result with
 * Report(), which WritePdf can put on disk for the PDF tools. Stream buffers are malloc memory,
 * because the harness frees whatever pointer the stream holds after the call. Failed checks here
 * are gtest expectations: they are recorded and the test runs on. TPipelineTree keeps a current
 * sub-report, so its calls depend on order.
 */
#pragma once
// The harness of the print-library tests: the built lib/Print.so with its eight exports, trees
// made by hand as the report side sends them, and the poppler tools that read the PDF back.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cad/object/universal_object.h"
#include "print/print_abi.h"
#include "testing/pdf_tools.h"

namespace print::test {

/// aText followed by aNumber ("A", 12: "A12"), by appending: GCC 12 takes the literal plus a
/// temporary string for an overlapping copy (-Wrestrict at -O2).
inline std::string Numbered(std::string_view aText, long long aNumber) {
  return std::string(aText).append(std::to_string(aNumber));
}

inline std::string LibraryPath() { return std::string(SUITE_BINARY_DIR) + "/bin/lib/Print.so"; }
// Creates the directory on demand; one that already exists is no error. The path has no trailing
// slash, unlike that of ReferenceDir.
inline std::string OutputDir() {
  const std::string dir = std::string(SUITE_BINARY_DIR) + "/print_tests";
  std::filesystem::create_directories(dir);
  return dir;
}
inline std::string ReferenceDir() { return std::string(SUITE_SOURCE_DIR) + "/print/tests/references/"; }

// The poppler tools of the test support read the PDF back.
using suite::testing::InfoField;
using suite::testing::PageCount;
using suite::testing::PdfInfo;
using suite::testing::PdfText;
using suite::testing::RunCommand;
using suite::testing::Squeezed;

class TPrintLibrary {
 public:
  // RTLD_NOW resolves the library's undefined functions at load, so a missing one shows up here
  // and not in the middle of a test. The handle is a static local: later instances reuse it and
  // only bind their pointers again, and a failed load is not retried. After a failed load all
  // export pointers stay null.
  TPrintLibrary() {
    // Loaded once for the run and never unloaded: what its static set-up allocates stays
    // reachable until exit.
    static void* const handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    FHandle = handle;
    EXPECT_NE(FHandle, nullptr) << dlerror();
    if (!FHandle) return;
    Bind(SetOptions, "SetOptions");
    Bind(AssignStaticValues, "AssignStaticValues");
    Bind(CreatePipelines, "CreatePipelines");
    Bind(GetReport, "GetReport");
    Bind(GetPictureDimensions, "GetPictureDimensions");
    Bind(SetMasterReportID, "SetMasterReportID");
    Bind(CreateConstFile, "CreateConstFile");
    Bind(GetModuleList, "GetModuleList");
  }
  TPrintLibrary(const TPrintLibrary&) = delete;
  TPrintLibrary& operator=(const TPrintLibrary&) = delete;

  TSetOptions SetOptions = nullptr;
  TAssignStaticValues AssignStaticValues = nullptr;
  TCreatePipelines CreatePipelines = nullptr;
  TGetReport GetReport = nullptr;
  TGetPictureDimensions GetPictureDimensions = nullptr;
  TSetMasterReportID SetMasterReportID = nullptr;
  TCreateConstFile CreateConstFile = nullptr;
  TGetModuleList GetModuleList = nullptr;

  /// Hands a copy of the bytes to a stream export the way the report side does.
  template <class Export>
  std::int32_t Send(Export aExport, const std::vector<std::uint8_t>& aBytes) {
    // An empty vector is sent as a null pointer with size 0, and the free below does nothing if
    // the pointer is still null.
    TPrintStream stream{nullptr, aBytes.size()};
    if (!aBytes.empty()) {
      stream.Data = static_cast<std::uint8_t*>(std::malloc(aBytes.size()));
      std::memcpy(stream.Data, aBytes.data(), aBytes.size());
    }
    const std::int32_t result = aExport(&stream);
    // Frees the pointer as the export left it, not the one allocated above, so an export that
    // replaces the buffer must do so with malloc memory.
    std::free(stream.Data);
    return result;
  }

  /// The report stream, empty when GetReport failed.
  std::vector<std::uint8_t> Report() {
    // The stream goes in already holding four bytes, "old" and its terminator, so GetReport has to
    // cope with a buffer that is in use. The bytes are copied out only on result 0, and the buffer
    // is freed either way.
    TPrintStream stream{static_cast<std::uint8_t*>(std::malloc(4)), 4};
    std::memcpy(stream.Data, "old", 4);
    const std::int32_t result = GetReport(&stream);
    std::vector<std::uint8_t> bytes;
    if (result == 0) bytes.assign(stream.Data, stream.Data + stream.Size);
    std::free(stream.Data);
    return bytes;
  }

 private:
  template <class T>
  void Bind(T& aTarget, const char* aName) {
    // A missing export leaves its pointer null and is reported by name; the remaining ones are
    // still bound, so one run lists every gap.
    aTarget = reinterpret_cast<T>(dlsym(FHandle, aName));
    EXPECT_NE(aTarget, nullptr) << aName;
  }
  void* FHandle = nullptr;
};

using cad::object::TUniPicture;
using cad::object::TUniversalList;
using cad::object::TUniversalObject;

// The child list is prepared at once because callers dereference ChildList() straight away to hang
// further objects below this one.
inline TUniversalObject* Append(TUniversalList& aList, const std::string& aName) {
  TUniversalObject* object = aList.NewItem(aList.FindNextFreeID_OnlyID1(), 0, 0, aName);
  object->PrepareChildList();
  return object;
}

inline std::vector<std::uint8_t> Save(TUniversalList& aList) {
  core::TMemoryStream stream;
  // If saving fails, the expectation is recorded and the bytes written so far are still returned.
  EXPECT_TRUE(aList.SaveTo_ExternMemoryStream(stream, false, "", 17));
  return stream.Bytes();
}

// Widths pass through Numbered and lose their fraction, while heights mostly go through
// std::to_string and keep six decimals. With the defaults the head reads width='60'
// height='16.000000', the frame is 58 by 14 and the text baseline lies at 12.000000. aText is
// inserted as it is, so characters such as < or & must arrive already escaped.
inline TUniPicture Svg(const std::string& aText, double aWidth = 60, double aHeight = 16) {
  const std::string svg = Numbered("<svg xmlns='http://www.w3.org/2000/svg' width='", aWidth) + "' height='" +
                          std::to_string(aHeight) + Numbered("' viewBox='0 0 ", aWidth) + " " +
                          std::to_string(aHeight) + Numbered("'><rect x='1' y='1' width='", aWidth - 2) +
                          Numbered("' height='", aHeight - 2) + "' fill='none' stroke='#000'/><text x='4' y='" +
                          std::to_string(aHeight - 4) + "' font-family='Liberation Serif' font-size='11'>" + aText +
                          "</text></svg>";
  // The first member tells the picture kinds apart: 2 goes with SVG bytes here, 1 with BMP bytes
  // in Bitmap.
  return TUniPicture{2, std::vector<std::uint8_t>(svg.begin(), svg.end())};
}

inline TUniPicture Bitmap(int aWidth, int aHeight, QColor aColor) {
  // RGB32 has no alpha channel, so the transparency of aColor is dropped.
  QImage image(aWidth, aHeight, QImage::Format_RGB32);
  image.fill(aColor);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return TUniPicture{1, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

/// The options tree: "OptionsData" (ID 1) with the options given.
class TOptionsTree {
 public:
  TOptionsTree() { FObject = FList.NewItem(1, 0, 0, "OptionsData"); }
  // The setters return the tree itself for chaining. All of them write to the one object, the
  // value's ID choosing the property.
  TOptionsTree& Flag(std::int32_t aID, bool aValue) {
    FObject->SetPropertyShort_Boolean(aValue, aID);
    return *this;
  }
  TOptionsTree& Number(std::int32_t aID, std::int32_t aValue) {
    FObject->SetPropertyShort_LongInt(aValue, aID);
    return *this;
  }
  TOptionsTree& Date(double aValue) {
    FObject->SetPropertyShort_Double(aValue, 14);
    return *this;
  }
  std::vector<std::uint8_t> Bytes() { return Save(FList); }

 private:
  TUniversalList FList;
  TUniversalObject* FObject = nullptr;
};

/// The static tree: module "Master" with components (property 1).
class TStaticTree {
 public:
  TStaticTree() { FModule = Append(FList, "Master"); }
  TStaticTree& Text(const std::string& aName, const std::string& aValue) {
    // Each call appends a new component, so using a name twice gives two components and does not
    // replace the first.
    Append(*FModule->ChildList(), aName)->SetPropertyShort_Text(aValue, 1);
    return *this;
  }
  TStaticTree& Picture(const std::string& aName, const TUniPicture& aValue) {
    Append(*FModule->ChildList(), aName)->SetPropertyShort_Image(&aValue, 1);
    return *this;
  }
  std::vector<std::uint8_t> Bytes() { return Save(FList); }

 private:
  TUniversalList FList;
  TUniversalObject* FModule = nullptr;
};

/// The pipeline tree: each sub-report a module "Common" of its own, as the building blocks
/// make them; Open/CloseContainer move the modules made in between into a container.
class TPipelineTree {
 public:
  // Starts a new current sub-report, which Field, Row and Static then fill; it must therefore be
  // called before them. The nesting is list, "Common", aName, or with an open container list,
  // "Common", "SubReport_Container", "Common", aName. Columns, static pairs and the row index
  // start afresh, so nothing runs over from the sub-report before.
  TPipelineTree& Sub(const std::string& aName) {
    TUniversalList& list = FContainer ? *FContainer->ChildList() : FList;
    TUniversalObject* module = Append(list, "Common");
    FSub = Append(*module->ChildList(), aName);
    FFields.clear();
    FKeys = FValues = nullptr;
    FStatics = 0;
    FRow = 0;
    return *this;
  }
  TPipelineTree& Field(const std::string& aName, bool aPicture = false) {
    // The column index serves as ID: the first field gets 0, the second 1. Row relies on the same
    // order.
    TUniversalObject* field = FSub->ChildList()->NewItem(static_cast<std::int32_t>(FFields.size()), 0, 0, aName);
    if (aPicture) {
      // Index -1 receives an empty value of the column's kind, so the field carries its kind even
      // without rows. Real rows start at 0 and leave it alone.
      const TUniPicture empty{};
      field->SetPropertyShort_Image(&empty, -1);
    } else {
      field->SetPropertyShort_Text("", -1);
    }
    FFields.push_back({field, aPicture});
    return *this;
  }
  /// One row; a formula field takes its picture from aPictures by column.
  TPipelineTree& Row(const std::vector<std::string>& aValues, const std::vector<TUniPicture>& aPictures = {}) {
    // aValues drives the loop, so a picture column needs a filler text to be reached, and
    // aPictures needs fillers for the text columns before it. With columns text, picture, text,
    // the call Row({"a", "", "c"}, {{}, pic}) stores "a", pic and "c". Surplus values are ignored,
    // and columns without a value stay unset in this row.
    for (std::size_t i = 0; i < aValues.size() && i < FFields.size(); ++i) {
      if (FFields[i].second) {
        if (i < aPictures.size()) FFields[i].first->SetPropertyShort_Image(&aPictures[i], FRow);
      } else {
        FFields[i].first->SetPropertyShort_Text(aValues[i], FRow);
      }
    }
    // Stops at the largest index, since going past it would overflow a signed integer. After
    // SetRowIndex(INT32_MAX) a row is stored there, and a further Row writes to the same index.
    if (FRow < INT32_MAX) ++FRow;
    return *this;
  }
  // Sets the index for the next Row, which then counts on from there; this allows gaps between
  // rows. The next Sub goes back to 0.
  TPipelineTree& SetRowIndex(std::int32_t aRow) {
    FRow = aRow;
    return *this;
  }
  TPipelineTree& Static(const std::string& aKey, const std::string& aText) {
    // Keys() has to run first, as it also creates FValues. Key and value share one index, so the
    // counter moves on only with the second statement.
    Keys()->SetPropertyShort_Text(aKey, FStatics);
    FValues->SetPropertyShort_Text(aText, FStatics++);
    return *this;
  }
  TPipelineTree& Static(const std::string& aKey, const TUniPicture& aPicture) {
    Keys()->SetPropertyShort_Text(aKey, FStatics);
    FValues->SetPropertyShort_Image(&aPicture, FStatics++);
    return *this;
  }
  TPipelineTree& Open() {
    // A container always goes into the outermost list, so a second Open starts a sibling and does
    // not nest. FSub stays as it was: until the next Sub, fields and rows still go to the earlier
    // sub-report.
    TUniversalObject* container = Append(FList, "Common");
    FContainer = Append(*container->ChildList(), "SubReport_Container");
    return *this;
  }
  TPipelineTree& Close() {
    FContainer = nullptr;
    return *this;
  }
  std::vector<std::uint8_t> Bytes() { return Save(FList); }

  // The blocks of the report side, as the writers use them.
  TPipelineTree& H1(const std::string& aText) { return Sub("SubReport_H1").Static("H1_Text", aText); }
  TPipelineTree& H2(const std::string& aText) { return Sub("SubReport_H2").Static("H2_Text", aText); }
  TPipelineTree& Formel(const std::string& aText) { return Sub("SubReport_Formel").Static("Formel_Bild", Svg(aText, 140, 20)); }
  TPipelineTree& PageBreak() { return Sub("SubReport_PageBreak"); }
  TPipelineTree& Hinweise(const std::string& aText) { return Sub("SubReport_Hinweise").Field("Hinweise_Text").Row({aText}); }
  /// A verification table: six heads, one row.
  TPipelineTree& NachweisTabelle(const std::vector<std::string>& aRow) {
    Sub("SubReport_NachweisTabelle");
    // The columns are named 1 to 6 but have the IDs 0 to 5, so aRow[0] lands in
    // NachweisTabelle_Wert1.
    for (int c = 1; c <= 6; ++c) Field(Numbered("NachweisTabelle_Wert", c));
    for (int c = 1; c <= 6; ++c)
      Static(Numbered("NachweisTabelle_HeadFormelzeichen", c),
             Svg(Numbered("h", c), 40, 16));
    return Row(aRow);
  }

 private:
  TUniversalObject* Keys() {
    if (!FKeys) {
      // Created on the first Static, so a sub-report without static pairs has neither object. The
      // negative IDs keep clear of the field IDs, which count up from 0.
      FKeys = FSub->ChildList()->NewItem(-1, 0, 0, "StaticKeys");
      FKeys->PrepareChildList();
      FValues = FSub->ChildList()->NewItem(-2, 0, 0, "StaticValues");
      FValues->PrepareChildList();
    }
    return FKeys;
  }
  TUniversalList FList;
  TUniversalObject* FContainer = nullptr;
  TUniversalObject* FSub = nullptr;
  TUniversalObject* FKeys = nullptr;
  TUniversalObject* FValues = nullptr;
  std::vector<std::pair<TUniversalObject*, bool>> FFields;
  std::int32_t FStatics = 0;
  std::int32_t FRow = 0;
};

/// Writes the PDF into the build tree and returns its path.
inline std::string WritePdf(const std::string& aName, const std::vector<std::uint8_t>& aBytes) {
  const std::string path = OutputDir() + "/" + aName + ".pdf";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // tool gets the path. Writing under the same name again replaces the earlier file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(aBytes.data()),
                                              static_cast<std::streamsize>(aBytes.size()));
  return path;
}

}  // namespace print::test
