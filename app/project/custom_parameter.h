#pragma once
// Base of every parameter object of a design case, and the member macros of the model.
//
// Members are declared in the order in which the project's text form lists them, one macro
// per member; keep that order.

#include "model/enums/duebel_types.h"
#include "model/records/db_object.h"  // MODEL_PROPERTY: field F<Name>, reader Name(), writer Set<Name>()
#include "persistence/date_time.h"
#include "persistence/rtti/declare.h"
#include "persistence/unit_values.h"

#include <string>
#include <string_view>
#include <type_traits>

/// A value-with-unit member F<Name> owned by the object: edited in place through Name(),
/// never replaced. Optional arguments initialise it (a change handler, for instance).
/// Leaves the access at protected.
#define APP_VALUE_PROPERTY(Type, Name, ...)                         \
 public:                                                            \
  std::type_identity_t<Type>& Name() { return F##Name; }             \
  const std::type_identity_t<Type>& Name() const { return F##Name; } \
                                                                    \
 protected:                                                         \
  Type F##Name { __VA_ARGS__ }

namespace app {

/// A calendar date: days since 30 December 1899, written as "yyyy-mm-dd".
using TDate = persistence::TDate;

class TCustomParameter {
 public:
  TCustomParameter() = default;
  virtual ~TCustomParameter() = default;
  TCustomParameter(const TCustomParameter&) = delete;
  TCustomParameter& operator=(const TCustomParameter&) = delete;

  /// The object as compact JSON text of the older persistence layer: its fields under their
  /// declared names, nested objects included, "@Type" only on the items of object lists.
  virtual std::string ToJson() const;
  /// Fills the object from such text (nested objects missing are created). False, with the
  /// object unchanged, for text that is no UTF-8 JSON object, that holds none of the object's
  /// keys or that holds a value that does not convert or cannot be read (a file would read it
  /// as its default and say so); keys that are missing leave their members as they are.
  virtual bool FromJson(std::string_view aJson);
  std::string JSON() const { return ToJson(); }
  bool SetJSON(std::string_view aJson) { return FromJson(aJson); }

  /// The unit system of the data module's current design case, whatever object it is called
  /// on. Without a data module (or a current case) the display units tell it: inches are
  /// imperial, anything else metric.
  virtual model::TUnitSystem GetUnitSystem() const;
  model::TUnitSystem UnitSystem() const { return GetUnitSystem(); }

  /// Sets the defaults of the object.
  virtual void Init() = 0;
  /// Copies from another parameter object; only the project information copies anything.
  virtual void Assign(const TCustomParameter& aSource) {}
};
// The unit of the design-case classes in type names.
#define APP_PROJECT_UNIT "AnchorProject"
PERSIST_CLASS(TCustomParameter, APP_PROJECT_UNIT, persistence::TObject) {}

/// The default of a unit-system dependent value: aImperial in aImperialUnit or aMetric in
/// aMetricUnit; any other unit-system value leaves it as it is.
template <class C>
void SetUnitSystemDefault(model::TUnitSystem aUnitSystem, C& aValue, double aImperial, typename C::TUnit aImperialUnit,
                          double aMetric, typename C::TUnit aMetricUnit) {
  if (aUnitSystem == model::TUnitSystem::usImperial) aValue.SetValueAndUnit(aImperial, aImperialUnit);
  else if (aUnitSystem == model::TUnitSystem::usMetric) aValue.SetValueAndUnit(aMetric, aMetricUnit);
}

/// Whether the unit system is one of the two the defaults are given for.
inline bool IsKnownUnitSystem(model::TUnitSystem aUnitSystem) {
  return aUnitSystem == model::TUnitSystem::usImperial || aUnitSystem == model::TUnitSystem::usMetric;
}

}  // namespace app
