/*
 * Builds trees of named objects that describe a printed report and hands them, as serialized
 * memory blocks, to a print library loaded at run time. TPrintDLL creates the option, static and
 * pipe containers on first use; callers fill them, and SetOptions, AssignStaticValues or
 * CreatePipelines then sends one tree and destroys it. Filling depends on order: a module comes
 * before its texts and sub reports, and a sub report before its fields, rows and static values.
 * The pipe container also calls back into TPrintDLL to learn whether a formula picture is known
 * before typesetting it. Load failures are recorded rather than thrown, and later calls into the
 * library answer with a status code.
 */
#include "anchor/report/print_dll_controller.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "anchor/equation/render/equation_viewer.h"
#include "anchor/report/text_lines.h"
#include "app/utils.h"
#include "platform/wide_string.h"

namespace anchor::report {

using cad::object::TUniversalList;
using cad::object::TUniversalObject;

namespace {

constexpr const char* kOptionsData = "OptionsData";
constexpr const char* kSubReportContainer = "SubReport_Container";
constexpr int kStreamVersion = 17;

// Metafile bytes pass through unchanged as Kind 2. Everything else ends up as BMP data of Kind 1,
// either from the bitmap itself or by decoding the encoded bytes first. Bytes that QImage cannot
// decode give a null image and so a Kind 1 picture without data.
TPicture FromRendered(const anchor::equation::render::TPicture& aPicture) {
  using K = anchor::equation::render::TPicture::TKind;
  if (aPicture.Kind == K::pkMetafile) {
    TPicture picture;
    picture.Kind = 2;
    picture.Data.assign(aPicture.Data.begin(), aPicture.Data.end());
    return picture;
  }
  if (aPicture.Kind == K::pkBitmap) return BitmapPicture(aPicture.Bitmap);
  return BitmapPicture(QImage::fromData(aPicture.Data));
}

bool SameAsciiNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds A to Z alone, independent of the locale: 'C' is 67, and 67 - 65 + 97 gives 99, 'c'.
    // Bytes of non-ASCII letters must match exactly, so an umlaut in upper case differs from the
    // same one in lower case.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

/// A malloc'ed block the library may replace; freed with whatever it holds at the end.
class TLibraryStream {
 public:
  explicit TLibraryStream(const std::vector<std::uint8_t>& aBytes) {
    // Empty input leaves the block as a null pointer with size 0, and Bytes() turns that back into
    // an empty vector.
    if (aBytes.empty()) return;
    FStream.Data = static_cast<std::uint8_t*>(std::malloc(aBytes.size()));
    if (!FStream.Data) throw std::bad_alloc();
    std::memcpy(FStream.Data, aBytes.data(), aBytes.size());
    FStream.Size = aBytes.size();
  }
  // Frees whatever pointer is in FStream now, not the one allocated above. A block the library
  // puts in its place must therefore come from an allocator that std::free can release.
  ~TLibraryStream() { std::free(FStream.Data); }
  TLibraryStream(const TLibraryStream&) = delete;
  TLibraryStream& operator=(const TLibraryStream&) = delete;

  TPrintStream* Get() { return &FStream; }
  // Copies the bytes out, so the result stays valid after the block is freed. It reads the current
  // pointer and size, and thus sees a replacement made by the library.
  std::vector<std::uint8_t> Bytes() const {
    if (!FStream.Data) return {};
    return std::vector<std::uint8_t>(FStream.Data, FStream.Data + FStream.Size);
  }

 private:
  TPrintStream FStream{nullptr, 0};
};

}  // namespace

TPicture BitmapPicture(const QImage& aImage) {
  TPicture picture;
  picture.Kind = 1;
  // A null image still yields a picture of Kind 1, but with empty Data, so callers get a valid
  // object and no encoding is tried.
  if (aImage.isNull()) return picture;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  aImage.save(&buffer, "BMP");
  picture.Data.assign(bytes.begin(), bytes.end());
  return picture;
}

// --- TOptionList ---------------------------------------------------------------------------

TOptionList::TOptionList() : fUniList(std::make_unique<TUniversalList>()) {
  // All settings live as properties of this one object, told apart by the property id that each
  // setter passes. The setters skip their work if no object was created.
  fUniObject = fUniList->NewItem(1, 0, 0, kOptionsData);
}

TOptionList::~TOptionList() = default;

void TOptionList::ShowPageNumbers(bool aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_Boolean(aValue, kShowPageNumbers);
}
void TOptionList::PrintProjectInfo(bool aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_Boolean(aValue, kPrintProjectInfo);
}
void TOptionList::SetDate(TDateTime aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_Double(aValue, kDate);
}
void TOptionList::SetHeadlineBGColor(TColor aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_LongInt(aValue, kHeadlineBGColor);
}
void TOptionList::SetStartPageNumber(std::int32_t aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_LongInt(aValue, kStartPageNumber);
}
void TOptionList::SetPrintOnLastPage(bool aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_Boolean(aValue, kPrintOnLastPage);
}
void TOptionList::SetDisplayTitelblatt(bool aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_Boolean(aValue, kDisplayTitelblatt);
}
void TOptionList::SetImageQuality(std::int32_t aValue) {
  if (fUniObject) fUniObject->SetPropertyShort_LongInt(aValue, kImageQuality);
}

// --- TReportDataContainer ------------------------------------------------------------------

TReportDataContainer::TReportDataContainer(TPrintDLL* aPrintDLL, QWidget* aDrawingParent, const TFont* aFormulaFont)
    : fUniList(std::make_unique<TUniversalList>()), fDrawingParent(aDrawingParent), fPrintDLL(aPrintDLL) {
  // The font is copied, so the caller's font need not outlive the container. Without one,
  // fFormulaFont stays null.
  if (aFormulaFont) fFormulaFont = std::make_unique<TFont>(*aFormulaFont);
}

TReportDataContainer::~TReportDataContainer() = default;

// Takes the next free id and does not look for an existing name, so adding the same name twice
// makes two objects. The child list is prepared at once because callers such as AddContainer use
// ChildList() directly.
TUniversalObject* TReportDataContainer::AppendObject(TUniversalList& aList, const std::string& aName) {
  TUniversalObject* object = aList.NewItem(aList.FindNextFreeID_OnlyID1(), 0, 0, aName);
  object->PrepareChildList();
  return object;
}

void TReportDataContainer::AddModule(const std::string& strModuleName) {
  fCurrentModuleObject = AppendObject(*fUniList, strModuleName);
  // The name is kept beside the object because AddValues needs it to ask the library for picture
  // dimensions.
  fCurrentModuleName = strModuleName;
}

// Builds two levels: an object named after the sub report and, below it, the SubReport_Container
// object that becomes the target of AddToContainer. The current module stays as it was.
void TReportDataContainer::AddContainer(const std::string& strSubReportName) {
  TUniversalObject* container = AppendObject(*fUniList, strSubReportName);
  fCurrentContainer = AppendObject(*container->ChildList(), kSubReportContainer);
}

// --- TStaticDataContainer ------------------------------------------------------------------

void TStaticDataContainer::AddText(const std::string& strComponentName, const std::string& strValue) {
  // Without a preceding AddModule there is no parent to attach to, and the value is dropped
  // silently. AddPicture behaves the same way.
  if (!fCurrentModuleObject) return;
  AppendObject(*fCurrentModuleObject->PrepareChildList(), strComponentName)->SetPropertyShort_Text(strValue, 1);
}

void TStaticDataContainer::AddPicture(const std::string& strComponentName, const TPicture* aPicture) {
  if (!fCurrentModuleObject) return;
  AppendObject(*fCurrentModuleObject->PrepareChildList(), strComponentName)->SetPropertyShort_Image(aPicture, 1);
}

// --- TPipeDataContainer --------------------------------------------------------------------

TPipeDataContainer::TPipeDataContainer(TPrintDLL* aPrintDLL, QWidget* aDrawingParent, const TFont* aFormulaFont)
    : TReportDataContainer(aPrintDLL, aDrawingParent, aFormulaFont),
      FEquationViewer(std::make_unique<anchor::equation::render::TEquationViewer>()) {
  TFont text;
  text.Name = "Times New Roman";
  text.Size = 10;
  TFont symbol = text;
  symbol.Style = TFont::fsItalic;
  FEquationViewer->Settings().SetTextFont(text);
  FEquationViewer->Settings().SetSymbolFont(symbol);
  FEquationViewer->Settings().SetScriptSize(8);
  // The lambda captures this, so it must not be used after the container is gone. With
  // aReportFonts false it uses the static renderer without explicit fonts; with true it goes
  // through FEquationViewer and the fonts set above, which leaves the last formula in that
  // viewer's settings.
  FTypesetter = [this](const std::string& aFormula, bool aReportFonts) {
    using anchor::equation::render::TEquationViewer;
    if (!aReportFonts) return FromRendered(*TEquationViewer::CreateMetafilePicture(aFormula, nullptr, nullptr));
    FEquationViewer->Settings().SetFormula(aFormula);
    return FromRendered(*FEquationViewer->CreateMetafilePicture());
  };
}

TPipeDataContainer::~TPipeDataContainer() = default;

// Starts a new module on each call, even if the name equals the current one. Use the overload with
// one name to add a further sub report to the same module.
TUniversalObject* TPipeDataContainer::AddSubReport(const std::string& strModuleName,
                                                   const std::string& strSubReportName) {
  AddModule(strModuleName);
  return AddSubReport(strSubReportName);
}

TUniversalObject* TPipeDataContainer::AddSubReport(const std::string& strSubReportName) {
  if (!fCurrentModuleObject) return nullptr;
  FCurrentSubReportObject = AppendObject(*fCurrentModuleObject->PrepareChildList(), strSubReportName);
  FCurrentSubReportName = strSubReportName;
  // Rows, fields and static slots count from zero within a sub report. Without these resets, new
  // values would go to objects of the previous sub report, since the field definitions and static
  // pointers refer into its tree.
  FCurrentRecordIndex = 0;
  FCurrentFields.clear();
  FStaticKeyObject = nullptr;
  FStaticValueObject = nullptr;
  FCurrentStaticCount = 0;
  return FCurrentSubReportObject;
}

void TPipeDataContainer::AddField(const std::string& strName, TFieldDataType aDataType, const TFont* aFormulaFont) {
  if (!FCurrentSubReportObject) return;
  // The field's id is its position: the first field gets 0, the second 1. AddValues relies on the
  // same order to match values to fields.
  const auto index = static_cast<std::int32_t>(FCurrentFields.size());
  TUniversalObject* field = FCurrentSubReportObject->PrepareChildList()->NewItem(index, 0, 0, strName);
  // An empty property under kFieldKindID records whether the field carries text or images. Formula
  // fields count as images because their text is typeset before it is stored.
  if (aDataType == TFieldDataType::dtText) field->SetPropertyShort_Text("", kFieldKindID);
  else field->SetPropertyShort_Image(nullptr, kFieldKindID);
  TFieldDefinition definition;
  definition.FieldName = strName;
  definition.DataType = aDataType;
  definition.UniObject = field;
  if (aFormulaFont) definition.FormulaFont = std::make_unique<TFont>(*aFormulaFont);
  FCurrentFields.push_back(std::move(definition));
}

void TPipeDataContainer::AddValues(const std::vector<std::string>& Values) {
  if (!FCurrentSubReportObject || Values.empty()) return;
  // Values are matched by position up to the shorter list. With three fields, five values lose the
  // last two, while two values leave the third field without an entry for this row.
  for (std::size_t i = 0; i < Values.size() && i < FCurrentFields.size(); ++i) {
    const TFieldDefinition& field = FCurrentFields[i];
    switch (field.DataType) {
      case TFieldDataType::dtText:
        field.UniObject->SetPropertyShort_Text(Values[i], FCurrentRecordIndex);
        break;
      case TFieldDataType::dtFormula: {
        // A row without a symbol gets no picture: an empty one would take the template's room.
        if (!fPrintDLL || Values[i].empty()) break;
        std::int32_t height = 0, width = 0;
        // Only a picture the library's template knows is worth typesetting.
        if (fPrintDLL->GetPictureDimensions(fCurrentModuleName, field.FieldName, height, width) != 0) break;
        const TPicture picture = FTypesetter(Values[i], false);
        field.UniObject->SetPropertyShort_Image(&picture, FCurrentRecordIndex);
        break;
      }
      case TFieldDataType::dtPicture:
        // Picture fields are filled by AddPictures, but they still use up a position in Values, so
        // callers must pass a placeholder for them if other fields follow.
        break;
    }
  }
  // Advances even when a cell was skipped, so the fields stay aligned by row. An empty Values list
  // returns earlier and does not use up a row.
  ++FCurrentRecordIndex;
}

void TPipeDataContainer::AddPictures(const std::string& strFieldName, const std::vector<const TPicture*>& Pictures) {
  if (!FCurrentSubReportObject || Pictures.empty()) return;
  for (const TFieldDefinition& field : FCurrentFields) {
    if (!SameAsciiNoCase(field.FieldName, strFieldName)) continue;
    // The first field with a matching name decides. If it is not a picture field, nothing is
    // stored and later fields are not tried.
    if (field.DataType != TFieldDataType::dtPicture) return;
    // The position in the list is the row number, starting at 0 and independent of
    // FCurrentRecordIndex. A second call for the same field therefore addresses the same rows
    // again instead of appending.
    for (std::size_t j = 0; j < Pictures.size(); ++j)
      field.UniObject->SetPropertyShort_Image(Pictures[j], static_cast<std::int32_t>(j));
    return;
  }
}

// Keys and values sit in two parallel objects and are paired by index: the first component has its
// name and its value under 0, the next under 1. A repeated name gets a new slot. The caller must
// have checked that a sub report is current, as it is dereferenced here without a test.
TUniversalObject* TPipeDataContainer::NextStaticSlot(const std::string& strComponentName, std::int32_t& aIndex) {
  if (!FStaticKeyObject && !FStaticValueObject) {
    TUniversalList* children = FCurrentSubReportObject->PrepareChildList();
    FStaticKeyObject = children->NewItem(kStaticKeysID, 0, 0, kStaticKeys);
    FStaticKeyObject->PrepareChildList();
    FStaticValueObject = children->NewItem(kStaticValuesID, 0, 0, kStaticValues);
    FStaticValueObject->PrepareChildList();
  }
  aIndex = FCurrentStaticCount++;
  FStaticKeyObject->SetPropertyShort_Text(strComponentName, aIndex);
  return FStaticValueObject;
}

void TPipeDataContainer::SetStaticText(const std::string& strComponentName, const std::string& strValue) {
  if (!FCurrentSubReportObject) return;
  std::int32_t index = 0;
  // The object expression is evaluated before the arguments since C++17, so index already holds
  // the new slot when it is passed on.
  NextStaticSlot(strComponentName, index)->SetPropertyShort_Text(strValue, index);
}

void TPipeDataContainer::SetStaticPicture(const std::string& strComponentName, const TPicture* aPicture) {
  if (!FCurrentSubReportObject) return;
  std::int32_t index = 0;
  NextStaticSlot(strComponentName, index)->SetPropertyShort_Image(aPicture, index);
}

void TPipeDataContainer::SetFormel(const std::string& componentName, const std::string& formel) {
  // Formulas are typeset only when a TPrintDLL is attached. Unlike AddValues, this does not ask
  // the library whether it knows the picture, and it uses the report fonts.
  if (!FCurrentSubReportObject || !fPrintDLL) return;
  const TPicture picture = FTypesetter(formel, true);
  SetStaticPicture(componentName, &picture);
}

// Moves the whole current module, not the argument, below the container made by AddContainer.
// Returns 0 on success, -1 if the move fails and -2 if no container was added.
std::int32_t TPipeDataContainer::AddToContainer(TUniversalObject* /*uoSubReport*/) {
  if (!fCurrentContainer) return -2;
  return TUniversalList::MoveObjectIntoOtherChildList(fCurrentModuleObject, fCurrentContainer->PrepareChildList())
             ? 0
             : -1;
}

// --- TPrintDLL -----------------------------------------------------------------------------

std::string TPrintDLL::DefaultLibraryPath() { return app::TUtils::GetDirectoryPrintDll() + kLibraryFileName; }

TPrintDLL::TPrintDLL(const std::string& aDLLPath, QWidget* aDrawingParent, const TFont* aDefaultFormulaFont)
    : FDLLPath(aDLLPath), FDrawingParent(aDrawingParent) {
  if (aDefaultFormulaFont) {
    FDefaultFormulaFont = std::make_unique<TFont>(*aDefaultFormulaFont);
  } else {
    FDefaultFormulaFont = std::make_unique<TFont>();
    FDefaultFormulaFont->Name = "Arial";
    FDefaultFormulaFont->Size = 10;
  }
  std::error_code ec;
  // The error_code overload reports a file system error as false instead of throwing, so an
  // unreadable path ends as ecFileNotFound.
  if (aDLLPath.empty() || !std::filesystem::is_regular_file(aDLLPath, ec)) {
    FErrorCode = TErrorCode::ecFileNotFound;
    return;
  }
  if (!FDLLHandle.Load(aDLLPath)) {
    FErrorCode = TErrorCode::ecBadDLL;
    return;
  }
  FAssignStaticValues = FDLLHandle.Function<TAssignStaticValues>("AssignStaticValues");
  FCreatePipelines = FDLLHandle.Function<TCreatePipelines>("CreatePipelines");
  FGetReport = FDLLHandle.Function<TGetReport>("GetReport");
  FSetOptions = FDLLHandle.Function<TSetOptions>("SetOptions");
  FGetPictureDimensions = FDLLHandle.Function<TGetPictureDimensions>("GetPictureDimensions");
  FCreateConstFile = FDLLHandle.Function<TCreateConstFile>("CreateConstFile");
  FGetModuleList = FDLLHandle.Function<TGetModuleList>("GetModuleList");
  FSetMasterReportID = FDLLHandle.Function<TSetMasterReportID>("SetMasterReportID");
  // Ready means that every entry point was found and a drawing parent was given. A library lacking
  // one function is refused as a whole, so later calls need to test just FReady; a missing parent
  // is reported as ecBadDLL too.
  FReady = FAssignStaticValues && FCreatePipelines && FGetReport && FSetOptions && FGetPictureDimensions &&
           FCreateConstFile && FGetModuleList && FSetMasterReportID && FDrawingParent;
  if (!FReady) FErrorCode = TErrorCode::ecBadDLL;
}

TPrintDLL::~TPrintDLL() {
  // The entry points refer to code inside the module, so they are cleared before it is unloaded.
  ClearEntryPoints();
  // The containers may hold pictures the library never sees; they go before the module.
  FStaticData.reset();
  FPipeData.reset();
  FOptionList.reset();
  FDLLHandle.Unload();
}

void TPrintDLL::ClearEntryPoints() {
  FGetReport = nullptr;
  FAssignStaticValues = nullptr;
  FCreatePipelines = nullptr;
  FSetOptions = nullptr;
  FGetPictureDimensions = nullptr;
  FCreateConstFile = nullptr;
  FGetModuleList = nullptr;
  FSetMasterReportID = nullptr;
}

// Turns a recorded load failure into an exception, for callers that cannot go on without the
// library.
void TPrintDLL::AssertReady() const {
  if (!FReady) throw std::runtime_error("PrintDLL konnte nicht geladen werden! (" + FDLLPath + ")");
}

// Created on first use and again after AssignStaticValues has consumed the previous one. A
// reference kept across that call dangles, so fetch it anew; PipeData and Options follow the same
// pattern with their own send calls.
TStaticDataContainer& TPrintDLL::StaticData() {
  if (!FStaticData)
    FStaticData = std::make_unique<TStaticDataContainer>(this, FDrawingParent, FDefaultFormulaFont.get());
  return *FStaticData;
}

TPipeDataContainer& TPrintDLL::PipeData() {
  if (!FPipeData) FPipeData = std::make_unique<TPipeDataContainer>(this, FDrawingParent, FDefaultFormulaFont.get());
  return *FPipeData;
}

TOptionList& TPrintDLL::Options() {
  if (!FOptionList) FOptionList = std::make_unique<TOptionList>();
  return *FOptionList;
}

template <class TContainer>
std::int32_t TPrintDLL::SendTree(std::unique_ptr<TContainer>& aContainer, std::int32_t (*aExport)(TPrintStream*),
                                 std::int32_t aNothingToSend) {
  // This test comes before the readiness test, so with nothing built the caller gets
  // aNothingToSend even if the library failed to load.
  if (!aContainer || !aContainer->UniList()) return aNothingToSend;
  // The tree is gone after this call whatever happens: the next build starts empty.
  const std::unique_ptr<TContainer> container = std::move(aContainer);
  if (!FReady) return kNotReady;
  core::TMemoryStream stream;
  if (!container->UniList()->SaveTo_ExternMemoryStream(stream, false, "", kStreamVersion))
    throw std::runtime_error("The report data could not be written.");
  // The library works on a separate heap copy, which is freed when this function returns. Anything
  // it writes back into the block is discarded here, unlike in GetReport.
  TLibraryStream block(stream.Bytes());
  return aExport(block.Get());
}

std::int32_t TPrintDLL::SetOptions() { return SendTree(FOptionList, FSetOptions, kNoData); }

std::int32_t TPrintDLL::AssignStaticValues() { return SendTree(FStaticData, FAssignStaticValues, kNoStaticValues); }

std::int32_t TPrintDLL::CreatePipelines() { return SendTree(FPipeData, FCreatePipelines, kNoData); }

// aStream is both input and output: its bytes go to the library, and whatever the block holds
// afterwards replaces them. This happens for failing results too, so check the return value before
// using the stream.
std::int32_t TPrintDLL::GetReport(core::TMemoryStream& aStream) {
  if (!FReady) return kNotReady;
  TLibraryStream block(aStream.Bytes());
  const std::int32_t result = FGetReport(block.Get());
  aStream = core::TMemoryStream(block.Bytes());
  return result;
}

std::int32_t TPrintDLL::GetPictureDimensions(const std::string& strModuleName, const std::string& strPictureName,
                                             std::int32_t& intHeight, std::int32_t& intWidth) {
  if (!FReady) return kNotReady;
  // The UTF-16 strings are named locals so that the pointers from c_str() stay valid during the
  // call. AddValues treats a result of 0 as a known picture.
  const std::u16string module = platform::Utf8ToUtf16(strModuleName);
  const std::u16string picture = platform::Utf8ToUtf16(strPictureName);
  return FGetPictureDimensions(module.c_str(), picture.c_str(), &intHeight, &intWidth);
}

void TPrintDLL::SetMasterReportID(std::int32_t aMasterReportID) {
  // Has no return value, so the id is dropped silently when the library is not ready.
  if (FReady) FSetMasterReportID(aMasterReportID);
}

std::int32_t TPrintDLL::CreateConstFile(const std::string& strModuleName, const std::string& strFilePath) {
  if (!FReady) return kNotReady;
  const std::u16string module = platform::Utf8ToUtf16(strModuleName);
  const std::u16string path = platform::Utf8ToUtf16(strFilePath);
  return FCreateConstFile(module.c_str(), path.c_str());
}

std::int32_t TPrintDLL::GetModuleList(std::vector<std::string>* aModuleList) {
  if (!aModuleList) return kNoList;
  if (!FReady) return kNotReady;
  char16_t* answer = nullptr;
  const std::int32_t result = FGetModuleList(&answer);
  // The answer is converted to UTF-8 before its buffer is released. The release comes before the
  // result check so that a failing call does not leak it, and on failure aModuleList keeps its old
  // content.
  const std::string text = platform::WideToUtf8(answer);
  platform::FreeWideString(answer);
  if (result != 0) return result;
  *aModuleList = SplitLines(text);
  return result;
}

}  // namespace anchor::report
