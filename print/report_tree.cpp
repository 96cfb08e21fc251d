/*
 * Turns three serialized object lists (options, static values and pipelines) into the plain
 * structures the report is built from. Each public reader decodes its bytes through one shared
 * loader, walks the object tree by object name and property ID, and returns its result by value,
 * while the decoded tree is destroyed on return. Pipelines are walked recursively because
 * containers hold modules again. The lookups on the results signal absence with a null pointer or
 * an empty string, whereas bytes that do not load raise an exception.
 */
#include "print/report_tree.h"

#include <memory>
#include <stdexcept>

#include "cad/object/list_stream.h"
#include "cad/object/pr_misc.h"
#include "cad/object/universal_object.h"

namespace print {

using cad::object::TPropertyKind;
using cad::object::TUniversalList;
using cad::object::TUniversalObject;

namespace {

// The two IDs of -1 do not clash: kFieldKindID is compared with property IDs, kStaticKeysID with
// the ID of a child object.
constexpr std::int32_t kFieldKindID = -1, kStaticKeysID = -1, kStaticValuesID = -2, kComponentValueID = 1;
// Containers nest one level in the reports; a far deeper tree is damaged input.
constexpr int kMaxContainerDepth = 32;

// A null pointer or a zero size becomes an empty stream, which the codec still has to accept. Any
// nonzero code throws, so callers never see a partly loaded list.
std::unique_ptr<TUniversalList> Load(const std::uint8_t* aData, std::size_t aSize) {
  auto list = std::make_unique<TUniversalList>();
  core::TMemoryStream stream(aData && aSize ? std::vector<std::uint8_t>(aData, aData + aSize)
                                            : std::vector<std::uint8_t>());
  std::string message;
  const int code = cad::object::TListStreamCodec::Load(stream, *list, false, message);
  if (code != 0)
    throw std::runtime_error("Print: the list stream does not load (" + std::to_string(code) + "): " + message);
  return list;
}

/// The value of one short property: text, picture or nothing.
std::optional<TValue> ReadValue(const TUniversalObject& aObject, const cad::object::TPropertyObject_Short& aProp) {
  TValue value;
  if (aProp.PropertyKind() == TPropertyKind::pkText) {
    aObject.GetPropertyShort_Text(aProp.ID(), value.Text);
    return value;
  }
  if (const auto* image = dynamic_cast<const cad::object::TPr_Image_Short*>(&aProp)) {
    value.IsPicture = true;
    // An image property without an image still yields a value marked as a picture, so the kind of
    // a field stays known.
    if (image->Value_Image()) value.Picture = *image->Value_Image();
    return value;
  }
  return std::nullopt;
}

void ReadSubReport(const TUniversalObject& aModule, const TUniversalObject& aSub, std::vector<TSubReport>& aOut) {
  TSubReport sub;
  sub.Module = aModule.Name();
  sub.Name = aSub.Name();
  const TUniversalObject* keys = nullptr;
  const TUniversalObject* values = nullptr;
  if (const TUniversalList* children = aSub.ChildList()) {
    for (int i = 0; i < children->Count(); ++i) {
      const TUniversalObject* child = children->Get(i);
      // Name and ID must both match; a child that has only the name is read as an ordinary field.
      if (child->Name() == "StaticKeys" && child->ID() == kStaticKeysID) {
        keys = child;
        continue;
      }
      if (child->Name() == "StaticValues" && child->ID() == kStaticValuesID) {
        values = child;
        continue;
      }
      TField field;
      field.Name = child->Name();
      const auto* props = child->ShortProps();
      for (int p = 0; props && p < props->Count(); ++p) {
        const auto* prop = props->Get(p);
        std::optional<TValue> value = ReadValue(*child, *prop);
        if (!value) continue;
        // Property -1 sets only the kind of the field, IDs from 0 up are row numbers, and other
        // negative IDs are dropped. With an image at -1 and texts at 0 and 2, the field is a
        // picture field with rows 0 and 2.
        if (prop->ID() == kFieldKindID) field.IsPicture = value->IsPicture;
        else if (prop->ID() >= 0) field.Rows[prop->ID()] = std::move(*value);
      }
      sub.Fields.push_back(std::move(field));
    }
  }
  // Keys and values are joined by property ID. Keys 1="A" and 2="B" with only value 1="x" give A
  // with "x" and B with an empty value; a value without a key is ignored.
  if (keys && values && keys->ShortProps()) {
    const auto* props = keys->ShortProps();
    for (int p = 0; p < props->Count(); ++p) {
      std::string key;
      if (!keys->GetPropertyShort_Text(props->Get(p)->ID(), key)) continue;
      const auto* valueProp = values->SearchShortPropertyByID(props->Get(p)->ID());
      std::optional<TValue> value = valueProp ? ReadValue(*values, *valueProp) : std::nullopt;
      sub.Statics.emplace_back(key, value ? std::move(*value) : TValue{});
    }
  }
  aOut.push_back(std::move(sub));
}

// Appends in document order, so a container's sub-reports land where the container stands among
// its siblings.
void ReadEntries(const TUniversalList& aList, int aDepth, std::vector<TSubReport>& aOut) {
  // The top list has depth 0, so 32 nested levels pass and the 33rd throws, which bounds the
  // recursion.
  if (aDepth > kMaxContainerDepth) throw std::runtime_error("Print: the pipelines nest too deeply");
  for (int i = 0; i < aList.Count(); ++i) {
    const TUniversalObject* entry = aList.Get(i);
    const TUniversalList* children = entry->ChildList();
    if (!children) continue;
    for (int c = 0; c < children->Count(); ++c) {
      const TUniversalObject* child = children->Get(c);
      // A container holds "SubReport_Container", whose child list holds modules again.
      if (child->Name() == "SubReport_Container") {
        if (child->ChildList()) ReadEntries(*child->ChildList(), aDepth + 1, aOut);
      } else {
        ReadSubReport(*entry, *child, aOut);
      }
    }
  }
}

}  // namespace

// The set merges rows shared by several fields and sorts them: rows {0, 2} and {1, 2} give 0, 1,
// 2.
std::vector<std::int32_t> TSubReport::RowIndices() const {
  std::set<std::int32_t> rows;
  for (const TField& field : Fields)
    for (const auto& row : field.Rows) rows.insert(row.first);
  return std::vector<std::int32_t>(rows.begin(), rows.end());
}

// The first match wins. The pointer refers into Fields, so it must not be kept across a change to
// that vector.
const TField* TSubReport::FindField(const std::string& aName) const {
  for (const TField& field : Fields)
    if (field.Name == aName) return &field;
  return nullptr;
}

// A key stored without a value returns a pointer to an empty value; null means that the key itself
// is missing.
const TValue* TSubReport::Static(const std::string& aName) const {
  for (const auto& [key, value] : Statics)
    if (key == aName) return &value;
  return nullptr;
}

std::string TSubReport::Text(const std::string& aField, int aRow) const {
  const TField* field = FindField(aField);
  if (!field) return {};
  auto it = field->Rows.find(aRow);
  // The end test comes first because the iterator may be dereferenced only after it. A missing row
  // and a picture both give an empty string.
  return it == field->Rows.end() || it->second.IsPicture ? std::string() : it->second.Text;
}

TReportOptions ReadOptions(const std::uint8_t* aData, std::size_t aSize) {
  const auto list = Load(aData, aSize);
  TReportOptions options;
  for (int i = 0; i < list->Count(); ++i) {
    const TUniversalObject* object = list->Get(i);
    if (object->Name() != "OptionsData") continue;
    bool flag = false;
    std::int32_t number = 0;
    double date = 0;
    // An option is overwritten only when its getter succeeds, so absent ones keep their defaults;
    // with several matching objects, the later one wins per option.
    if (object->GetPropertyShort_Boolean(kOptionShowPageNumbers, flag)) options.ShowPageNumbers = flag;
    if (object->GetPropertyShort_Boolean(kOptionPrintProjectInfo, flag)) options.PrintProjectInfo = flag;
    if (object->GetPropertyShort_Double(kOptionDate, date)) options.Date = date;
    if (object->GetPropertyShort_LongInt(kOptionHeadlineBGColor, number)) options.HeadlineBGColor = number;
    if (object->GetPropertyShort_LongInt(kOptionStartPageNumber, number)) options.StartPageNumber = number;
    if (object->GetPropertyShort_Boolean(kOptionPrintOnLastPage, flag)) options.PrintOnLastPage = flag;
    if (object->GetPropertyShort_Boolean(kOptionDisplayTitelblatt, flag)) options.DisplayTitelblatt = flag;
    if (object->GetPropertyShort_LongInt(kOptionImageQuality, number)) options.ImageQuality = number;
  }
  return options;
}

TStaticValues ReadStaticValues(const std::uint8_t* aData, std::size_t aSize) {
  const auto list = Load(aData, aSize);
  TStaticValues values;
  for (int i = 0; i < list->Count(); ++i) {
    const TUniversalObject* module = list->Get(i);
    // Indexing creates the entry even for a module without children, and modules of the same name
    // add to one list.
    auto& components = values[module->Name()];
    const TUniversalList* children = module->ChildList();
    for (int c = 0; children && c < children->Count(); ++c) {
      const TUniversalObject* component = children->Get(c);
      const auto* prop = component->SearchShortPropertyByID(kComponentValueID);
      std::optional<TValue> value = prop ? ReadValue(*component, *prop) : std::nullopt;
      components.emplace_back(component->Name(), value ? std::move(*value) : TValue{});
    }
  }
  return values;
}

std::vector<TSubReport> ReadPipelines(const std::uint8_t* aData, std::size_t aSize) {
  const auto list = Load(aData, aSize);
  std::vector<TSubReport> subReports;
  ReadEntries(*list, 0, subReports);
  return subReports;
}

// Null covers both an unknown module and an unknown component. The result points into aValues,
// which must outlive it.
const TValue* FindComponent(const TStaticValues& aValues, const std::string& aModule, const std::string& aName) {
  auto it = aValues.find(aModule);
  if (it == aValues.end()) return nullptr;
  for (const auto& [name, value] : it->second)
    if (name == aName) return &value;
  return nullptr;
}

}  // namespace print
