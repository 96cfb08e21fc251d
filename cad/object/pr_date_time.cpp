#include "cad/object/pr_date_time.h"

#include <cmath>

namespace cad::object {

namespace {

double NowWithoutMilliseconds() {
  double v = UniNow();
  DateTimeWithoutMilliseconds(v);
  return v;
}

double TimeOfDayWithoutMilliseconds() {
  double v = UniNow();
  TimeWithoutMilliseconds(v);
  return v;
}

double TimeOfDay() {
  const double v = UniNow();
  return v - std::trunc(v);
}

}  // namespace

namespace detail {

bool CalendarSourceValue(TPropertyKind aTarget, const TCustomPropertyObject* aSource, double& aValue) {
  TPropertyKind kind;
  if (dynamic_cast<const TPr_Date*>(aSource) || dynamic_cast<const TPr_Date_Short*>(aSource)) kind = TPropertyKind::pkDate;
  else if (dynamic_cast<const TPr_Time*>(aSource) || dynamic_cast<const TPr_Time_Short*>(aSource))
    kind = TPropertyKind::pkTime;
  else if (dynamic_cast<const TPr_DateTime*>(aSource) || dynamic_cast<const TPr_DateTime_Short*>(aSource))
    kind = TPropertyKind::pkDateTime;
  else return false;
  double v = 0.0;
  aSource->GetNumber(TCustomPropertyObject::TNumberPart::Value, v);
  if (aTarget == TPropertyKind::pkDateTime) {
    aValue = v;
    return true;
  }
  if (kind == aTarget) {
    aValue = v;
    return true;
  }
  if (kind != TPropertyKind::pkDateTime) return false;
  aValue = aTarget == TPropertyKind::pkDate ? std::trunc(v) : v - std::trunc(v);
  return true;
}

std::string CalendarText(TPropertyKind aKind, double aValue) {
  switch (aKind) {
    case TPropertyKind::pkDate: return UniDateToStr(aValue);
    case TPropertyKind::pkTime: return UniTimeToStr(aValue);
    default: return UniDateTimeToStr(aValue);
  }
}

}  // namespace detail

TPr_Date::TPr_Date(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TCalendarValue(aID, aName, aParentObject) {
  FValue = UniToday();
}

TPr_Time::TPr_Time(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TCalendarValue(aID, aName, aParentObject) {
  FValue = TimeOfDayWithoutMilliseconds();
}

TPr_DateTime::TPr_DateTime(std::int32_t aID, const std::string& aName, TUniversalObject* aParentObject)
    : TCalendarValue(aID, aName, aParentObject) {
  SetStartValuesDateTime();
  FDateTimeTyp = 0;
}

void TPr_DateTime::SetDateTimeTyp(std::uint8_t aValue) {
  if (FDateTimeTyp == 0 && aValue == 4) SetStartValuesDateDiff();
  FDateTimeTyp = aValue;
}

void TPr_DateTime::SetStartValuesDateTime() {
  FMinValue = detail::TDateTimeKindTraits::kMin;
  FMaxValue = detail::TDateTimeKindTraits::kMax;
  FValue = NowWithoutMilliseconds();
}

void TPr_DateTime::SetStartValuesDateDiff() {
  FMinValue = 0.0;
  FMaxValue = 50000.0;
  FValue = 0.0;
  SetUnitDefID(4);
}

void TPr_DateTime::Assign(const TPropertyObject& aSource) {
  const auto& source = CastProperty<TPr_DateTime>(aSource);
  SetAllValues(source.FValue, source.FMinValue, source.FMaxValue);
  FDateTimeTyp = source.FDateTimeTyp;
  TPr_CustomNum::Assign(aSource);
}

void TPr_DateTime::SaveValue(core::TMemoryStream& aStream, int aVersion) const {
  TCalendarValue::SaveValue(aStream, aVersion);
  core::WriteLE<std::uint8_t>(aStream, FDateTimeTyp);
}

void TPr_DateTime::LoadValue(core::TMemoryStream& aStream, int aVersion) {
  TCalendarValue::LoadValue(aStream, aVersion);
  if (aVersion >= 11) {
    FDateTimeTyp = core::ReadLE<std::uint8_t>(aStream);
  } else {
    const auto typ = core::ReadLE<std::int32_t>(aStream);
    FDateTimeTyp = typ >= 0 && typ <= 255 ? static_cast<std::uint8_t>(typ) : 0;
  }
}

template <class Traits, class Full>
TPr_CalendarKind_Short<Traits, Full>::TPr_CalendarKind_Short(TPropertyObject* aSourceProperty,
                                                             TUniversalObject* aParentObject, TPropertyKind aKind)
    : Short(aSourceProperty, aParentObject, aKind) {
  if constexpr (Traits::kKind == TPropertyKind::pkDate) this->FValue = UniToday();
  else if constexpr (Traits::kKind == TPropertyKind::pkTime) this->FValue = TimeOfDayWithoutMilliseconds();
  else this->FValue = NowWithoutMilliseconds();
}

template <class Traits, class Full>
void TPr_CalendarKind_Short<Traits, Full>::SetStandardValue() {
  const Full* def = this->template Definition<Full>();
  if (!def) return;
  if (!def->GetPropStatusBit(3)) {
    this->FValue = def->Value();
    return;
  }
  double v;
  if constexpr (Traits::kKind == TPropertyKind::pkDate) {
    v = UniToday();
  } else if constexpr (Traits::kKind == TPropertyKind::pkTime) {
    v = TimeOfDay();
  } else {
    v = def->DateTimeTyp() == 1 ? UniToday() : (def->DateTimeTyp() == 2 ? TimeOfDay() : NowWithoutMilliseconds());
  }
  if (v > def->MaxValue()) v = def->MaxValue();
  else if (v < def->MinValue()) v = def->MinValue();
  if constexpr (Traits::kKind == TPropertyKind::pkTime) TimeWithoutMilliseconds(v);
  this->FValue = v;
}

template class TPr_CalendarKind_Short<detail::TDateKindTraits, TPr_Date>;
template class TPr_CalendarKind_Short<detail::TTimeKindTraits, TPr_Time>;
template class TPr_CalendarKind_Short<detail::TDateTimeKindTraits, TPr_DateTime>;

}  // namespace cad::object
