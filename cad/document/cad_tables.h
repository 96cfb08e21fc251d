#pragma once
// The named tables of a drawing: layers, text styles, dimension styles, model spaces, paper
// spaces and layouts. Entities refer to layers by ID, to text styles by name and to dimension
// styles by handle; the tables resolve those references, hand out free IDs and guard the
// entries that must always exist ("0", "Standard"). Refusals and questions go to the
// document's host, never to a window of their own.

#include "cad/object/property_object.h"
#include "core/geometry/matrix.h"
#include "core/geometry/point2d.h"
#include "core/geometry/point3d.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cad::entities {
class TCAD_Entity;
class TCAD_EntityList;
}  // namespace cad::entities

namespace cad::document {

class TCAD_Document;

// Object IDs of the tables in the document's object world.
inline constexpr int kUniObjectID_Layers = -2;
inline constexpr int kUniObjectID_Styles = -5;
inline constexpr int kUniObjectID_PaperSpaces = -6;
inline constexpr int kUniObjectID_Layouts = -7;
inline constexpr int kUniObjectID_ModelSpaces = -8;
inline constexpr int kUniObjectID_DimStyles = -10;

inline const std::string kCannotDeleteLayer = "Can not delete layer";
inline const std::string kCannotDeleteStyle = "Can not delete style";
inline const std::string kModelSpaceName = "Modellbereich";
inline const std::string kStandardLayerName = "0";
inline const std::string kStandardStyleName = "Standard";
/// The question of Remove_Empty_Layers; %s stands for the layer name.
inline const std::string kAskDeleteLayer = "Soll der Layer %s wirklich gelöscht werden ?";

/// Sender is the changed item or the list.
using TCAD_NotifyEvent = std::function<void(const void* Sender)>;

/// The status byte of several lists: bit 3 changed, bit 4 deleted.
class TCAD_StatusDef {
 public:
  bool Status_Changed() const { return object::IsBitSet(FStatusDef, 3); }
  void SetStatus_Changed(bool aValue) { object::SetBit(FStatusDef, 3, aValue); }
  bool Status_Deleted() const { return object::IsBitSet(FStatusDef, 4); }
  void SetStatus_Deleted(bool aValue) { object::SetBit(FStatusDef, 4, aValue); }
  std::uint8_t StatusDef() const { return FStatusDef; }
  void SetStatusDef(std::uint8_t aValue) { FStatusDef = aValue; }

 private:
  std::uint8_t FStatusDef = 0;
};

/// Name comparison of the space and layout tables: case ignored the way the user's language
/// does it ("ä" equals "Ä").
bool SameTextLocale(std::string_view a, std::string_view b);
/// Characters of a UTF-8 text as the stored formats count them (UTF-16 code units).
int TextLength(std::string_view aText);

// --- layers and text styles ----------------------------------------------------------------

struct TCAD_LayerTraits;
struct TCAD_StyleTraits;

/// What the layer and text-style tables share: exact comparison of names and handles, the
/// last match wins, IDs handed out from 0 upward, a standard entry ("0", "Standard") and the
/// document's current entry that cannot be deleted. A bad index raises the platform's
/// out-of-range error.
template <class TItem, class TList, class TTraits>
class TCAD_IDTable {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  int IndexOfName(std::string_view aName) const {
    return LastIndex([&](const TItem& i) { return i.Name() == aName; });
  }
  int IndexOfHandle(std::string_view aHandle) const {
    return LastIndex([&](const TItem& i) { return i.Handle() == aHandle; });
  }
  int IndexOfID(int aID) const {
    return LastIndex([&](const TItem& i) { return i.ID() == aID; });
  }
  /// The smallest ID from 0 upward that no entry uses.
  int GetLocalFreeID() const {
    int candidate = 0;
    while (IndexOfID(candidate) >= 0) ++candidate;
    return candidate;
  }
  TCAD_Document* Document() const { return FDocument; }
  int UniObjectID() const { return FUniObjectID; }

  /// Frees every entry; with aKeepDefault a fresh standard entry becomes the document's current
  /// one. The document's current entry never outlives its entry: without a default it is
  /// cleared.
  void Clear(bool aKeepDefault);
  /// Copies of aSource's entries behind a fresh standard entry; the source's own standard
  /// entry is copied onto that fresh one, so the table holds one. A null source clears
  /// without a default.
  void Assign(const TList* aSource);
  int Add(std::unique_ptr<TItem> aItem) {
    FItems.push_back(std::move(aItem));
    return Count() - 1;
  }
  /// Refuses the standard and the current entry with the table's warning; false then.
  bool Delete(int aIndex);
  /// The index removed, or -1.
  int Remove(const std::string& aName);
  TItem* Get(int aIndex) const;
  /// Frees the replaced entry (when it was the current one, the new entry becomes current).
  void Put(int aIndex, std::unique_ptr<TItem> aItem);

 protected:
  TCAD_IDTable(TCAD_Document* aDocument, int aUniObjectID) : FDocument(aDocument), FUniObjectID(aUniObjectID) {}
  template <class Pred>
  int LastIndex(Pred aPred) const {
    for (int i = Count() - 1; i >= 0; --i)
      if (aPred(*FItems[static_cast<std::size_t>(i)])) return i;
    return -1;
  }
  TItem* ItemOrNull(int aIndex) const { return aIndex < 0 ? nullptr : FItems[static_cast<std::size_t>(aIndex)].get(); }
  void CheckIndex(int aIndex) const;
  /// A new entry of that name with the next free ID, appended.
  TItem* NewItem(const std::string& aName);
  bool IsCurrent(const TItem* aItem) const;
  void SetCurrent(TItem* aItem);

  std::vector<std::unique_ptr<TItem>> FItems;
  TCAD_Document* FDocument;
  int FUniObjectID;
};

class TCAD_LayerList;

class TCAD_Layer {
 public:
  TCAD_Layer(std::string aName, TCAD_LayerList* aList) : FName(std::move(aName)), FParentLayerList(aList) {}

  /// Name, ID, visibility, colour, line type and flag word; not handle and owner.
  void assign(const TCAD_Layer& aSource);
  /// Anything in the object tree or the block table drawn on this layer.
  bool IsLayerUsed() const;

  const std::string& Name() const { return FName; }
  void SetName(std::string aValue) { FName = std::move(aValue); }
  const std::string& Handle() const { return FHandle; }
  void SetHandle(std::string aValue) { FHandle = std::move(aValue); }
  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  std::uint8_t ColIndex() const { return FColIndex; }
  void SetColIndex(std::uint8_t aValue) { FColIndex = aValue; }
  int LinetypeIndex() const { return FLinetypeIndex; }
  void SetLinetypeIndex(int aValue) { FLinetypeIndex = aValue; }
  int Lay_Eigenschaften() const { return FFlag70; }
  void SetLay_Eigenschaften(int aValue) { FFlag70 = aValue; }
  TCAD_LayerList* ParentLayerList() const { return FParentLayerList; }

 private:
  std::string FName;
  std::string FHandle;
  int FID = 0;
  bool FVisible = true;
  std::uint8_t FColIndex = 7;
  int FLinetypeIndex = 0;
  int FFlag70 = 0;
  TCAD_LayerList* FParentLayerList;
};

class TCAD_LayerList : public TCAD_IDTable<TCAD_Layer, TCAD_LayerList, TCAD_LayerTraits> {
 public:
  explicit TCAD_LayerList(TCAD_Document* aDocument) : TCAD_IDTable(aDocument, kUniObjectID_Layers) {}

  TCAD_Layer* NewLayer(const std::string& aName) { return NewItem(aName); }
  TCAD_Layer* GetLayer(int aIndex) const { return Get(aIndex); }
  void SetLayer(int aIndex, std::unique_ptr<TCAD_Layer> aLayer) { Put(aIndex, std::move(aLayer)); }
  TCAD_Layer* GetLayer_ByName(std::string_view aName) const { return ItemOrNull(IndexOfName(aName)); }
  TCAD_Layer* GetLayer_ByHandle(std::string_view aHandle) const { return ItemOrNull(IndexOfHandle(aHandle)); }
  TCAD_Layer* GetLayer_ByID(int aID) const { return ItemOrNull(IndexOfID(aID)); }
  int GetLocalFree_LayerID() const { return GetLocalFreeID(); }
  /// Asks once per unused layer other than "0" and the current one; "yes to all" deletes the
  /// rest without asking. Result 0.
  int Remove_Empty_Layers();
};

class TCAD_StyleList;

class TCAD_Style {
 public:
  TCAD_Style(std::string aName, TCAD_StyleList* aList) : FName(std::move(aName)), FParentStyleList(aList) {}

  /// Every field including name, handle and ID; not the owner.
  void assign(const TCAD_Style& aSource);
  bool IsStyleUsed() const;

  const std::string& Name() const { return FName; }
  void SetName(std::string aValue) { FName = std::move(aValue); }
  const std::string& Handle() const { return FHandle; }
  void SetHandle(std::string aValue) { FHandle = std::move(aValue); }
  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  std::int16_t Styleflag() const { return FStyleflag; }
  void SetStyleflag(std::int16_t aValue) { FStyleflag = aValue; }
  double Height() const { return FHeight; }
  void SetHeight(double aValue) { FHeight = aValue; }
  double WidthFactor() const { return FWidthFactor; }
  void SetWidthFactor(double aValue) { FWidthFactor = aValue; }
  double ObliqueAngle() const { return FObliqueAngle; }
  void SetObliqueAngle(double aValue) { FObliqueAngle = aValue; }
  std::int16_t TextGenerationFlag() const { return FTextGenerationFlag; }
  void SetTextGenerationFlag(std::int16_t aValue) { FTextGenerationFlag = aValue; }
  double LastHeight() const { return FLastHeight; }
  void SetLastHeight(double aValue) { FLastHeight = aValue; }
  const std::string& PrimaryFontFileName() const { return FPrimaryFontFileName; }
  void SetPrimaryFontFileName(std::string aValue) { FPrimaryFontFileName = std::move(aValue); }
  const std::string& BigFontFileName() const { return FBigFontFileName; }
  void SetBigFontFileName(std::string aValue) { FBigFontFileName = std::move(aValue); }
  TCAD_StyleList* ParentStyleList() const { return FParentStyleList; }

 private:
  std::string FName;
  std::string FHandle;
  int FID = 0;
  std::int16_t FStyleflag = 0;
  double FHeight = 0.0;
  double FWidthFactor = 0.0;
  double FObliqueAngle = 0.0;
  std::int16_t FTextGenerationFlag = 0;
  double FLastHeight = 0.0;
  std::string FPrimaryFontFileName;
  std::string FBigFontFileName;
  TCAD_StyleList* FParentStyleList;
};

class TCAD_StyleList : public TCAD_IDTable<TCAD_Style, TCAD_StyleList, TCAD_StyleTraits> {
 public:
  explicit TCAD_StyleList(TCAD_Document* aDocument) : TCAD_IDTable(aDocument, kUniObjectID_Styles) {}

  void Assign(const TCAD_StyleList* aSource);
  TCAD_Style* NewStyle(const std::string& aName) { return NewItem(aName); }
  TCAD_Style* GetStyle_ByName(std::string_view aName) const { return ItemOrNull(IndexOfName(aName)); }
  TCAD_Style* GetStyle_ByHandle(std::string_view aHandle) const { return ItemOrNull(IndexOfHandle(aHandle)); }
  int GetLocalFree_StyleID() const { return GetLocalFreeID(); }
  std::int16_t Stylelistflag() const { return FStylelistflag; }
  void SetStylelistflag(std::int16_t aValue) { FStylelistflag = aValue; }

 private:
  std::int16_t FStylelistflag = 0;
};

// --- dimension styles ------------------------------------------------------------------------

// The DIM variables with the defaults FillWithDefault writes. DIMDSEP holds 0: no separator set,
// the dimension entities then use ",".
#define CAD_DIM_DOUBLES(X)                                                                              \
  X(DIMALTF, 0.0394) X(DIMALTRND, 0.0) X(DIMASZ, 2.5) X(DIMCEN, 2.5) X(DIMDLE, 0.0) X(DIMDLI, 3.75)     \
  X(DIMEXE, 1.25) X(DIMEXO, 0.625) X(DIMGAP, 0.625) X(DIMLFAC, 1.0) X(DIMRND, 0.0) X(DIMSCALE, 1.0)    \
  X(DIMTFAC, 1.0) X(DIMTM, 0.0) X(DIMTP, 0.0) X(DIMTSZ, 0.0) X(DIMTVP, 0.0) X(DIMTXT, 2.5)
#define CAD_DIM_SHORTS(X)                                                                               \
  X(DIMADEC, 0) X(DIMALT, 0) X(DIMALTD, 4) X(DIMALTTD, 4) X(DIMALTTZ, 0) X(DIMALTU, 8) X(DIMALTZ, 0)   \
  X(DIMATFIT, 3) X(DIMAUNIT, 0) X(DIMAZIN, 0) X(DIMCLRD, 0) X(DIMCLRE, 0) X(DIMCLRT, 0) X(DIMDEC, 2)   \
  X(DIMDSEP, 0) X(DIMFRAC, 0) X(DIMJUST, 0) X(DIMLWD, -2) X(DIMLWE, -2) X(DIMSAH, 0) X(DIMSD1, 0)      \
  X(DIMSD2, 0) X(DIMSE1, 0) X(DIMSE2, 0) X(DIMSOXD, 0) X(DIMTAD, 1) X(DIMTDEC, 2) X(DIMTIH, 0)          \
  X(DIMTIX, 0) X(DIMTMOVE, 0) X(DIMTOFL, 1) X(DIMTOH, 0) X(DIMTOL, 0) X(DIMTOLJ, 1) X(DIMTZIN, 0)      \
  X(DIMUPT, 0) X(DIMZIN, 8) X(DIMLIM, 0)
// Not touched by FillWithDefault: 0 on a new style.
#define CAD_DIM_KEPT_SHORTS(X) X(DIMFIT) X(DIMLUNIT) X(DIMUNIT)
#define CAD_DIM_TEXTS(X)                                                                          \
  X(DIMAPOST, "") X(DIMBLK, "00") X(DIMBLK1, "00") X(DIMBLK2, "00") X(DIMLDRBLK, "00") X(DIMPOST, "") \
  X(DIMTXSTY, "STANDARD")

class TCAD_DimStyleList;

class TCAD_DimStyle {
 public:
  /// ID from the list's free IDs (-1 without a list), the defaults, and with a list the
  /// document's next entity handle.
  TCAD_DimStyle(std::string aName, TCAD_DimStyleList* aList);

  void FillWithDefault();
  /// Name, handle and the 66 variables; not ID, flag or owner.
  void assign(const TCAD_DimStyle& aSource);
  /// 232 bytes of numbers plus the characters of name, handle and the seven texts.
  int GetSavesize() const;
  bool IsDimStyleUsed() const;

  // Each setter stores a different value and marks the parent list changed; an equal value
  // does nothing.
#define CAD_DIM_DECLARE(N, D) \
  auto N() const { return F##N; } \
  void Set##N(const decltype(F##N)& aValue) { SetVar(F##N, aValue); }
  const std::string& DimStyle_Name() const { return FDimStyle_Name; }
  void SetDimStyle_Name(const std::string& aValue) { SetVar(FDimStyle_Name, aValue); }
  const std::string& DimStyle_Handle() const { return FDimStyle_Handle; }
  void SetDimStyle_Handle(const std::string& aValue) { SetVar(FDimStyle_Handle, aValue); }
  int DimStyle_ID() const { return FDimStyle_ID; }
  void SetDimStyle_ID(int aValue) { SetVar(FDimStyle_ID, aValue); }
  std::int16_t DimStyleflag() const { return FDimStyleflag; }
  void SetDimStyleflag(std::int16_t aValue) { SetVar(FDimStyleflag, aValue); }
  TCAD_DimStyleList* ParentDimstylelist() const { return FParentDimStyleList; }
  void SetParentDimstylelist(TCAD_DimStyleList* aList) { FParentDimStyleList = aList; }

 private:
#define CAD_DIM_FIELD_D(N, D) double F##N = 0.0;
#define CAD_DIM_FIELD_S(N, D) std::int16_t F##N = 0;
#define CAD_DIM_FIELD_K(N) std::int16_t F##N = 0;
#define CAD_DIM_FIELD_T(N, D) std::string F##N;
  CAD_DIM_DOUBLES(CAD_DIM_FIELD_D)
  CAD_DIM_SHORTS(CAD_DIM_FIELD_S)
  CAD_DIM_KEPT_SHORTS(CAD_DIM_FIELD_K)
  CAD_DIM_TEXTS(CAD_DIM_FIELD_T)
#undef CAD_DIM_FIELD_D
#undef CAD_DIM_FIELD_S
#undef CAD_DIM_FIELD_K
#undef CAD_DIM_FIELD_T
  // Defined here so every field type's setter is instantiated where it is used.
  template <class T>
  void SetVar(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    MarkListChanged();
  }
  void MarkListChanged();

  std::string FDimStyle_Name;
  std::string FDimStyle_Handle;
  int FDimStyle_ID = -1;
  std::int16_t FDimStyleflag = 0;
  TCAD_DimStyleList* FParentDimStyleList;

 public:
#define CAD_DIM_DECLARE_K(N) CAD_DIM_DECLARE(N, 0)
  CAD_DIM_DOUBLES(CAD_DIM_DECLARE)
  CAD_DIM_SHORTS(CAD_DIM_DECLARE)
  CAD_DIM_KEPT_SHORTS(CAD_DIM_DECLARE_K)
  CAD_DIM_TEXTS(CAD_DIM_DECLARE)
#undef CAD_DIM_DECLARE_K
#undef CAD_DIM_DECLARE
};

/// Names and handles compared with ASCII letters upper-cased; the first match wins. Bad
/// indices and refused deletes are reported to the host as kit messages.
class TCAD_DimStyleList {
 public:
  explicit TCAD_DimStyleList(TCAD_Document* aDocument);
  ~TCAD_DimStyleList();

  /// With aKeepDefault a fresh "Standard" becomes the document's current dimension style,
  /// otherwise the current one is cleared.
  void Clear(bool aKeepDefault);
  /// Copies of the source's styles; the list stays with its own document.
  void Assign(const TCAD_DimStyleList& aSource);
  /// The new index, or -1 when the name exists.
  int NewDimStyle(const std::string& aName);
  TCAD_DimStyle* NewDimStyleEx(const std::string& aName);
  /// A copy of aStyle under its name: its index, -1 when the name exists.
  int Add(const TCAD_DimStyle& aStyle);
  int Create_Or_Find_DimStyle(const std::string& aName);
  bool Delete(int aIndex);
  int Remove(const std::string& aName);
  TCAD_DimStyle* Get(int aIndex) const;
  void Put(int aIndex, std::unique_ptr<TCAD_DimStyle> aStyle);
  void Rename(TCAD_DimStyle& aStyle, const std::string& aNewName);

  int IndexOfName(std::string_view aName) const;
  int IndexOfHandle(std::string_view aHandle) const;
  int IndexOfID(int aID) const;
  TCAD_DimStyle* GetDimStyle(std::string_view aName) const { return ItemOrNull(IndexOfName(aName)); }
  TCAD_DimStyle* GetDimStyle_ByName(std::string_view aName) const { return GetDimStyle(aName); }
  TCAD_DimStyle* GetDimStyle_ByHandle(std::string_view aHandle) const { return ItemOrNull(IndexOfHandle(aHandle)); }
  TCAD_DimStyle* GetDimStyle_ByID(int aID) const { return ItemOrNull(IndexOfID(aID)); }
  std::string GetDimStyleNameByHandle(std::string_view aHandle) const;
  std::string GetDimStyleNameByID(int aID) const;
  std::string GetDimStyleHandleByName(std::string_view aName) const;
  int GetLocalFree_DimStyleID() const;

  int Count() const { return static_cast<int>(FDimStyles.size()); }
  TCAD_Document* doc() const { return FDocument; }
  int UniObjectID() const { return FUniObjectID; }
  int Savesize() const;
  bool Changed() const { return object::IsBitSet(FCustomStatus, 3); }
  /// True also sets Status_Changed; false clears only the changed bit.
  void SetChanged(bool aValue);
  TCAD_StatusDef& Status() { return FStatusDef; }
  const TCAD_StatusDef& Status() const { return FStatusDef; }
  std::int16_t DimStylelistflag() const { return FDimStylelistflag; }
  void SetDimStylelistflag(std::int16_t aValue) { FDimStylelistflag = aValue; }

 private:
  TCAD_DimStyle* ItemOrNull(int aIndex) const { return aIndex < 0 ? nullptr : FDimStyles[static_cast<std::size_t>(aIndex)].get(); }
  /// False and a kit message to the host for an index outside 0..Count-1.
  bool CheckIndex(int aIndex) const;
  /// Appends a new style unless the name exists.
  TCAD_DimStyle* AppendIfNew(const std::string& aName);

  std::vector<std::unique_ptr<TCAD_DimStyle>> FDimStyles;
  TCAD_Document* FDocument;
  int FUniObjectID = kUniObjectID_DimStyles;
  TCAD_StatusDef FStatusDef;
  std::uint32_t FCustomStatus = 0;
  std::int16_t FDimStylelistflag = 0;
};

// --- model spaces, paper spaces, layouts -----------------------------------------------------

/// What model and paper spaces share: the writes fire OnChange only on a change.
class TCAD_SpaceItem {
 public:
  virtual ~TCAD_SpaceItem() = default;

  const std::string& Name() const { return FName; }
  void SetName(const std::string& aValue) { SetAndFire(FName, aValue, FName == aValue); }
  const std::string& Handle() const { return FHandle; }
  std::uint8_t Flag() const { return FFlag; }
  void SetFlag(std::uint8_t aValue) { SetAndFire(FFlag, aValue, FFlag == aValue); }
  const std::string& XRefPath() const { return FXRefPath; }
  void SetXRefPath(const std::string& aValue) { FXRefPath = aValue; }
  const core::TPoint3D& BasePoint() const { return FBasePoint; }
  void SetBasePoint(const core::TPoint3D& aValue) { SetAndFire(FBasePoint, aValue, FBasePoint.Equals(aValue, 0.0f)); }
  const std::string& Description() const { return FDescription; }
  void SetDescription(const std::string& aValue) {
    SetAndFire(FDescription, aValue, SameTextLocale(FDescription, aValue));
  }
  const std::string& LayoutObjHandle() const { return FLayoutObjHandle; }
  void SetLayoutObjHandle(const std::string& aValue) { SetAndFire(FLayoutObjHandle, aValue, false); }
  const TCAD_NotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TCAD_NotifyEvent aEvent) { FOnChange = std::move(aEvent); }

 protected:
  void SetHandleValue(const std::string& aValue) { SetAndFire(FHandle, aValue, FHandle == aValue); }
  /// Name, handle, flag, XRef path, description and layout handle.
  void AssignCommon(const TCAD_SpaceItem& aSource);
  void Fire() {
    if (FOnChange) FOnChange(this);
  }
  template <class T>
  void SetAndFire(T& aField, const T& aValue, bool aEqual) {
    if (aEqual) return;
    aField = aValue;
    Fire();
  }

  std::string FName;
  std::string FHandle;
  TCAD_NotifyEvent FOnChange;
  std::uint8_t FFlag = 0;
  std::string FXRefPath;
  core::TPoint3D FBasePoint;
  std::string FDescription;
  std::string FLayoutObjHandle;
};

class TCAD_ModelSpace : public TCAD_SpaceItem {
 public:
  explicit TCAD_ModelSpace(TCAD_Document* aDocument) : FDocument(aDocument) {}
  const std::string& ModelSpaceHandle() const { return FHandle; }
  void SetModelSpaceHandle(const std::string& aValue) { SetHandleValue(aValue); }
  /// The common fields, not the base point; then OnChange.
  void assign(const TCAD_ModelSpace& aSource);

 private:
  TCAD_Document* FDocument;
};

class TCAD_PaperSpace : public TCAD_SpaceItem {
 public:
  /// The view matrix is a half turn about X: diag(1, -1, -1, 1).
  explicit TCAD_PaperSpace(TCAD_Document* aDocument);
  ~TCAD_PaperSpace() override;
  const std::string& PaperSpaceHandle() const { return FHandle; }
  void SetPaperSpaceHandle(const std::string& aValue) { SetHandleValue(aValue); }
  /// The common fields, the base point and copies of the entities, not the matrix; then
  /// OnChange.
  void assign(const TCAD_PaperSpace& aSource);
  const core::Matrix& OCS() const { return *FMatrix; }
  core::Matrix& OCS() { return *FMatrix; }
  /// The paper space's own drawing (no parent object).
  entities::TCAD_EntityList& EntityList() const { return *FEntityList; }
  /// Copies the entities of aList into the own list; null is ignored.
  void SetEntityList(const entities::TCAD_EntityList* aList);
  entities::TCAD_Entity* GetEntityByHandle(const std::string& aHandle) const;
  /// Widens the box by the entities; true when one contributed.
  bool max_min_extents(core::TPoint3D& emin, core::TPoint3D& emax) const;

 private:
  TCAD_Document* FDocument;
  std::unique_ptr<entities::TCAD_EntityList> FEntityList;
  std::unique_ptr<core::Matrix> FMatrix;
};

class TCAD_Layout {
 public:
  explicit TCAD_Layout(TCAD_Document* aDocument) : FDocument(aDocument) {}

  /// Every field except owner and events; then OnChange.
  void assign(const TCAD_Layout& aSource);
  /// 190 bytes of numbers plus the characters of the six texts.
  int GetSaveSize() const;
  /// Some paper space of the document refers to this layout's handle (case ignored).
  bool IsLayoutUsed() const;

  const TCAD_NotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TCAD_NotifyEvent aEvent) { FOnChange = std::move(aEvent); }

  // Every write stores and fires, equal or not.
#define CAD_LAYOUT_FIELDS(X)                                                                          \
  X(double, Elev) X(std::int16_t, Flag) X(std::int16_t, UCSOrthoViewType) X(std::int16_t, TabOrder)   \
  X(std::string, Name) X(core::TPoint2D, LimMin) X(core::TPoint2D, LimMax) X(core::TPoint3D, ExtMin)  \
  X(core::TPoint3D, InsPt) X(core::TPoint3D, ExtMax) X(core::TPoint3D, UCSOrg)                        \
  X(core::TPoint3D, UCSXDir) X(core::TPoint3D, UCSYDir) X(std::string, UCSObjHandle)                  \
  X(std::string, PaperSpaceBlockHandle) X(std::string, BaseUCSObjHandle)                              \
  X(std::string, LastActiveVPort) X(std::string, LayoutHandle)
#define CAD_LAYOUT_ACCESS(T, N)               \
  const T& N() const { return F##N; }         \
  void Set##N(const T& aValue) {              \
    F##N = aValue;                            \
    if (FOnChange) FOnChange(this);           \
  }
  CAD_LAYOUT_FIELDS(CAD_LAYOUT_ACCESS)
#undef CAD_LAYOUT_ACCESS
  const std::string& Handle() const { return FLayoutHandle; }

 private:
  TCAD_NotifyEvent FOnChange;
#define CAD_LAYOUT_FIELD(T, N) T F##N{};
  CAD_LAYOUT_FIELDS(CAD_LAYOUT_FIELD)
#undef CAD_LAYOUT_FIELD
  TCAD_Document* FDocument;
};

/// The owning list of model spaces, paper spaces or layouts: names compared ignoring case,
/// handles exactly, the first match wins; a bad index gives null or is ignored. Items added
/// through the list report their changes through the list's OnChange.
template <class TItem>
class TCAD_SpaceList {
 public:
  int Count() const { return static_cast<int>(FList.size()); }
  TItem* Get(int aIndex) const { return InRange(aIndex) ? FList[static_cast<std::size_t>(aIndex)].get() : nullptr; }
  /// Ignores a bad index; otherwise frees the old item, hooks and stores the new one, fires.
  void Put(int aIndex, std::unique_ptr<TItem> aItem) {
    if (!InRange(aIndex) || !aItem) return;
    Hook(*aItem);
    FList[static_cast<std::size_t>(aIndex)] = std::move(aItem);
    Fire(this);
  }
  /// True when it removed the item.
  bool Delete(int aIndex) {
    if (!InRange(aIndex)) return false;
    FList.erase(FList.begin() + aIndex);
    return true;
  }
  int Remove(std::string_view aName) {
    const int index = IndexOfName(aName);
    if (index >= 0) Delete(index);
    return index;
  }
  int IndexOfName(std::string_view aName) const {
    return FirstIndex([&](const TItem& i) { return SameTextLocale(i.Name(), aName); });
  }
  int IndexOfHandle(std::string_view aHandle) const {
    return FirstIndex([&](const TItem& i) { return i.Handle() == aHandle; });
  }
  TItem* ByName(std::string_view aName) const { return Get(IndexOfName(aName)); }
  TItem* ByHandle(std::string_view aHandle) const { return Get(IndexOfHandle(aHandle)); }

  TCAD_Document* Document() const { return FDocument; }
  int UniObjectID() const { return FUniObjectID; }
  TCAD_StatusDef& Status() { return FStatusDef; }
  const TCAD_StatusDef& Status() const { return FStatusDef; }
  const TCAD_NotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TCAD_NotifyEvent aEvent) { FOnChange = std::move(aEvent); }

 protected:
  TCAD_SpaceList(TCAD_Document* aDocument, int aUniObjectID) : FDocument(aDocument), FUniObjectID(aUniObjectID) {}
  bool InRange(int aIndex) const { return aIndex >= 0 && aIndex < Count(); }
  template <class Pred>
  int FirstIndex(Pred aPred) const {
    for (int i = 0; i < Count(); ++i)
      if (aPred(*FList[static_cast<std::size_t>(i)])) return i;
    return -1;
  }
  void Hook(TItem& aItem) {
    aItem.SetOnChange([this](const void* aSender) { Fire(aSender); });
  }
  void Fire(const void* aSender) {
    if (FOnChange) FOnChange(aSender);
  }
  /// A new item of that name, not yet in the list.
  std::unique_ptr<TItem> MakeItem(const std::string& aName) const {
    auto item = std::make_unique<TItem>(FDocument);
    item->SetName(aName);
    return item;
  }
  /// Index of the item of that name; otherwise a new one through aAdd.
  template <class TAdd>
  int FindOrAdd(const std::string& aName, TAdd aAdd) {
    const int index = IndexOfName(aName);
    return index >= 0 ? index : aAdd(MakeItem(aName));
  }
  void ClearItems() {
    FList.clear();
    Fire(this);
  }
  /// Hooks and appends; the index.
  int AppendHooked(std::unique_ptr<TItem> aItem) {
    Hook(*aItem);
    FList.push_back(std::move(aItem));
    return Count() - 1;
  }
  /// Copies what the list-level Assign takes over from a source. The list stays with its own
  /// document: the source's may be gone before this list is.
  void AssignListFields(const TCAD_SpaceList& aSource) {
    FUniObjectID = aSource.FUniObjectID;
    FStatusDef = aSource.FStatusDef;
  }

  std::vector<std::unique_ptr<TItem>> FList;
  TCAD_Document* FDocument;
  int FUniObjectID;
  TCAD_StatusDef FStatusDef;
  TCAD_NotifyEvent FOnChange;
};

/// Never empty: it always holds at least the standard model space "Modellbereich".
class TCAD_ModelSpaceList : public TCAD_SpaceList<TCAD_ModelSpace> {
 public:
  explicit TCAD_ModelSpaceList(TCAD_Document* aDocument);
  /// On an empty list a new model space of that name; otherwise the last one unchanged.
  TCAD_ModelSpace* NewModelSpace(const std::string& aName);
  void CreateStandardModelSpace();
  void Clear();
  void Assign(const TCAD_ModelSpaceList& aSource);
  TCAD_ModelSpace* GetModelSpace(std::string_view aName) const { return ByName(aName); }
  TCAD_ModelSpace* GetModelSpace_ByHandle(std::string_view aHandle) const { return ByHandle(aHandle); }
};

class TCAD_PaperSpaceList : public TCAD_SpaceList<TCAD_PaperSpace> {
 public:
  explicit TCAD_PaperSpaceList(TCAD_Document* aDocument) : TCAD_SpaceList(aDocument, kUniObjectID_PaperSpaces) {}
  /// -1 for null; otherwise hooked, appended and announced.
  int Add(std::unique_ptr<TCAD_PaperSpace> aPaperSpace);
  TCAD_PaperSpace* NewPaperSpace(const std::string& aName);
  int Create_Or_Find_PaperSpace(const std::string& aName);
  void Clear();
  void Assign(const TCAD_PaperSpaceList& aSource);
  TCAD_PaperSpace* GetPaperSpace(std::string_view aName) const { return ByName(aName); }
  TCAD_PaperSpace* GetPaperSpace_ByHandle(std::string_view aHandle) const { return ByHandle(aHandle); }
  /// The first entity of that handle in the paper spaces in order, or null.
  entities::TCAD_Entity* GetEntityByHandle(const std::string& aHandle) const;

  int SecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(int aValue) { FSecurityValue = aValue; }
  int Sortorder() const { return FSortorder; }
  void SetSortorder(int aValue) { FSortorder = aValue; }
  std::int16_t UpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(std::int16_t aValue) { FUpdateNr = aValue; }
  double LastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(double aValue) { FLastUpdate = aValue; }
  object::TServerInfo Serverinfo() const { return FServerinfo; }
  void SetServerinfo(object::TServerInfo aValue) { FServerinfo = aValue; }

 private:
  int FSecurityValue = 2147483647;
  int FSortorder = 0;
  std::int16_t FUpdateNr = 0;
  double FLastUpdate = 0.0;
  object::TServerInfo FServerinfo = object::TServerInfo::siNone;
};

class TCAD_LayoutList : public TCAD_SpaceList<TCAD_Layout> {
 public:
  explicit TCAD_LayoutList(TCAD_Document* aDocument) : TCAD_SpaceList(aDocument, kUniObjectID_Layouts) {}
  /// -1 for null; otherwise hooked and appended (no list event).
  int Add(std::unique_ptr<TCAD_Layout> aLayout);
  TCAD_Layout* NewItem(const std::string& aName);
  int Create_Or_Find_Layout(const std::string& aName);
  void Clear();
  void Assign(const TCAD_LayoutList& aSource);
  TCAD_Layout* GetLayout(std::string_view aName) const { return ByName(aName); }
  TCAD_Layout* GetLayout_ByHandle(std::string_view aHandle) const { return ByHandle(aHandle); }
};

}  // namespace cad::document
