#include "calc/calc_json.h"

#include "persistence/backend/json_reader.h"
#include "persistence/backend/persist_json.h"
#include "persistence/persist.h"

#include <memory>

namespace calc {

namespace {

/// A back end whose engines read into a target of the given kind, strictly or leniently.
template <class B>
class TCalcBackEnd : public B {
 public:
  TCalcBackEnd(bool aStrict, TCalcJsonTarget aTargetKind) : fStrict(aStrict), fTargetKind(aTargetKind) {}
  std::unique_ptr<persistence::TPersist> MakePersist() const override {
    std::unique_ptr<persistence::TPersist> persist = B::MakePersist();
    if (fStrict) CalcJson_StrictOptions(persist->Options());
    else CalcJson_ValueOptions(persist->Options());
    persist->SetRollbackOnFailure(fTargetKind == TCalcJsonTarget::cjtExisting);
    return persist;
  }

 private:
  bool fStrict;
  TCalcJsonTarget fTargetKind;
};

/// Why text gave no object, for a back end that only answered false.
std::string WhyNoObject(std::string_view aText) {
  if (aText.empty()) return "empty JSON text";
  persistence::TJsonDocument document;
  std::string error;
  switch (persistence::ParseJsonToDocument(aText, document, error)) {
    case persistence::TJsonParseResult::jprInvalid: return error;
    case persistence::TJsonParseResult::jprNotAnObject: return "the JSON text is no object";
    case persistence::TJsonParseResult::jprObject: break;
  }
  return "the JSON text is no object";
}

}  // namespace

void CalcJson_ValueOptions(persistence::TPersist::TOptions& aOptions) {
  // No text the host writes gives a key twice, a null for a number or a number that is not
  // finite, but where one field may be infinite (a length without limit, a line through no
  // point), which its row says: anything else would be read as another value than the writer's.
  aOptions.fValidation_KeysOnce = true;
  aOptions.fValidation_FiniteNumbers = true;
  aOptions.fDiag_NumberConvertError = true;
}

void CalcJson_StrictOptions(persistence::TPersist::TOptions& aOptions) {
  CalcJson_ValueOptions(aOptions);
  aOptions.fDiag_TypeNotFound = true;
  aOptions.fDiag_ListItemNotRead = true;
  aOptions.fDiag_EnumConvertError = true;
  // Every member its key: the host writes each one (an object it lacks as null), so a key left
  // out, or a value of another form, is damage that would otherwise keep the member's default.
  aOptions.fValidation_AllFieldsOrPropsRequired = true;
}

std::string CalcJson_Save(persistence::TInstance aSource, TCalcJsonBackEnd aBackEnd) {
  // Both back ends write the same text with the framework's printer.
  if (aBackEnd == TCalcJsonBackEnd::cjbPlatform) return persistence::TPersist_Json().Object_SaveToJsonString(aSource);
  return persistence::TPersist_Json_Jdo().Object_SaveToJsonString(aSource);
}

void CalcJson_Load(std::string_view aText, persistence::TInstance aTarget, TCalcJsonBackEnd aBackEnd,
                   TCalcJsonTarget aTargetKind) {
  bool loaded;
  if (aBackEnd == TCalcJsonBackEnd::cjbPlatform)
    loaded = TCalcBackEnd<persistence::TPersist_Json>(true, aTargetKind).Object_LoadFromJsonString(aText, aTarget);
  else
    loaded = TCalcBackEnd<persistence::TPersist_Json_Jdo>(true, aTargetKind).Object_LoadFromJsonString(aText, aTarget);
  if (!loaded) throw persistence::EJsonParserException(WhyNoObject(aText));
}

bool CalcJson_LoadResult(std::string_view aText, persistence::TInstance aTarget, TCalcJsonTarget aTargetKind) {
  try {
    return TCalcBackEnd<persistence::TPersist_Json_Jdo>(false, aTargetKind).Object_LoadFromJsonString(aText, aTarget);
  } catch (const persistence::EJsonParserException&) {
    return false;  // no JSON at all: nothing to take
  }
}

std::string CalcJson_ObjectRefusal(std::string_view aText) { return persistence::JsonObjectRefusal(aText); }

}  // namespace calc
