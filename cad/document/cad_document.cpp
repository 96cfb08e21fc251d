#include "cad/document/cad_document.h"

#include <cmath>
#include <cstdint>

namespace cad::document {

TCAD_Globals::TCAD_Globals(TCAD_Document* aDocument)
    : FDocument(aDocument), FDimstyle(std::make_unique<TCAD_DimStyle>(kStandardStyleName, nullptr)) {}

TCAD_Globals::~TCAD_Globals() = default;

void TCAD_Globals::Initialize() {
  FHandling = 1;
  FOSMode = 0;
  FFillmode = 1;
  FHandseed = "01";
  FLTScale = 1.0;
  FTextSize = 3.5;
  FPSLTScale = 1;
  FAcadVer.clear();
  TCAD_DimStyle& style = *FDimstyle;
  style.SetDimStyle_Handle(IncHandseed());
  style.FillWithDefault();
  // The standard style differs from a new table entry in these two.
  style.SetDIMTDEC(4);
  style.SetDIMDSEP(0);
  style.SetDimStyle_Name(kStandardStyleName);
}

std::string TCAD_Globals::IncHandseed() {
  const std::string result = FHandseed;
  std::uint64_t value = 0;
  // At most 15 digits, so the successor cannot overflow.
  bool valid = !FHandseed.empty() && FHandseed.size() <= 15;
  for (char c : FHandseed) {
    if (!valid) break;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) valid = false;
    else value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  if (valid) {
    ++value;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string next;
    do {
      next.insert(next.begin(), kDigits[value % 16]);
      value /= 16;
    } while (value != 0);
    FHandseed = next;
  }
  return result;
}

void TCAD_Globals::SetLTScale(double aValue) { FLTScale = std::fabs(aValue) <= 1e-12 ? 1.0 : aValue; }

TCAD_Document::TCAD_Document()
    : FPaperSpaces(std::make_unique<TCAD_PaperSpaceList>(this)),
      FModelSpaces(std::make_unique<TCAD_ModelSpaceList>(this)),
      FLayouts(std::make_unique<TCAD_LayoutList>(this)),
      FCADColors(std::make_unique<TQRTCADColors>()),
      FGLFontManager(std::make_unique<TFontManager>()),
      FFang(std::make_unique<TCAD_Fang>(this)),
      FOwnMaterialLibrary(std::make_unique<TGLMaterialLibrary>()),
      FMaterialLibrary(FOwnMaterialLibrary.get()),
      Globals(std::make_unique<TCAD_Globals>(this)),
      Layers(std::make_unique<TCAD_LayerList>(this)),
      LTypes(std::make_unique<TCAD_LTypeList>(this)),
      Styles(std::make_unique<TCAD_StyleList>(this)),
      DimStyles(std::make_unique<TCAD_DimStyleList>(this)) {
  Globals->Initialize();
}

TCAD_Document::~TCAD_Document() { FDestroying = true; }

void TCAD_Document::New(bool aStandard) {
  FCurrentSpace = nullptr;
  if (aStandard) Globals->Initialize();
  Layers->Clear(aStandard);
  LTypes->Clear(aStandard);
  Styles->Clear(aStandard);
  DimStyles->Clear(aStandard);
  FPaperSpaces->Clear();
  FModelSpaces->Clear();
  FCurrentSpace = FModelSpaces->Get(0);
  FLayouts->Clear();
  FCurrentColIndex = 256;
}

// Until the object tree and the block table hang in the document, nothing refers to an entry.
bool TCAD_Document::IsLayerUsed(int) const { return false; }
bool TCAD_Document::IsStyleUsed(const std::string&) const { return false; }
bool TCAD_Document::IsDimStyleUsed(const std::string&) const { return false; }
bool TCAD_Document::IsLTypeUsed(int) const { return false; }

}  // namespace cad::document
