/*
 * Holds the parts of the numeric properties that need no template: the unit and format fields with
 * their stream form, the conversion between kinds, and the messages of the limit rules. Each
 * AssignValue asks IntegerOf or RealOf for a plain number and hands it to the virtual setter,
 * where the concrete kind applies its own range and limit tests. Real targets take reals and
 * integers, integer targets take integers only.
 */
#include "cad/object/pr_numeric.h"

namespace cad::object {

void TPr_CustomNum::SetUnitDefID(std::int32_t aValue) {
  FUnitDefID = aValue;
  SetStatus_Changed(true);
}

void TPr_CustomNum::SetFormatDef(std::int32_t aValue) {
  FFormatDef = aValue;
  SetStatus_Changed(true);
}

void TPr_CustomNum::Assign(const TPropertyObject& aSource) {
  // A source outside the numeric classes leaves both fields as they are; the base part is copied
  // in either case.
  if (const auto* source = dynamic_cast<const TPr_CustomNum*>(&aSource)) {
    FUnitDefID = source->FUnitDefID;
    FFormatDef = source->FFormatDef;
  }
  TPropertyObject::Assign(aSource);
}

// Writes eight bytes, unit before format. ValueSaveSize and LoadValue have to change together with
// this.
void TPr_CustomNum::SaveValue(core::TMemoryStream& aStream, int) const {
  core::WriteLE<std::int32_t>(aStream, FUnitDefID);
  core::WriteLE<std::int32_t>(aStream, FFormatDef);
}

void TPr_CustomNum::LoadValue(core::TMemoryStream& aStream, int) {
  FUnitDefID = core::ReadLE<std::int32_t>(aStream);
  FFormatDef = core::ReadLE<std::int32_t>(aStream);
}

namespace {

/// The integer of an integer kind of either form.
bool IntegerOf(const TCustomPropertyObject* aSource, std::int32_t& aValue) {
  // The full and short forms share no numeric base class, so each needs its own cast. The cardinal
  // classes derive from neither and end in false.
  if (const auto* full = dynamic_cast<const TPr_CustomNumInteger*>(aSource)) {
    aValue = full->GetValueAsInteger();
    return true;
  }
  if (const auto* shortForm = dynamic_cast<const TPr_CustomNumInteger_Short*>(aSource)) {
    aValue = shortForm->GetValueAsInteger();
    return true;
  }
  return false;
}

/// The number of a real or integer kind of either form.
bool RealOf(const TCustomPropertyObject* aSource, double& aValue) {
  if (const auto* full = dynamic_cast<const TPr_CustomNumReal*>(aSource)) {
    aValue = full->GetValueAsDouble();
    return true;
  }
  if (const auto* shortForm = dynamic_cast<const TPr_CustomNumReal_Short*>(aSource)) {
    aValue = shortForm->GetValueAsDouble();
    return true;
  }
  std::int32_t n = 0;
  // Integers are the fallback; a double holds each 32-bit integer exactly.
  if (!IntegerOf(aSource, n)) return false;
  aValue = n;
  return true;
}

}  // namespace

bool TPr_CustomNumInteger::AssignValue(const TCustomPropertyObject* aSource) {
  std::int32_t n = 0;
  if (!IntegerOf(aSource, n)) return false;
  SetValueWithInteger(n);
  return true;
}

bool TPr_CustomNumInteger_Short::AssignValue(const TCustomPropertyObject* aSource) {
  std::int32_t n = 0;
  if (!IntegerOf(aSource, n)) return false;
  // The setter's result is dropped: true says that the source was an integer kind, not that its
  // number was stored.
  SetValueWithInteger(n);
  return true;
}

bool TPr_CustomNumReal::AssignValue(const TCustomPropertyObject* aSource) {
  double v = 0.0;
  if (!RealOf(aSource, v)) return false;
  SetValueWithDouble(v);
  return true;
}

bool TPr_CustomNumReal_Short::AssignValue(const TCustomPropertyObject* aSource) {
  double v = 0.0;
  if (!RealOf(aSource, v)) return false;
  SetValueWithDouble(v);
  return true;
}

namespace detail {

// Plain functions, so the templates in the header need only the declarations.
void ShowMinLimitRefused() {
  ShowUniValueMessage(
      "Der neue Minimalwert ist größer als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen Wert, bevor der "
      "Minimalwert auf den gewünschten Wert gesetzt werden kann.",
      TMsgDlgType::mtError);
}

void ShowMaxLimitRefused() {
  ShowUniValueMessage(
      "Der neue Maximalwert ist kleiner als der aktuelle Wert. Bitte ändern Sie zuerst den aktuellen Wert, bevor der "
      "Maximalwert auf den gewünschten Wert gesetzt werden kann.",
      TMsgDlgType::mtError);
}

void ShowMaxBelowMin() {
  ShowUniValueMessage("Der neue Maximalwert ist kleiner als der neue Minimalwert!", TMsgDlgType::mtError);
}

}  // namespace detail

}  // namespace cad::object
