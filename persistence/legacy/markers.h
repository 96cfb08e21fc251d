#pragma once
// Markers of the older JSON persistence layer, placed on classes and members in their type
// descriptions (persistence/rtti/declare.h) like the attributes of the newer framework:
//
//   d.Field("FAvailableLanguages", &TConfigParameters::FAvailableLanguages,
//           persistence::legacy::PersistList(true));
//
// They are found by qualified class name, so the newer framework's markers of the same names
// never match here (nor these there), and PersistObjectList is not found where PersistList is
// sought.

#include <string>
#include <string_view>

#include "persistence/legacy/persist_types.h"
#include "persistence/rtti/rtti.h"

namespace persistence::legacy {

class TJsonPersist;
class TRecordInterceptor;
class TInstanceInterceptor;

/// Interceptor "class references": make a new interceptor bound to an engine.
using TRecordInterceptorClass = TRecordInterceptor* (*)(TJsonPersist*);
using TInstanceInterceptorClass = TInstanceInterceptor* (*)(TJsonPersist*);

#define LEGACY_MARKER_NAME(QualifiedName)                                                     \
  static constexpr std::string_view kQualifiedClassName = QualifiedName;                    \
  std::string_view QualifiedClassName() const override { return kQualifiedClassName; }

/// The member is persisted even where nested instances are excluded; a non-empty name is its
/// key instead of the member name.
class Persist : public TCustomAttribute {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.Persist")
  Persist() = default;
  explicit Persist(std::string aName) : fName(std::move(aName)) {}
  std::string fName;
};

/// The member is neither written nor read.
class DoNotPersist : public TCustomAttribute {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.DoNotPersist")
};

/// The instance options below the member (they replace the options in force).
class PersistInstance : public TCustomAttribute {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.PersistInstance")
  explicit PersistInstance(TPersistInstanceOptions aInstanceOptions) : fInstanceOptions(aInstanceOptions) {}
  PersistInstance(TPersistInstanceData a, TPersistInstanceNested b, TPersistInstanceCreate c, TPersistInstanceTypeName d)
      : fInstanceOptions(a, b, c, d) {}
  TPersistInstanceOptions fInstanceOptions;
};

/// The object (member or class) is a list of plain values.
class PersistList : public TCustomAttribute {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.PersistList")
  explicit PersistList(bool aClearBeforeLoad) : fClearBeforeLoad(aClearBeforeLoad) {}
  bool fClearBeforeLoad;
};

/// The object is a list of objects.
class PersistObjectList : public PersistList {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.PersistObjectList")
  using PersistList::PersistList;
};

/// The interceptor class that writes and reads this member or type.
class PersistInterceptor : public TCustomAttribute {
 public:
  LEGACY_MARKER_NAME("vOduruzodozu.Json.PersistInterceptor")
  explicit PersistInterceptor(TRecordInterceptorClass a) : fRecordInterceptorClass(a) {}
  explicit PersistInterceptor(TInstanceInterceptorClass a) : fInstanceInterceptorClass(a) {}
  TRecordInterceptorClass fRecordInterceptorClass = nullptr;
  TInstanceInterceptorClass fInstanceInterceptorClass = nullptr;
};

#undef LEGACY_MARKER_NAME

}  // namespace persistence::legacy
