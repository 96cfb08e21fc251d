/*
 * Implements the document's named tables: layers, text styles, line types, dimension styles, model
 * and paper spaces, and layouts. The first three run through one template, TCAD_IDTable, with a
 * traits struct supplying the default name, the refusal text and access to the document's current
 * item. The tables own their items while the document holds a plain pointer to the current one, so
 * code that frees or replaces items has to keep that pointer in step. Dimension styles have their
 * own list, which reports errors to the host instead of throwing and marks itself changed. The
 * space and layout lists build on shared list helpers and change callbacks.
 */
#include "cad/document/cad_tables.h"

#include "cad/entities/cad_entity_list.h"

#include "cad/document/cad_document.h"
#include "core/base/enums.h"
#include "core/base/errors.h"

#include <QString>

namespace cad::document {

// Decodes both texts as UTF-8 before comparing, so letters outside ASCII also match in either
// case, which a byte-wise comparison would miss.
bool SameTextLocale(std::string_view a, std::string_view b) {
  return QString::compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                          QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())), Qt::CaseInsensitive) == 0;
}

// Counts UTF-16 units, not bytes: a three-letter word with one two-byte UTF-8 letter is 4 bytes
// long but counts 3. The save sizes below are built on this.
int TextLength(std::string_view aText) {
  return static_cast<int>(QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size())).size());
}

// Layers and text styles share their table logic; these tell them apart.
struct TCAD_LayerTraits {
  static const std::string& DefaultName() { return kStandardLayerName; }
  static const std::string& Refusal() { return kCannotDeleteLayer; }
  static TCAD_Layer* Current(const TCAD_Document& d) { return d.CurrentLayer(); }
  static void SetCurrent(TCAD_Document& d, TCAD_Layer* l) { d.SetCurrentLayer(l); }
  /// The current layer itself.
  static bool IsCurrentIndex(const TCAD_LayerList& aList, int aIndex, const TCAD_Layer& aCurrent) {
    return aList.Get(aIndex) == &aCurrent;
  }
};
struct TCAD_StyleTraits {
  static const std::string& DefaultName() { return kStandardStyleName; }
  static const std::string& Refusal() { return kCannotDeleteStyle; }
  static TCAD_Style* Current(const TCAD_Document& d) { return d.CurrentStyle(); }
  static void SetCurrent(TCAD_Document& d, TCAD_Style* s) { d.SetCurrentStyle(s); }
  /// Whatever entry has the current style's ID.
  static bool IsCurrentIndex(const TCAD_StyleList& aList, int aIndex, const TCAD_Style& aCurrent) {
    return aList.IndexOfID(aCurrent.ID()) == aIndex;
  }
};

// Ties line types to the shared table; as with layers, the current one is recognised by instance,
// not by ID.
struct TCAD_LTypeTraits {
  static const std::string& DefaultName() { return kContinuousName; }
  static const std::string& Refusal() { return kCannotDeleteLType; }
  static TCAD_LType* Current(const TCAD_Document& d) { return d.CurrentLType(); }
  static void SetCurrent(TCAD_Document& d, TCAD_LType* l) { d.SetCurrentLType(l); }
  static bool IsCurrentIndex(const TCAD_LTypeList& aList, int aIndex, const TCAD_LType& aCurrent) {
    return aList.GetItem(aIndex) == &aCurrent;
  }
};

template <class TItem, class TList, class TTraits>
void TCAD_IDTable<TItem, TList, TTraits>::CheckIndex(int aIndex) const {
  // Get, Put and Delete all rely on this throw before they touch FItems.
  if (aIndex < 0 || aIndex >= Count()) throw core::EArgumentOutOfRangeException();
}

template <class TItem, class TList, class TTraits>
bool TCAD_IDTable<TItem, TList, TTraits>::IsCurrent(const TItem* aItem) const {
  // The null test keeps an empty slot from counting as current when the document has no current
  // item.
  return FDocument && aItem && TTraits::Current(*FDocument) == aItem;
}

template <class TItem, class TList, class TTraits>
void TCAD_IDTable<TItem, TList, TTraits>::SetCurrent(TItem* aItem) {
  if (FDocument) TTraits::SetCurrent(*FDocument, aItem);
}

template <class TItem, class TList, class TTraits>
TItem* TCAD_IDTable<TItem, TList, TTraits>::NewItem(const std::string& aName) {
  auto item = std::make_unique<TItem>(aName, static_cast<TList*>(this));
  // The ID is chosen before the item joins the table. The name is not checked for duplicates, and
  // the new item does not become current by itself.
  item->SetID(GetLocalFreeID());
  FItems.push_back(std::move(item));
  return FItems.back().get();
}

template <class TItem, class TList, class TTraits>
void TCAD_IDTable<TItem, TList, TTraits>::Clear(bool aKeepDefault) {
  FItems.clear();
  // The document's pointer referred to an item that has just been freed, so it is dropped here;
  // with aKeepDefault a fresh default item then takes its place.
  SetCurrent(nullptr);
  if (aKeepDefault) SetCurrent(NewItem(TTraits::DefaultName()));
}

template <class TItem, class TList, class TTraits>
void TCAD_IDTable<TItem, TList, TTraits>::Assign(const TList* aSource) {
  // Without this test Clear would destroy the source before it is read.
  if (aSource == this) return;
  if (!aSource) {
    Clear(false);
    return;
  }
  Clear(true);
  // Clear(true) has just made a default item. The first source item with the default name is
  // copied into it instead of being appended, so a source of default, A and B gives three entries,
  // not four. The default ends up at index 0 wherever the source had it, and it is the current
  // item afterwards, whatever was current in the source's document.
  TItem* fresh = Get(0);
  for (const auto& item : aSource->FItems) {
    if (item->Name() == TTraits::DefaultName() && fresh) {
      fresh->assign(*item);
      // Null marks the default as filled; a second item of that name would be appended like the
      // others.
      fresh = nullptr;
    } else {
      NewItem(item->Name())->assign(*item);
    }
  }
}

template <class TItem, class TList, class TTraits>
bool TCAD_IDTable<TItem, TList, TTraits>::Delete(int aIndex) {
  CheckIndex(aIndex);
  const TItem* current = FDocument ? TTraits::Current(*FDocument) : nullptr;
  // Two entries are protected: the one found under the default name and the current one, which the
  // traits identify. A refusal is shown through the host if there is a document and leaves the
  // table as it was.
  if (aIndex == IndexOfName(TTraits::DefaultName()) ||
      (current && TTraits::IsCurrentIndex(static_cast<const TList&>(*this), aIndex, *current))) {
    if (FDocument) FDocument->Host().warn(TTraits::Refusal());
    return false;
  }
  FItems.erase(FItems.begin() + aIndex);
  return true;
}

template <class TItem, class TList, class TTraits>
int TCAD_IDTable<TItem, TList, TTraits>::Remove(const std::string& aName) {
  const int index = IndexOfName(aName);
  // Gives the position the item had. -1 stands both for an unknown name and for a refused
  // deletion.
  return index >= 0 && Delete(index) ? index : -1;
}

template <class TItem, class TList, class TTraits>
TItem* TCAD_IDTable<TItem, TList, TTraits>::Get(int aIndex) const {
  CheckIndex(aIndex);
  return FItems[static_cast<std::size_t>(aIndex)].get();
}

template <class TItem, class TList, class TTraits>
void TCAD_IDTable<TItem, TList, TTraits>::Put(int aIndex, std::unique_ptr<TItem> aItem) {
  CheckIndex(aIndex);
  auto& slot = FItems[static_cast<std::size_t>(aIndex)];
  // The current pointer moves to the new item first, because the next assignment frees the old
  // one.
  if (IsCurrent(slot.get())) SetCurrent(aItem.get());
  slot = std::move(aItem);
}

// The template bodies exist only in this source file, so other files link against these
// instantiations. A further table type needs its own line here.
template class TCAD_IDTable<TCAD_Layer, TCAD_LayerList, TCAD_LayerTraits>;
template class TCAD_IDTable<TCAD_Style, TCAD_StyleList, TCAD_StyleTraits>;
template class TCAD_IDTable<TCAD_LType, TCAD_LTypeList, TCAD_LTypeTraits>;

// --- layers ------------------------------------------------------------------------------------

void TCAD_Layer::assign(const TCAD_Layer& aSource) {
  FName = aSource.FName;
  // The source's ID replaces the one NewItem gave, so references by layer ID stay valid in a
  // copied table. The owning list is not copied.
  FID = aSource.FID;
  FVisible = aSource.FVisible;
  FColIndex = aSource.FColIndex;
  FLinetypeIndex = aSource.FLinetypeIndex;
  FFlag70 = aSource.FFlag70;
}

bool TCAD_Layer::IsLayerUsed() const {
  TCAD_Document* doc = FParentLayerList ? FParentLayerList->Document() : nullptr;
  return doc && doc->IsLayerUsed(FID);
}

int TCAD_LayerList::Remove_Empty_Layers() {
  bool yesToAll = false;
  // The loop has no increment of its own: after an erase the next layer slides into position i, so
  // i advances only when a layer is kept.
  for (int i = 0; i < Count();) {
    TCAD_Layer& layer = *FItems[static_cast<std::size_t>(i)];
    // The current layer is kept like "0": freeing it would leave the document pointing at it.
    if (layer.Name() == kStandardLayerName || IsCurrent(&layer) || layer.IsLayerUsed()) {
      ++i;
      continue;
    }
    if (!yesToAll) {
      std::string question = kAskDeleteLayer;
      // The question text must contain the placeholder: without it find returns npos and replace
      // throws std::out_of_range.
      question.replace(question.find("%s"), 2, layer.Name());
      const TCAD_ConfirmAnswer answer =
          FDocument ? FDocument->Host().confirm(question) : TCAD_ConfirmAnswer::caNo;
      if (answer == TCAD_ConfirmAnswer::caNo) {
        ++i;
        continue;
      }
      // A plain yes leaves this false and the next unused layer is asked about again; yes to all
      // removes the rest without a question.
      yesToAll = answer == TCAD_ConfirmAnswer::caYesToAll;
    }
    FItems.erase(FItems.begin() + i);
  }
  return 0;
}

// --- text styles -------------------------------------------------------------------------------

void TCAD_Style::assign(const TCAD_Style& aSource) {
  // The whole-object copy also overwrites the owner with the source's list, so the own one is
  // saved and put back.
  TCAD_StyleList* owner = FParentStyleList;
  *this = aSource;
  FParentStyleList = owner;
}

bool TCAD_Style::IsStyleUsed() const {
  TCAD_Document* doc = FParentStyleList ? FParentStyleList->Document() : nullptr;
  // Looks up by name, not by ID as layers do, because text entities refer to their style by name.
  return doc && doc->IsStyleUsed(FName);
}

void TCAD_StyleList::Assign(const TCAD_StyleList* aSource) {
  TCAD_IDTable::Assign(aSource);
  // The shared Assign does not know this flag. For a null source the table is emptied but the flag
  // keeps its value.
  if (aSource && aSource != this) FStylelistflag = aSource->FStylelistflag;
}

// --- dimension styles --------------------------------------------------------------------------

TCAD_DimStyle::TCAD_DimStyle(std::string aName, TCAD_DimStyleList* aList)
    : FDimStyle_Name(std::move(aName)), FParentDimStyleList(aList) {
  // The style is not in the list yet, so the search for a free ID cannot meet it. A style without
  // a list gets -1.
  FDimStyle_ID = aList ? aList->GetLocalFree_DimStyleID() : -1;
  FillWithDefault();
  // Each style made for a document draws a new handle from its seed; assign later replaces it with
  // the source's handle.
  if (aList && aList->doc()) FDimStyle_Handle = aList->doc()->Globals->IncHandseed();
}

void TCAD_DimStyle::FillWithDefault() {
// Expands to one setter call per entry of the field lists, so a field added to a list gets its
// default here as well. The fields in CAD_DIM_KEPT_SHORTS are left out: a reset does not touch
// them, though assign copies them.
#define CAD_DIM_DEFAULT(N, D) Set##N(D);
  CAD_DIM_DOUBLES(CAD_DIM_DEFAULT)
  CAD_DIM_SHORTS(CAD_DIM_DEFAULT)
  CAD_DIM_TEXTS(CAD_DIM_DEFAULT)
#undef CAD_DIM_DEFAULT
}

void TCAD_DimStyle::assign(const TCAD_DimStyle& aSource) {
  // Name and handle are taken over, but the ID and the owning list stay, since both belong to the
  // list that holds this style.
  SetDimStyle_Name(aSource.FDimStyle_Name);
  SetDimStyle_Handle(aSource.FDimStyle_Handle);
#define CAD_DIM_COPY(N, ...) Set##N(aSource.F##N);
  CAD_DIM_DOUBLES(CAD_DIM_COPY)
  CAD_DIM_SHORTS(CAD_DIM_COPY)
  CAD_DIM_KEPT_SHORTS(CAD_DIM_COPY)
  CAD_DIM_TEXTS(CAD_DIM_COPY)
#undef CAD_DIM_COPY
}

// The fixed part is 4 + 2 + 144 + 82 = 232. A name of 8 characters and a handle of 2 make it 242
// before the other texts are added. A new numeric field must be added to the constant by hand; a
// text in CAD_DIM_TEXTS is counted automatically.
int TCAD_DimStyle::GetSavesize() const {
  // ID 4, flag 2, 18 doubles 144, 41 further 16-bit values 82.
  int size = 232 + TextLength(FDimStyle_Name) + TextLength(FDimStyle_Handle);
#define CAD_DIM_TEXT_SIZE(N, D) size += TextLength(F##N);
  CAD_DIM_TEXTS(CAD_DIM_TEXT_SIZE)
#undef CAD_DIM_TEXT_SIZE
  return size;
}

bool TCAD_DimStyle::IsDimStyleUsed() const {
  // The standard style counts as used even without a document or any entity that names it.
  if (FDimStyle_Name == kStandardStyleName) return true;
  TCAD_Document* doc = FParentDimStyleList ? FParentDimStyleList->doc() : nullptr;
  return doc && doc->IsDimStyleUsed(FDimStyle_Handle);
}

void TCAD_DimStyle::MarkListChanged() {
  if (FParentDimStyleList) FParentDimStyleList->SetChanged(true);
}

TCAD_DimStyleList::TCAD_DimStyleList(TCAD_Document* aDocument) : FDocument(aDocument) {
  // Starts empty, without the standard style. Clear also resets the document's current dimension
  // style, so the document must be able to take that call at this point.
  Clear(false);
  FCustomStatus = 8;
}

TCAD_DimStyleList::~TCAD_DimStyleList() = default;

void TCAD_DimStyleList::SetChanged(bool aValue) {
  object::SetBit(FCustomStatus, 3, aValue);
  // Only setting is passed on to FStatusDef; clearing the list's own mark leaves the changed
  // status there as it is.
  if (aValue) FStatusDef.SetStatus_Changed(true);
}

void TCAD_DimStyleList::Clear(bool aKeepDefault) {
  FDimStyles.clear();
  if (FDocument) FDocument->SetCurrentDimStyle(nullptr);
  if (aKeepDefault) {
    // Cannot come back null, because the list has just been emptied and no name can clash.
    TCAD_DimStyle* standard = AppendIfNew(kStandardStyleName);
    if (FDocument) FDocument->SetCurrentDimStyle(standard);
  }
  SetChanged(true);
}

void TCAD_DimStyleList::Assign(const TCAD_DimStyleList& aSource) {
  if (&aSource == this) return;
  Clear(false);
  for (const auto& style : aSource.FDimStyles) {
    // Null means a style of that name is already there and the source entry is skipped; names
    // differing only in ASCII case count as the same. Copies are numbered anew from 0 but take
    // over the source's handles. No style is current afterwards.
    if (TCAD_DimStyle* copy = AppendIfNew(style->DimStyle_Name())) copy->assign(*style);
  }
  FUniObjectID = aSource.FUniObjectID;
  FStatusDef = aSource.FStatusDef;
  FDimStylelistflag = aSource.FDimStylelistflag;
  // Has to follow the copy of FStatusDef, which would otherwise overwrite the changed mark with
  // the source's status.
  SetChanged(true);
}

TCAD_DimStyle* TCAD_DimStyleList::AppendIfNew(const std::string& aName) {
  // Keeps names unique for every caller that adds through here; null tells them that nothing was
  // added.
  if (IndexOfName(aName) >= 0) return nullptr;
  FDimStyles.push_back(std::make_unique<TCAD_DimStyle>(aName, this));
  SetChanged(true);
  return FDimStyles.back().get();
}

int TCAD_DimStyleList::NewDimStyle(const std::string& aName) { return AppendIfNew(aName) ? Count() - 1 : -1; }

TCAD_DimStyle* TCAD_DimStyleList::NewDimStyleEx(const std::string& aName) { return AppendIfNew(aName); }

int TCAD_DimStyleList::Add(const TCAD_DimStyle& aStyle) {
  // Stores a copy, so the caller keeps its own style. A name already present gives -1 and leaves
  // the existing entry unaltered.
  TCAD_DimStyle* copy = AppendIfNew(aStyle.DimStyle_Name());
  if (!copy) return -1;
  copy->assign(aStyle);
  return Count() - 1;
}

int TCAD_DimStyleList::Create_Or_Find_DimStyle(const std::string& aName) {
  const int index = IndexOfName(aName);
  // Creation cannot fail here, as the only reason for -1 is a name that exists, and that case has
  // just been ruled out.
  return index >= 0 ? index : NewDimStyle(aName);
}

bool TCAD_DimStyleList::CheckIndex(int aIndex) const {
  if (aIndex >= 0 && aIndex < Count()) return true;
  if (FDocument) {
    // The record lives on the stack, so its address is valid only while the host handles this
    // message.
    const TCAD_KitIndexError record{aIndex, "DimStylelist"};
    FDocument->Host().kitMessage(kmKitError, kKitErrorBadIndex, reinterpret_cast<std::intptr_t>(&record));
  }
  return false;
}

bool TCAD_DimStyleList::Delete(int aIndex) {
  if (!CheckIndex(aIndex)) return false;
  const TCAD_DimStyle* current = FDocument ? FDocument->CurrentDimStyle() : nullptr;
  // Refuses the standard style and the current one, the latter found by its ID. The host gets an
  // error message and the list is not marked changed.
  if (aIndex == IndexOfName(kStandardStyleName) || (current && aIndex == IndexOfID(current->DimStyle_ID()))) {
    if (FDocument) FDocument->Host().kitMessage(kmKitError, kKitErrorRefusedDelete, 0);
    return false;
  }
  FDimStyles.erase(FDimStyles.begin() + aIndex);
  SetChanged(true);
  return true;
}

int TCAD_DimStyleList::Remove(const std::string& aName) {
  const int index = IndexOfName(aName);
  if (index >= 0) Delete(index);
  SetChanged(true);
  return index;
}

TCAD_DimStyle* TCAD_DimStyleList::Get(int aIndex) const { return CheckIndex(aIndex) ? ItemOrNull(aIndex) : nullptr; }

void TCAD_DimStyleList::Put(int aIndex, std::unique_ptr<TCAD_DimStyle> aStyle) {
  if (!CheckIndex(aIndex) || !aStyle) return;
  auto& slot = FDimStyles[static_cast<std::size_t>(aIndex)];
  // Redirects the document before the old style is freed by the assignment to slot. The new style
  // also gets this list as owner, so its later changes mark the right list.
  if (FDocument && FDocument->CurrentDimStyle() == slot.get()) FDocument->SetCurrentDimStyle(aStyle.get());
  aStyle->SetParentDimstylelist(this);
  slot = std::move(aStyle);
  SetChanged(true);
}

void TCAD_DimStyleList::Rename(TCAD_DimStyle& aStyle, const std::string& aNewName) {
  // Entities refer to a dimension style by handle, as IsDimStyleUsed shows, so a new name does not
  // detach them.
  aStyle.SetDimStyle_Name(aNewName);
  SetChanged(true);
}

int TCAD_DimStyleList::IndexOfName(std::string_view aName) const {
  // Linear search that returns the first match and ignores case for ASCII letters only, unlike
  // SameTextLocale.
  for (int i = 0; i < Count(); ++i)
    if (core::detail::SameTextAscii(FDimStyles[static_cast<std::size_t>(i)]->DimStyle_Name(), aName)) return i;
  return -1;
}

int TCAD_DimStyleList::IndexOfHandle(std::string_view aHandle) const {
  for (int i = 0; i < Count(); ++i)
    if (core::detail::SameTextAscii(FDimStyles[static_cast<std::size_t>(i)]->DimStyle_Handle(), aHandle)) return i;
  return -1;
}

int TCAD_DimStyleList::IndexOfID(int aID) const {
  for (int i = 0; i < Count(); ++i)
    if (FDimStyles[static_cast<std::size_t>(i)]->DimStyle_ID() == aID) return i;
  return -1;
}

std::string TCAD_DimStyleList::GetDimStyleNameByHandle(std::string_view aHandle) const {
  const TCAD_DimStyle* style = GetDimStyle_ByHandle(aHandle);
  // An unknown handle gives an empty string, as do the two look-ups that follow for an unknown ID
  // or name.
  return style ? style->DimStyle_Name() : std::string();
}

std::string TCAD_DimStyleList::GetDimStyleNameByID(int aID) const {
  const TCAD_DimStyle* style = GetDimStyle_ByID(aID);
  return style ? style->DimStyle_Name() : std::string();
}

std::string TCAD_DimStyleList::GetDimStyleHandleByName(std::string_view aName) const {
  const TCAD_DimStyle* style = GetDimStyle(aName);
  return style ? style->DimStyle_Handle() : std::string();
}

int TCAD_DimStyleList::GetLocalFree_DimStyleID() const {
  // Takes the smallest unused number, so gaps are filled again: with IDs 0, 1 and 3 the answer is
  // 2. An ID is therefore not an index and may be reused after a deletion.
  int candidate = 0;
  while (IndexOfID(candidate) >= 0) ++candidate;
  return candidate;
}

int TCAD_DimStyleList::Savesize() const {
  // An empty list still takes 2; each style adds its own size.
  int size = 2;
  for (const auto& style : FDimStyles) size += style->GetSavesize();
  return size;
}

// --- model spaces, paper spaces, layouts -------------------------------------------------------

void TCAD_SpaceItem::AssignCommon(const TCAD_SpaceItem& aSource) {
  // Copies without firing, so the assign methods can finish their own fields first and listeners
  // see a complete object.
  FName = aSource.FName;
  FHandle = aSource.FHandle;
  FFlag = aSource.FFlag;
  FXRefPath = aSource.FXRefPath;
  FDescription = aSource.FDescription;
  FLayoutObjHandle = aSource.FLayoutObjHandle;
}

void TCAD_ModelSpace::assign(const TCAD_ModelSpace& aSource) {
  AssignCommon(aSource);
  Fire();
}

TCAD_PaperSpace::TCAD_PaperSpace(TCAD_Document* aDocument)
    : FDocument(aDocument),
      FEntityList(std::make_unique<entities::TCAD_EntityList>(aDocument)),
      FMatrix(std::make_unique<core::Matrix>(core::IdentityMatrix)) {
  // With the identity as start this negates the second and third coordinates, a half turn about
  // the first axis: (2, 3, 1) becomes (2, -3, -1).
  FMatrix->val[1][1] = -1.0;
  FMatrix->val[2][2] = -1.0;
}

TCAD_PaperSpace::~TCAD_PaperSpace() = default;

void TCAD_PaperSpace::assign(const TCAD_PaperSpace& aSource) {
  AssignCommon(aSource);
  FBasePoint = aSource.FBasePoint;
  // Fills the list this space owns instead of sharing the source's. The matrix and the document
  // are not taken over.
  FEntityList->assign(aSource.FEntityList.get());
  Fire();
}

void TCAD_PaperSpace::SetEntityList(const entities::TCAD_EntityList* aList) {
  // Null is ignored and leaves the present entities in place.
  if (aList) FEntityList->assign(aList);
}

entities::TCAD_Entity* TCAD_PaperSpace::GetEntityByHandle(const std::string& aHandle) const {
  return FEntityList->GetEntityByHandle(aHandle);
}

bool TCAD_PaperSpace::max_min_extents(core::TPoint3D& emin, core::TPoint3D& emax) const {
  // The list expects the maximum first, the reverse of this method's order. Both have the same
  // type, so the compiler would not notice a swap.
  return FEntityList->max_min_extents(emax, emin);
}

entities::TCAD_Entity* TCAD_PaperSpaceList::GetEntityByHandle(const std::string& aHandle) const {
  for (const auto& space : FList)
    if (entities::TCAD_Entity* entity = space->GetEntityByHandle(aHandle)) return entity;
  return nullptr;
}

void TCAD_Layout::assign(const TCAD_Layout& aSource) {
// Copies every field named in CAD_LAYOUT_FIELDS, so a field added there is covered; the change
// callback runs once, after the last one.
#define CAD_LAYOUT_COPY(T, N) F##N = aSource.F##N;
  CAD_LAYOUT_FIELDS(CAD_LAYOUT_COPY)
#undef CAD_LAYOUT_COPY
  if (FOnChange) FOnChange(this);
}

// The fixed part is 8 + 6 + 32 + 144 = 190, plus the lengths of six texts. Unlike assign it does
// not follow CAD_LAYOUT_FIELDS, so a new field has to be added by hand.
int TCAD_Layout::GetSaveSize() const {
  // Elevation 8, three 16-bit fields 6, two 2D points 32, six 3D points 144.
  return 190 + TextLength(FName) + TextLength(FUCSObjHandle) + TextLength(FPaperSpaceBlockHandle) +
         TextLength(FBaseUCSObjHandle) + TextLength(FLastActiveVPort) + TextLength(FLayoutHandle);
}

bool TCAD_Layout::IsLayoutUsed() const {
  if (!FDocument) return false;
  // The link is held by the paper space, which stores its layout's handle, so the spaces are
  // searched for this one.
  const TCAD_PaperSpaceList& spaces = FDocument->PaperSpaces();
  for (int i = 0; i < spaces.Count(); ++i)
    if (SameTextLocale(spaces.Get(i)->LayoutObjHandle(), FLayoutHandle)) return true;
  return false;
}

TCAD_ModelSpaceList::TCAD_ModelSpaceList(TCAD_Document* aDocument)
    : TCAD_SpaceList(aDocument, kUniObjectID_ModelSpaces) {
  CreateStandardModelSpace();
}

TCAD_ModelSpace* TCAD_ModelSpaceList::NewModelSpace(const std::string& aName) {
  // Adds only to an empty list; otherwise the name is ignored and the existing space is returned.
  // That is why back() always has an entry.
  if (FList.empty()) AppendHooked(MakeItem(aName));
  Fire(this);
  return FList.back().get();
}

void TCAD_ModelSpaceList::CreateStandardModelSpace() {
  NewModelSpace(kModelSpaceName)->SetModelSpaceHandle(kModelSpaceName);
  Fire(this);
}

void TCAD_ModelSpaceList::Clear() {
  FList.clear();
  // The list is never left empty: the standard space is made again at once.
  CreateStandardModelSpace();
  Fire(this);
}

void TCAD_ModelSpaceList::Assign(const TCAD_ModelSpaceList& aSource) {
  if (&aSource == this) return;
  Clear();
  // Clear has left one space, so NewModelSpace returns that one and assign gives it the source's
  // name and handle.
  for (const auto& space : aSource.FList) NewModelSpace(space->Name())->assign(*space);
  AssignListFields(aSource);
}

int TCAD_PaperSpaceList::Add(std::unique_ptr<TCAD_PaperSpace> aPaperSpace) {
  if (!aPaperSpace) return -1;
  const int index = AppendHooked(std::move(aPaperSpace));
  // Fired here explicitly, which NewPaperSpace does not do itself. A null space is turned away
  // before this with -1.
  Fire(this);
  return index;
}

TCAD_PaperSpace* TCAD_PaperSpaceList::NewPaperSpace(const std::string& aName) { return Get(AppendHooked(MakeItem(aName))); }

int TCAD_PaperSpaceList::Create_Or_Find_PaperSpace(const std::string& aName) {
  // Creation goes through Add, so a space made here fires the list's change as an added one does.
  return FindOrAdd(aName, [this](std::unique_ptr<TCAD_PaperSpace> aItem) { return Add(std::move(aItem)); });
}

void TCAD_PaperSpaceList::Clear() { ClearItems(); }

void TCAD_PaperSpaceList::Assign(const TCAD_PaperSpaceList& aSource) {
  // Clearing first would empty the source if it were this same list.
  if (&aSource == this) return;
  Clear();
  for (const auto& space : aSource.FList) NewPaperSpace(space->Name())->assign(*space);
  AssignListFields(aSource);
  FLastUpdate = aSource.FLastUpdate;
  FServerinfo = aSource.FServerinfo;
  FUpdateNr = aSource.FUpdateNr;
  FSecurityValue = aSource.FSecurityValue;
  FSortorder = aSource.FSortorder;
}

int TCAD_LayoutList::Add(std::unique_ptr<TCAD_Layout> aLayout) {
  if (!aLayout) return -1;
  return AppendHooked(std::move(aLayout));
}

// The list owns the new layout; the caller gets a plain pointer that ends with the entry.
TCAD_Layout* TCAD_LayoutList::NewItem(const std::string& aName) { return Get(AppendHooked(MakeItem(aName))); }

int TCAD_LayoutList::Create_Or_Find_Layout(const std::string& aName) {
  return FindOrAdd(aName, [this](std::unique_ptr<TCAD_Layout> aItem) { return Add(std::move(aItem)); });
}

void TCAD_LayoutList::Clear() { ClearItems(); }

void TCAD_LayoutList::Assign(const TCAD_LayoutList& aSource) {
  if (&aSource == this) return;
  Clear();
  // The layout is in the list before it is filled, so assign works on the stored object.
  for (const auto& layout : aSource.FList) NewItem(layout->Name())->assign(*layout);
  AssignListFields(aSource);
}

}  // namespace cad::document
