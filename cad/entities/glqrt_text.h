#pragma once
// Formatted text in the form the kit draws: lines of runs, each run a string with its own
// format, drawn as the glyph display lists of the font manager one after the other.
//
// The lines own their runs, a run owns its format; the font manager and its entries belong
// to the document. A run asks the manager for an entry when prepared (outside any display
// list compilation) and calls the glyph lists when built (inside the owning entity's list).
// Strings are UTF-8; glyphs and character ranges go by UTF-16 code unit.

#include "cad/document/gl_font_manager.h"
#include "cad/document/gl_scene.h"
#include "core/base/enums.h"
#include "core/base/memory_stream.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cad::entities {

using document::TFontEntry;
using document::TFontManager;
using document::TFontStyle;
using document::TFontStyles;

SUITE_ENUM(TGLTextHorzAdjust, haLeft, haCenter, haRight, haAligned, haCentrically, haFitIn)
SUITE_ENUM(TGLTextVertAdjust, vaTop, vaCenter, vaBottom, vaBaseLine)
SUITE_ENUM(TGLTextLineSpaceStyle, lssOne, lssOneAndAHalf, lssTwo, lssAsDefinied)
SUITE_ENUM(TGLTextLineSpaceType, lstExact, lstMinimum)

using TGLTextNotifyEvent = std::function<void(document::TGLPersistent* Sender)>;

struct TGLTextCharRange {
  int FirstChar = INT_MAX;
  int LastChar = -INT_MAX;
  friend bool operator==(const TGLTextCharRange&, const TGLTextCharRange&) = default;
};

/// Line spacing of a multi-line text: the factor and its style always agree (1.0, 1.5, 2.0
/// are lssOne, lssOneAndAHalf, lssTwo; any other factor is lssAsDefinied).
class TGLTextLineSpace : public document::TGLPersistent {
 public:
  std::string ClassName() const override { return "TGLTextLineSpace"; }
  /// Value and style, not the type, and without notification.
  void Assign(const document::TGLPersistent& Source) override;

  double SpaceValue() const { return FSpaceValue; }
  void SetSpaceValue(double aValue);
  TGLTextLineSpaceStyle SpaceStyle() const { return FSpaceStyle; }
  /// lssAsDefinied keeps the value.
  void SetSpaceStyle(TGLTextLineSpaceStyle aValue);
  TGLTextLineSpaceType SpaceType() const { return FSpaceType; }
  void SetSpaceType(TGLTextLineSpaceType aValue);
  TGLTextNotifyEvent OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange(this);
  }
  double FSpaceValue = 1.0;
  TGLTextLineSpaceStyle FSpaceStyle = TGLTextLineSpaceStyle::lssOne;
  TGLTextLineSpaceType FSpaceType = TGLTextLineSpaceType::lstExact;
};

class TGLTextAdjust : public document::TGLPersistent {
 public:
  std::string ClassName() const override { return "TGLTextAdjust"; }
  /// Both values, then OnChange.
  void Assign(const document::TGLPersistent& Source) override;

  TGLTextHorzAdjust Horz() const { return FHorz; }
  void SetHorz(TGLTextHorzAdjust aValue);
  TGLTextVertAdjust Vert() const { return FVert; }
  void SetVert(TGLTextVertAdjust aValue);
  TGLTextNotifyEvent OnChange;

 private:
  TGLTextHorzAdjust FHorz = TGLTextHorzAdjust::haLeft;
  TGLTextVertAdjust FVert = TGLTextVertAdjust::vaTop;
};

/// The format of a run. Setters store a different value and fire OnChanged; the vertical
/// offset (a fraction of the run's tallest glyph, + up) is a plain field.
class TGLTextDescription : public document::TGLPersistent {
 public:
  std::string ClassName() const override { return "TGLTextDescription"; }
  /// Everything, the vertical offset included, then OnChanged.
  void Assign(const document::TGLPersistent& Source) override;

  const std::string& Fontname() const { return FFontName; }
  void SetFontname(const std::string& aValue);
  TFontStyles TextStyle() const { return FTextStyles; }
  void SetTextStyle(TFontStyles aValue);
  double TextHeight() const { return FTextHeight; }
  void SetTextHeight(double aValue);
  TGLTextVertAdjust VertAdjust() const { return FVertAdjust; }
  void SetVertAdjust(TGLTextVertAdjust aValue);
  document::TColor FontColor() const { return FColor; }
  void SetFontColor(document::TColor aValue);
  double VerticalOffset = 0.0;
  TGLTextNotifyEvent OnChanged;

  /// The binary property "TextDescription": version 1, styles byte, name length in bytes,
  /// UTF-16 name, height, vertical adjustment byte, colour. The offset is not part of it.
  void WriteData(core::TMemoryStream& aStream) const;
  /// Reads that form. Another version reads nothing further and changes nothing. A damaged
  /// form (name length negative, odd or beyond the stream, a stream that ends early, an
  /// adjustment outside the enumeration) changes nothing and raises core::EReadError.
  void ReadData(core::TMemoryStream& aStream);

 private:
  void Changed() {
    if (OnChanged) OnChanged(this);
  }
  std::string FFontName = "Arial";
  TFontStyles FTextStyles;
  double FTextHeight = 8.0;
  TGLTextVertAdjust FVertAdjust = TGLTextVertAdjust::vaBaseLine;
  document::TColor FColor;
};

/// One run: a string in one format, with the font entry that holds its glyphs while prepared.
class TGLTextItem : public document::TGLPersistent, public document::TFontManagerClient {
 public:
  explicit TGLTextItem(TFontManager* aFontManager);
  /// Releases the font entry.
  ~TGLTextItem() override;
  TGLTextItem(const TGLTextItem&) = delete;
  TGLTextItem& operator=(const TGLTextItem&) = delete;
  std::string ClassName() const override { return "TGLTextItem"; }
  /// Description and string (not the extrusion); the own entry is released; then OnChange.
  void Assign(const document::TGLPersistent& Source) override;

  const std::string& Text() const { return FString; }
  /// Keeps the entry: a changed string counts from the next Prepare after a Release.
  void SetText(const std::string& aValue);
  TGLTextDescription& TextDescription() const { return *FTextDescription; }
  /// Copies aValue into the owned description (nothing for the owned one itself).
  void SetTextDescription(const TGLTextDescription& aValue);
  float Extrusion() const { return FExtrusion; }
  void SetExtrusion(float aValue);
  TFontEntry* TextFontEntry() const { return FTextFontEntry; }
  void SetTextFontEntry(TFontEntry* aValue) { FTextFontEntry = aValue; }
  TFontManager* FontManager() const { return FFontManager; }
  /// The smallest and largest UTF-16 code unit of the string.
  TGLTextCharRange CharRange() const;
  TGLTextNotifyEvent OnChange;

  /// Takes an entry with the glyphs of the string unless the string is empty or the run
  /// holds an entry whose lists are valid through aGL.
  void Prepare(document::TGLApi& aGL);
  void Release();
  /// Prepares only.
  void DoRender(document::TRenderContextInfo& rci);
  /// Calls the glyph lists, each shifted up by VerticalOffset × the run's tallest black box.
  void BuildList(document::TRenderContextInfo& rci);
  /// The manager's notification forgets the entry.
  void DefaultHandler(document::TFontMessage& aMessage) override;

 private:
  void Changed() {
    if (OnChange) OnChange(this);
  }
  std::string FString;
  float FExtrusion = 0.0f;
  std::unique_ptr<TGLTextDescription> FTextDescription;
  TFontEntry* FTextFontEntry = nullptr;
  TFontManager* FFontManager;
};

/// An owning list of runs (a line) or of lines (a text). Index errors do nothing: GetItem
/// answers null, SetItem and Delete ignore them, Add of null answers -1.
template <class TElement>
class TGLTextOwnedList : public document::TGLPersistent {
 public:
  explicit TGLTextOwnedList(TFontManager* aFontManager) : FFontmanager(aFontManager) {}
  /// Frees the elements, last first.
  ~TGLTextOwnedList() override { FreeAll(); }
  TGLTextOwnedList(const TGLTextOwnedList&) = delete;
  TGLTextOwnedList& operator=(const TGLTextOwnedList&) = delete;

  int Add(std::unique_ptr<TElement> aElement) {
    if (!aElement) return -1;
    const int index = Append(std::move(aElement));
    Changed();
    return index;
  }
  /// A new element of the list's font manager whose changes fire the list's OnChange.
  TElement* AddNew() {
    auto element = std::make_unique<TElement>(FFontmanager);
    TElement* result = element.get();
    element->OnChange = [this](document::TGLPersistent*) { Changed(); };
    Add(std::move(element));
    return result;
  }
  int Count() const { return static_cast<int>(FItems.size()); }
  int IndexOf(const TElement* aElement) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == aElement) return static_cast<int>(i);
    return -1;
  }
  TElement* GetItem(int aIndex) const { return Valid(aIndex) ? FItems[static_cast<std::size_t>(aIndex)].get() : nullptr; }
  /// Copies aValue into the element at aIndex.
  void SetItem(int aIndex, const TElement* aValue) {
    if (Valid(aIndex) && aValue) FItems[static_cast<std::size_t>(aIndex)]->Assign(*aValue);
  }
  void Delete(int aIndex) {
    if (!Valid(aIndex)) return;
    FItems.erase(FItems.begin() + aIndex);
    Changed();
  }
  void Delete(const TElement* aElement) { Delete(IndexOf(aElement)); }
  void Clear() {
    FreeAll();
    Changed();
  }
  /// From a list of the same class: a copy of every element, one OnChange.
  void Assign(const document::TGLPersistent& Source) override {
    const auto* source = dynamic_cast<const TGLTextOwnedList*>(&Source);
    if (!source || source->ClassName() != ClassName()) return document::TGLPersistent::Assign(Source);
    if (source == this) return;
    FreeAll();
    for (const auto& item : source->FItems) {
      auto element = std::make_unique<TElement>(FFontmanager);
      element->Assign(*item);
      element->OnChange = [this](document::TGLPersistent*) { Changed(); };
      Append(std::move(element));
    }
    Changed();
  }
  TFontManager* FontManager() const { return FFontmanager; }
  TGLTextNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange(this);
  }
  std::vector<std::unique_ptr<TElement>> FItems;

 private:
  bool Valid(int aIndex) const { return aIndex >= 0 && aIndex < Count(); }
  int Append(std::unique_ptr<TElement> aElement);
  void FreeAll() {
    while (!FItems.empty()) FItems.pop_back();
  }
  TFontManager* FFontmanager;
};

/// One line: a list of runs. Add releases the run's entry first.
class TGLTextItemList : public TGLTextOwnedList<TGLTextItem> {
 public:
  using TGLTextOwnedList::TGLTextOwnedList;
  std::string ClassName() const override { return "TGLTextItemList"; }
  void PrepareAll(document::TGLApi& aGL);
  void ReleaseAll();
};

/// The lines of a text.
class TGLTextLines : public TGLTextOwnedList<TGLTextItemList> {
 public:
  using TGLTextOwnedList::TGLTextOwnedList;
  std::string ClassName() const override { return "TGLTextLines"; }
  void PrepareAll(document::TGLApi& aGL);
  void ReleaseAll();
};

template <class TElement>
int TGLTextOwnedList<TElement>::Append(std::unique_ptr<TElement> aElement) {
  if constexpr (std::is_same_v<TElement, TGLTextItem>) aElement->Release();
  FItems.push_back(std::move(aElement));
  return Count() - 1;
}

}  // namespace cad::entities
