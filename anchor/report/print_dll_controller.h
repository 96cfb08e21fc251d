#pragma once
// The bridge to the print library and the three trees it is sent: the report options, the
// static values of the page frame and the pipelines of the report body. Each tree is a
// universal list that goes to the library as a list stream (version 17, unpacked); the
// library answers the finished report.
//
// Ownership: the bridge owns its containers; each is created on first use and freed right
// after its tree was sent, so the next build starts with empty trees. Pictures are stored as
// the list stream keeps them: bitmaps as BMP files (kind 1), typeset formulas as SVG in place
// of the metafile (kind 2).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchor/equation/equation_settings.h"
#include "cad/object/universal_object.h"
#include "core/base/enums.h"
#include "core/base/memory_stream.h"
#include "platform/dynamic_library.h"
#include "print/print_abi.h"

class QImage;
class QWidget;

namespace anchor::equation::render {
class TEquationViewer;
}

namespace anchor::report {

SUITE_ENUM(TErrorCode, ecFileNotFound, ecBadDLL, ecUnknown, ecNone)
SUITE_ENUM(TFieldDataType, dtText, dtPicture, dtFormula)

/// A colour as the system stores it: 0x00BBGGRR.
using TColor = std::int32_t;
/// Days since 30 December 1899, the time as the fraction of a day.
using TDateTime = double;
using TFont = anchor::equation::TEquationFont;
using TPicture = cad::object::TUniPicture;

class TPrintDLL;

/// The report options: short properties of the one object "OptionsData" (ID 1).
class TOptionList {
 public:
  static constexpr std::int32_t kShowPageNumbers = 10;
  static constexpr std::int32_t kPrintProjectInfo = 11;
  static constexpr std::int32_t kDate = 14;
  static constexpr std::int32_t kHeadlineBGColor = 15;
  static constexpr std::int32_t kStartPageNumber = 20;
  static constexpr std::int32_t kPrintOnLastPage = 21;
  static constexpr std::int32_t kDisplayTitelblatt = 22;
  static constexpr std::int32_t kImageQuality = 23;

  TOptionList();
  ~TOptionList();
  TOptionList(const TOptionList&) = delete;
  TOptionList& operator=(const TOptionList&) = delete;

  cad::object::TUniversalList* UniList() const { return fUniList.get(); }

  void ShowPageNumbers(bool aValue);
  void PrintProjectInfo(bool aValue);
  void SetDate(TDateTime aValue);
  void SetHeadlineBGColor(TColor aValue);
  void SetStartPageNumber(std::int32_t aValue);
  void SetPrintOnLastPage(bool aValue);
  void SetDisplayTitelblatt(bool aValue);
  void SetImageQuality(std::int32_t aValue);

 private:
  std::unique_ptr<cad::object::TUniversalList> fUniList;
  cad::object::TUniversalObject* fUniObject = nullptr;
};

class TReportDataContainer {
 public:
  /// A null font keeps none.
  TReportDataContainer(TPrintDLL* aPrintDLL, QWidget* aDrawingParent, const TFont* aFormulaFont);
  virtual ~TReportDataContainer();
  TReportDataContainer(const TReportDataContainer&) = delete;
  TReportDataContainer& operator=(const TReportDataContainer&) = delete;

  cad::object::TUniversalList* UniList() const { return fUniList.get(); }
  const std::string& CurrentModuleName() const { return fCurrentModuleName; }
  cad::object::TUniversalObject* CurrentModuleObject() const { return fCurrentModuleObject; }

  /// Appends a module object (next free ID, empty child list) and makes it current.
  void AddModule(const std::string& strModuleName);
  /// Appends a container object with its child "SubReport_Container", which becomes the
  /// current container.
  void AddContainer(const std::string& strSubReportName);

 protected:
  /// Appends an object with the next free ID of aList and an empty child list.
  static cad::object::TUniversalObject* AppendObject(cad::object::TUniversalList& aList, const std::string& aName);

  std::unique_ptr<cad::object::TUniversalList> fUniList;
  QWidget* fDrawingParent = nullptr;
  std::unique_ptr<TFont> fFormulaFont;
  TPrintDLL* fPrintDLL = nullptr;
  cad::object::TUniversalObject* fCurrentModuleObject = nullptr;
  cad::object::TUniversalObject* fCurrentContainer = nullptr;
  std::string fCurrentModuleName;
};

/// Texts and pictures of the page frame: one component object per value, property ID 1.
class TStaticDataContainer : public TReportDataContainer {
 public:
  using TReportDataContainer::TReportDataContainer;

  void AddText(const std::string& strComponentName, const std::string& strValue);
  /// The property keeps its own copy; null stores an empty picture.
  void AddPicture(const std::string& strComponentName, const TPicture* aPicture);
};

struct TFieldDefinition {
  std::string FieldName;
  TFieldDataType DataType = TFieldDataType::dtText;
  cad::object::TUniversalObject* UniObject = nullptr;
  std::unique_ptr<TFont> FormulaFont;
};
using TFieldDefinitonArray = std::vector<TFieldDefinition>;

/// Sub-reports of the report body with their fields, rows, static values and formulas.
class TPipeDataContainer : public TReportDataContainer {
 public:
  static constexpr const char* kStaticKeys = "StaticKeys";
  static constexpr const char* kStaticValues = "StaticValues";
  static constexpr std::int32_t kStaticKeysID = -1;
  static constexpr std::int32_t kStaticValuesID = -2;
  /// Property ID of the kind marker of a field object.
  static constexpr std::int32_t kFieldKindID = -1;

  TPipeDataContainer(TPrintDLL* aPrintDLL, QWidget* aDrawingParent, const TFont* aFormulaFont);
  ~TPipeDataContainer() override;

  const std::string& CurrentSubReportName() const { return FCurrentSubReportName; }
  cad::object::TUniversalObject* CurrentSubReportObject() const { return FCurrentSubReportObject; }
  const TFieldDefinitonArray& CurrentFields() const { return FCurrentFields; }
  std::int32_t CurrentRecordIndex() const { return FCurrentRecordIndex; }

  /// AddModule, then the one-argument form.
  cad::object::TUniversalObject* AddSubReport(const std::string& strModuleName, const std::string& strSubReportName);
  /// Null when no module is current.
  cad::object::TUniversalObject* AddSubReport(const std::string& strSubReportName);
  void AddField(const std::string& strName, TFieldDataType aDataType, const TFont* aFormulaFont = nullptr);
  /// One data row: value i goes to field i; values beyond the fields are dropped.
  void AddValues(const std::vector<std::string>& Values);
  /// The pictures of a picture field (name compared ignoring ASCII case); a null entry stores
  /// an empty picture.
  void AddPictures(const std::string& strFieldName, const std::vector<const TPicture*>& Pictures);
  void SetStaticText(const std::string& strComponentName, const std::string& strValue);
  void SetStaticPicture(const std::string& strComponentName, const TPicture* aPicture);
  /// The formula typeset by the container's own viewer, as a static picture.
  void SetFormel(const std::string& componentName, const std::string& formel);
  void OpenContainer(const std::string& strSubReportName) { AddContainer(strSubReportName); }
  void CloseContainer() { fCurrentContainer = nullptr; }
  /// Moves the current module (not the argument) into the open container: 0 moved, -1
  /// refused, -2 no container open.
  std::int32_t AddToContainer(cad::object::TUniversalObject* uoSubReport);

  /// Typesets a formula: with aReportFonts in the container's viewer (the report fonts), else
  /// with the renderer's default fonts. The default draws with the equation renderer; golden
  /// stream tests put a machine-independent stand-in in its place.
  using TTypesetter = std::function<TPicture(const std::string& aFormula, bool aReportFonts)>;
  void SetTypesetter(TTypesetter aTypesetter) { FTypesetter = std::move(aTypesetter); }
  const TTypesetter& Typesetter() const { return FTypesetter; }

 private:
  /// The next static-value slot: "StaticKeys" gets the name; answers "StaticValues".
  cad::object::TUniversalObject* NextStaticSlot(const std::string& strComponentName, std::int32_t& aIndex);

  cad::object::TUniversalObject* FCurrentSubReportObject = nullptr;
  cad::object::TUniversalObject* FStaticKeyObject = nullptr;
  cad::object::TUniversalObject* FStaticValueObject = nullptr;
  TFieldDefinitonArray FCurrentFields;
  std::int32_t FCurrentRecordIndex = 0;
  std::int32_t FCurrentStaticCount = 0;
  std::string FCurrentSubReportName;
  std::unique_ptr<anchor::equation::render::TEquationViewer> FEquationViewer;
  TTypesetter FTypesetter;
};

class TPrintDLL {
 public:
  /// Sending an empty static tree, and an empty option or pipeline tree.
  static constexpr std::int32_t kNoStaticValues = -5;
  static constexpr std::int32_t kNoData = -6;
  /// GetModuleList without a list.
  static constexpr std::int32_t kNoList = -2;
  /// The answer of every forwarding operation while the bridge is not ready.
  static constexpr std::int32_t kNotReady = -3;
  static constexpr const char* kLibraryFileName = "Print.so";

  /// The installation's library: the print-library directory + "Print.so".
  static std::string DefaultLibraryPath();

  /// Loads and binds the library; ErrorCode and IsReady tell the outcome. A null font gives
  /// Arial 10.
  TPrintDLL(const std::string& aDLLPath, QWidget* aDrawingParent, const TFont* aDefaultFormulaFont);
  ~TPrintDLL();
  TPrintDLL(const TPrintDLL&) = delete;
  TPrintDLL& operator=(const TPrintDLL&) = delete;

  bool IsReady() const { return FReady; }
  TErrorCode ErrorCode() const { return FErrorCode; }
  const std::string& DLLPath() const { return FDLLPath; }
  const TFont& DefaultFormulaFont() const { return *FDefaultFormulaFont; }
  /// RebarStudio's guard: raises "PrintDLL konnte nicht geladen werden! (<path>)" unless ready.
  void AssertReady() const;

  /// Each creates its container on first read.
  TStaticDataContainer& StaticData();
  TPipeDataContainer& PipeData();
  TOptionList& Options();
  bool HasStaticData() const { return FStaticData != nullptr; }
  bool HasPipeData() const { return FPipeData != nullptr; }
  bool HasOptions() const { return FOptionList != nullptr; }

  std::int32_t SetOptions();
  std::int32_t AssignStaticValues();
  std::int32_t CreatePipelines();
  /// The library's report replaces aStream's content (position 0).
  std::int32_t GetReport(core::TMemoryStream& aStream);
  /// 0: the library knows the picture and stored its size.
  std::int32_t GetPictureDimensions(const std::string& strModuleName, const std::string& strPictureName,
                                    std::int32_t& intHeight, std::int32_t& intWidth);
  void SetMasterReportID(std::int32_t aMasterReportID);
  std::int32_t CreateConstFile(const std::string& strModuleName, const std::string& strFilePath);
  /// -2 without a list; on 0 the list holds one module name per line of the library's answer.
  std::int32_t GetModuleList(std::vector<std::string>* aModuleList);

 private:
  /// Saves the tree, hands its stream to the export and frees stream and container.
  template <class TContainer>
  std::int32_t SendTree(std::unique_ptr<TContainer>& aContainer, std::int32_t (*aExport)(TPrintStream*),
                        std::int32_t aNothingToSend);
  void ClearEntryPoints();

  TErrorCode FErrorCode = TErrorCode::ecNone;
  platform::TDynamicLibrary FDLLHandle;
  std::string FDLLPath;
  std::unique_ptr<TStaticDataContainer> FStaticData;
  std::unique_ptr<TPipeDataContainer> FPipeData;
  std::unique_ptr<TOptionList> FOptionList;
  QWidget* FDrawingParent = nullptr;
  std::unique_ptr<TFont> FDefaultFormulaFont;
  TGetReport FGetReport = nullptr;
  TAssignStaticValues FAssignStaticValues = nullptr;
  TCreatePipelines FCreatePipelines = nullptr;
  TSetOptions FSetOptions = nullptr;
  TGetPictureDimensions FGetPictureDimensions = nullptr;
  TCreateConstFile FCreateConstFile = nullptr;
  TGetModuleList FGetModuleList = nullptr;
  TSetMasterReportID FSetMasterReportID = nullptr;
  bool FReady = false;
};

/// Bitmap kind of the list stream: the image as a BMP file.
TPicture BitmapPicture(const QImage& aImage);

}  // namespace anchor::report
