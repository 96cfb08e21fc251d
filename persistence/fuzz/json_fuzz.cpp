// libFuzzer target: any bytes through both JSON back ends, as text and as a stream; and the
// one-pass reader against the JSON library's reader (a text it takes gives the same tree); and
// whatever a load left in the target written straight from the walk against the tree's text; and
// the text read straight into an object against the tree's walk of it.
// Built only with clang (-DSUITE_FUZZ=ON); not part of the test run.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/backend/json_printers.h"
#include "persistence/backend/json_reader.h"
#include "persistence/backend/json_writer.h"
#include "persistence/backend/persist_json.h"
#include "persistence/generic_lists.h"

namespace fuzzunit {

class TFuzzItem : public persistence::TObject {
 public:
  int FX = 0;
  std::string FName;
};
PERSIST_CLASS(TFuzzItem, "FuzzUnit", persistence::TObject) {
  d.Field("FX", &TFuzzItem::FX);
  d.Field("FName", &TFuzzItem::FName);
}

SUITE_ENUM(TFuzzKind, fkA, fkB)

class TFuzzTarget : public persistence::TObject {
 public:
  double FValue = 0;
  TFuzzKind FKind = TFuzzKind::fkA;
  core::EnumSet<TFuzzKind> FKinds;
  core::TGUID FId;
  persistence::TDateTime FWhen;
  std::vector<std::vector<double>> FMatrix;
  persistence::TList<int> FInts;
  persistence::TObjectList<TFuzzItem> FItems;
  std::unique_ptr<TFuzzItem> FChild;
};
PERSIST_CLASS(TFuzzTarget, "FuzzUnit", persistence::TObject) {
  d.Field("FValue", &TFuzzTarget::FValue);
  d.Field("FKind", &TFuzzTarget::FKind);
  d.Field("FKinds", &TFuzzTarget::FKinds);
  d.Field("FId", &TFuzzTarget::FId);
  d.Field("FWhen", &TFuzzTarget::FWhen);
  d.Field("FMatrix", &TFuzzTarget::FMatrix);
  d.Field("FInts", &TFuzzTarget::FInts);
  d.Field("FItems", &TFuzzTarget::FItems);
  d.Field("FChild", &TFuzzTarget::FChild);
}

// The one-pass writer, where it writes, gives the tree's text.
void CheckWriters(fuzzunit::TFuzzTarget& aTarget) {
  using namespace persistence;
  TPersist tree;
  TPersistValue_Object* root = tree.CreateRootObject();
  TPersist::Object_SaveToPersistObject(InstanceOf(aTarget), root, DefaultInstanceOptions);
  TPersist persist;
  std::string direct;
  if (detail::SaveJsonDirect(persist, InstanceOf(aTarget), DefaultInstanceOptions, direct) &&
      direct != _TPersist_Json_Abstract::PersistObject_SaveToJsonString(root))
    __builtin_trap();
}

// The text read straight into an object, where that reader takes it, gives the object the
// tree's walk makes of it: both fail, or both give the same text. aStrict: object-list items
// that give no item are refused, every member is required, a key given twice, null for a number
// and a number that is not finite are refused, as the calculation texts are read
// (a text the one-pass reader then refuses it leaves to the tree's walk).
void CheckObjectReader(std::string_view aText, persistence::TJsonFlavor aFlavor,
                       const persistence::TPersistInstanceOptions& aOptions, bool aStrict) {
  using namespace persistence;
  TFuzzTarget direct, tree;
  bool taken = false, directFailed = false, treeFailed = false;
  try {
    TPersist persist;
    persist.Options().fDiag_ListItemNotRead = aStrict;
    persist.Options().fValidation_AllFieldsOrPropsRequired = aStrict;
    persist.Options().fValidation_KeysOnce = aStrict;
    persist.Options().fValidation_FiniteNumbers = aStrict;
    persist.Options().fDiag_NumberConvertError = aStrict;
    taken = detail::LoadJsonObjectDirect(aText, persist, aFlavor, InstanceOf(direct), aOptions);
  } catch (const Exception&) {
    taken = directFailed = true;
  } catch (const EConvertError&) {
    taken = directFailed = true;
  }
  if (!taken) return;
  try {
    TPersist persist;
    persist.Options().fDiag_ListItemNotRead = aStrict;
    persist.Options().fValidation_AllFieldsOrPropsRequired = aStrict;
    persist.Options().fValidation_KeysOnce = aStrict;
    persist.Options().fValidation_FiniteNumbers = aStrict;
    persist.Options().fDiag_NumberConvertError = aStrict;
    std::unique_ptr<TPersistValue_Object> root;
    std::string error;
    if (ParseJsonToTree(aText, &persist, aFlavor, root, error) != TJsonParseResult::jprObject) __builtin_trap();
    TPersistValue_Object* node = persist.AdoptRoot(std::move(root));
    persist.LoadUndoable([&] { return TPersist::Object_LoadFromPersistObject(node, InstanceOf(tree), aOptions); });
  } catch (const Exception&) {
    treeFailed = true;
  } catch (const EConvertError&) {
    treeFailed = true;
  }
  if (directFailed != treeFailed) __builtin_trap();
  if (!directFailed && TPersist_Json().Object_SaveToJsonString(direct) != TPersist_Json().Object_SaveToJsonString(tree))
    __builtin_trap();
}

}  // namespace fuzzunit

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace persistence;
  TPersistInstanceOptions create = DefaultInstanceOptions;
  create.PersistInstanceCreate = TPersistInstanceCreate::picCreateIfNil;
  const std::string_view text(reinterpret_cast<const char*>(aData), aSize);
  for (TJsonFlavor flavor : {TJsonFlavor::jfPlatform, TJsonFlavor::jfLibrary}) {
    TPersist persist;
    std::unique_ptr<TPersistValue_Object> direct, library;
    std::string error;
    const bool taken = detail::ParseJsonObjectDirect(text, &persist, flavor, direct);
    const TJsonParseResult answer = detail::ParseJsonToTreeByLibrary(text, &persist, flavor, library, error);
    if (taken && (answer != TJsonParseResult::jprObject || !detail::SameValueTree(direct.get(), library.get())))
      __builtin_trap();
  }
  for (TJsonFlavor flavor : {TJsonFlavor::jfPlatform, TJsonFlavor::jfLibrary})
    for (const TPersistInstanceOptions& options : {DefaultInstanceOptions, create})
      for (bool strict : {false, true}) fuzzunit::CheckObjectReader(text, flavor, options, strict);
  const TPersist_Json platform;
  const TPersist_Json_Jdo library;
  const _TPersist_Json_Abstract* backends[] = {&platform, &library};
  for (const _TPersist_Json_Abstract* backend : backends) {
    try {
      fuzzunit::TFuzzTarget target;
      backend->Object_LoadFromJsonString(text, target, create);
      fuzzunit::CheckWriters(target);
    } catch (const Exception&) {
    } catch (const EConvertError&) {
    }
    try {
      fuzzunit::TFuzzTarget target;
      TMemoryStream stream(aData, aSize);
      backend->Object_LoadFromStream(stream, target, create);
    } catch (const Exception&) {
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
