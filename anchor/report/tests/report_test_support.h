#pragma once
// The harness of the report tests: the recording print library (one folder per variant, each
// with its own "Print.so"), its call log, readable dumps of the trees it was sent and the
// golden fixtures they are compared with (SUITE_UPDATE_REFERENCE=1 writes them anew).

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "anchor/report/custom_plom_report.h"
#include "cad/object/pr_misc.h"
#include "cad/object/universal_object.h"
#include "core/base/enums.h"
#include "core/format/number_format.h"

namespace anchor::report::test {

inline std::string FakeLibrary(const std::string& aVariant) {
  return std::string(SUITE_BINARY_DIR) + "/testlibs/print/" + aVariant + "/Print.so";
}

inline std::string FixtureDir() { return std::string(SUITE_SOURCE_DIR) + "/anchor/report/tests/fixtures/"; }

/// One call the fake library logged: its name and the rest of its line; a stream call also
/// its bytes.
struct TCall {
  std::string Name;
  std::string Arguments;
  std::vector<std::uint8_t> Bytes;
};

/// Reads the log of one variant; the handle keeps the library (and its log) alive.
class TFakeLog {
 public:
  explicit TFakeLog(const std::string& aVariant) {
    FHandle = dlopen(FakeLibrary(aVariant).c_str(), RTLD_NOW);
    EXPECT_NE(FHandle, nullptr) << dlerror();
    if (!FHandle) return;
    FLog = reinterpret_cast<const char* (*)()>(dlsym(FHandle, "FakePrintLog"));
    FReset = reinterpret_cast<void (*)()>(dlsym(FHandle, "FakePrintReset"));
    FReset();
  }
  ~TFakeLog() {
    if (FHandle) dlclose(FHandle);
  }
  TFakeLog(const TFakeLog&) = delete;
  TFakeLog& operator=(const TFakeLog&) = delete;

  std::string Text() const { return FLog ? FLog() : ""; }
  std::vector<TCall> Calls() const {
    std::vector<TCall> calls;
    std::istringstream in(Text());
    for (std::string line; std::getline(in, line);) {
      TCall call;
      const std::size_t blank = line.find(' ');
      call.Name = line.substr(0, blank);
      call.Arguments = blank == std::string::npos ? "" : line.substr(blank + 1);
      const std::size_t hex = call.Arguments.find(' ');
      if (call.Name == "SetOptions" || call.Name == "AssignStaticValues" || call.Name == "CreatePipelines" ||
          call.Name == "GetReport") {
        const std::string digits = hex == std::string::npos ? "" : call.Arguments.substr(hex + 1);
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
          call.Bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
      }
      calls.push_back(std::move(call));
    }
    return calls;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TCall& call : Calls()) names.push_back(call.Name);
    return names;
  }
  /// The bytes of the only call of that name.
  std::vector<std::uint8_t> Stream(const std::string& aName) const {
    std::vector<std::uint8_t> bytes;
    int seen = 0;
    for (const TCall& call : Calls())
      if (call.Name == aName) {
        bytes = call.Bytes;
        ++seen;
      }
    EXPECT_EQ(seen, 1) << aName;
    return bytes;
  }

 private:
  void* FHandle = nullptr;
  const char* (*FLog)() = nullptr;
  void (*FReset)() = nullptr;
};

inline std::string Hex(const std::vector<std::uint8_t>& aBytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < aBytes.size(); ++i) {
    text += kDigits[aBytes[i] >> 4];
    text += kDigits[aBytes[i] & 15];
    text += (i % 32 == 31 || i + 1 == aBytes.size()) ? '\n' : ' ';
  }
  return text;
}

inline std::string DumpPicture(const cad::object::TUniPicture* aPicture) {
  if (!aPicture || aPicture->Data.empty()) return "picture empty";
  return "picture kind " + std::to_string(aPicture->Kind) + ", " + std::to_string(aPicture->Data.size()) + " bytes";
}

inline void DumpList(const cad::object::TUniversalList& aList, int aLevel, std::string& aText) {
  using cad::object::TPropertyKind;
  for (int index = 0; index < aList.Count(); ++index) {
    const cad::object::TUniversalObject* object = aList.Get(index);
    const std::string indent(2 * aLevel, ' ');
    aText += indent + "\"" + object->Name() + "\" ID " + std::to_string(object->ID()) + " parent " +
             std::to_string(object->ParentID()) + "\n";
    if (const auto* props = object->ShortProps()) {
      for (int i = 0; i < props->Count(); ++i) {
        const auto* prop = props->Get(i);
        const std::int32_t id = prop->ID();
        std::string value;
        switch (prop->PropertyKind()) {
          case TPropertyKind::pkText: {
            std::string s;
            object->GetPropertyShort_Text(id, s);
            value = "text \"" + s + "\"";
            break;
          }
          case TPropertyKind::pkBoolean: {
            bool b = false;
            object->GetPropertyShort_Boolean(id, b);
            value = b ? "boolean true" : "boolean false";
            break;
          }
          case TPropertyKind::pkLongInt: {
            std::int32_t n = 0;
            object->GetPropertyShort_LongInt(id, n);
            value = "longint " + std::to_string(n);
            break;
          }
          case TPropertyKind::pkDouble: {
            double d = 0;
            object->GetPropertyShort_Double(id, d);
            value = "double " + core::FormatGeneral(d);
            break;
          }
          case TPropertyKind::pkImage:
            value = DumpPicture(dynamic_cast<const cad::object::TPr_Image_Short*>(prop)->Value_Image());
            break;
          default:
            value = std::string(core::EnumName(prop->PropertyKind()));
        }
        aText += indent + "  [" + std::to_string(id) + "] " + value + "\n";
      }
    }
    if (object->ChildList()) DumpList(*object->ChildList(), aLevel + 1, aText);
  }
}

/// The tree of a list stream as text; the stream must load.
inline std::string DumpStream(const std::vector<std::uint8_t>& aBytes) {
  cad::object::TUniversalList list;
  core::TMemoryStream stream(aBytes);
  EXPECT_TRUE(list.LoadFrom_ExternMemoryStream(stream, "", false)) << "the stream does not load";
  std::string text;
  DumpList(list, 0, text);
  return text;
}

inline std::string DumpTree(const cad::object::TUniversalList& aList) {
  std::string text;
  DumpList(aList, 0, text);
  return text;
}

inline std::string ReadFile(const std::string& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Compares with the fixture file, or writes it when SUITE_UPDATE_REFERENCE=1.
inline void ExpectFixture(const std::string& aName, const std::string& aText) {
  const std::string path = FixtureDir() + aName;
  const char* update = std::getenv("SUITE_UPDATE_REFERENCE");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << aText;
    return;
  }
  EXPECT_EQ(aText, ReadFile(path)) << "fixture " << aName;
}

/// A report whose two steps the test supplies.
class TTestReport : public TCustomPlomReport {
 public:
  using TCustomPlomReport::TCustomPlomReport;
  std::function<void(TTestReport&)> StaticStep;
  std::function<void(TTestReport&)> ContentStep;
  using TCustomPlomReport::Pipe;

 protected:
  void AddStaticValues() override {
    if (StaticStep) StaticStep(*this);
  }
  void AddPipelineData() override {
    if (ContentStep) ContentStep(*this);
  }
};

/// A typesetter that stands for the renderer where bytes must not depend on the fonts: the
/// formula's text as a metafile picture, marked by the font set.
inline TPicture StandInFormula(const std::string& aFormula, bool aReportFonts) {
  TPicture picture;
  picture.Kind = 2;
  const std::string text = (aReportFonts ? "report:" : "default:") + aFormula;
  picture.Data.assign(text.begin(), text.end());
  return picture;
}

}  // namespace anchor::report::test
