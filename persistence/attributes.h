#pragma once
// Attributes placed on persisted members and types. They are found by their qualified class
// name (see FindAttribute), so PersistObjectList is not found where PersistList is sought.

#include <string>
#include <string_view>
#include <vector>

#include "persistence/persist_types.h"
#include "persistence/rtti/rtti.h"

namespace persistence {

class TPersist;
class TRecordInterceptor;
class TInstanceInterceptor;
class TInterfaceInterceptor;

/// Interceptor "class references": make a new interceptor bound to an engine.
using TRecordInterceptorClass = TRecordInterceptor* (*)(TPersist*);
using TInstanceInterceptorClass = TInstanceInterceptor* (*)(TPersist*);
using TInterfaceInterceptorClass = TInterfaceInterceptor* (*)(TPersist*);

#define PERSIST_ATTRIBUTE_NAME(QualifiedName)                                                 \
  static constexpr std::string_view kQualifiedClassName = QualifiedName;                    \
  std::string_view QualifiedClassName() const override { return kQualifiedClassName; }

/// The member is persisted also where members are not included by default; a non-empty name
/// is its key.
class Persist : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.Persist")
  Persist() = default;
  explicit Persist(std::string aName) : fName(std::move(aName)) {}
  std::string fName;
};

/// Overrides the inherited instance options for the member's subtree.
class PersistInstance : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.PersistInstance")
  explicit PersistInstance(TPersistInstanceOptions aInstanceOptions) : fInstanceOptions(aInstanceOptions) {}
  PersistInstance(TPersistInstanceData a, TPersistInstanceNested b, TPersistInstanceCreate c,
                  TPersistInstanceTypeName d)
      : fInstanceOptions(a, b, c, d) {}
  explicit PersistInstance(TPersistInstanceData a) : fInstanceOptions(a) {}
  explicit PersistInstance(TPersistInstanceNested a) : fInstanceOptions(a) {}
  explicit PersistInstance(TPersistInstanceCreate a) : fInstanceOptions(a) {}
  explicit PersistInstance(TPersistInstanceTypeName a) : fInstanceOptions(a) {}
  TPersistInstanceOptions fInstanceOptions;
};

/// Marks a generic value list for the automatic list handling.
class PersistList : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.PersistList")
  PersistList(bool aClearBeforeLoad, bool aCompact) : fClearBeforeLoad(aClearBeforeLoad), fCompact(aCompact) {}
  bool fClearBeforeLoad;
  bool fCompact;
};

/// Marks a generic list of objects.
class PersistObjectList : public PersistList {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.PersistObjectList")
  using PersistList::PersistList;
};

/// The member is neither written nor read.
class DoNotPersist : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.DoNotPersist")
};

/// The member is exempt from the required-member check.
class DoNotValidate : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.DoNotValidate")
};

/// The float member (or each float of the record member) may hold an infinity, which a read
/// with fValidation_FiniteNumbers refuses elsewhere.
class PersistInfinite : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.PersistInfinite")
};

/// These keys of the type's objects are exempt from the unused-data check. The text is split
/// at every comma; the pieces are not trimmed.
class DoNotValidateKeys : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.DoNotValidateKeys")
  explicit DoNotValidateKeys(std::string_view aKeys);
  std::vector<std::string> fKeys;
};

/// Names the interceptor of a member or type.
class PersistInterceptorAttribute : public TCustomAttribute {
 public:
  PERSIST_ATTRIBUTE_NAME("dIvuz.Attributes.PersistInterceptorAttribute")
  explicit PersistInterceptorAttribute(TRecordInterceptorClass a) : fRecordInterceptorClass(a) {}
  explicit PersistInterceptorAttribute(TInstanceInterceptorClass a) : fInstanceInterceptorClass(a) {}
  explicit PersistInterceptorAttribute(TInterfaceInterceptorClass a) : fInterfaceInterceptorClass(a) {}
  TRecordInterceptorClass fRecordInterceptorClass = nullptr;
  TInstanceInterceptorClass fInstanceInterceptorClass = nullptr;
  TInterfaceInterceptorClass fInterfaceInterceptorClass = nullptr;
};

}  // namespace persistence
