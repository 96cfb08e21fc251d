#pragma once
// Interceptors: a record type, class or interface type that takes over its own persisted form
// instead of the member walk. Each interceptor is made for one call by the engine that asks.

#include <memory>
#include <string>

#include "persistence/attributes.h"
#include "persistence/graphic.h"
#include "persistence/guid_record.h"
#include "persistence/persist.h"
#include "persistence/persist_value.h"

namespace persistence {

class TCustomInterceptor {
 public:
  explicit TCustomInterceptor(TPersist* aParentPersist) : fPersist(aParentPersist) {}
  virtual ~TCustomInterceptor() = default;

 protected:
  TPersist* fPersist;
};

class TRecordInterceptor : public TCustomInterceptor {
 public:
  using TBase = TRecordInterceptor;
  using TCustomInterceptor::TCustomInterceptor;
  /// The node for the record at aRecord (of aType; nullptr for an empty value), or nothing.
  virtual std::unique_ptr<TPersistValue> FromRecord(const void* aRecord, const TRttiType* aType,
                                                    const TRttiMember* aFieldOrProperty) = 0;
  /// The record value of a node (an empty value counts as the zero record).
  virtual TValue ToRecord(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty) = 0;
};

class TInstanceInterceptor : public TCustomInterceptor {
 public:
  using TBase = TInstanceInterceptor;
  using TCustomInterceptor::TCustomInterceptor;
  virtual void Persist_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                                      const TRttiMember* aFieldOrProperty,
                                      const TPersistInstanceOptions& aInstanceOptions) = 0;
  virtual void Load_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                                   const TRttiMember* aFieldOrProperty,
                                   const TPersistInstanceOptions& aInstanceOptions) = 0;
};

class TInterfaceInterceptor : public TCustomInterceptor {
 public:
  using TBase = TInterfaceInterceptor;
  using TCustomInterceptor::TCustomInterceptor;
  virtual void Persist_InterfaceValues(TPersistValue_Object* aParent, const std::string& aName,
                                       const TInterfaceRef& aInterface, const TRttiMember* aFieldOrProperty,
                                       const TPersistInstanceOptions& aInstanceOptions) = 0;
  virtual void Load_InterfaceValues(TPersistValue_Object* aParent, const std::string& aName,
                                    const TInterfaceRef& aInterface, const TRttiMember* aFieldOrProperty,
                                    const TPersistInstanceOptions& aInstanceOptions) = 0;
};

/// The class reference of an interceptor class I (a TRecordInterceptorClass,
/// TInstanceInterceptorClass or TInterfaceInterceptorClass).
template <class I>
auto InterceptorClass() {
  using B = typename I::TBase;
  return static_cast<B* (*)(TPersist*)>([](TPersist* aPersist) -> B* { return new I(aPersist); });
}

/// Registers interceptor class I for aType: process-wide without an engine, else in that
/// engine's registry.
template <class I>
void RegisterInterceptor(const TRttiType* aType, TPersist* aPersist = nullptr) {
  using B = typename I::TBase;
  if constexpr (std::is_same_v<B, TRecordInterceptor>) {
    aPersist ? aPersist->Register_RecordInterceptor(aType, InterceptorClass<I>())
             : TPersist::Register_Global_RecordInterceptor(aType, InterceptorClass<I>());
  } else if constexpr (std::is_same_v<B, TInstanceInterceptor>) {
    aPersist ? aPersist->Register_InstanceInterceptor(aType, InterceptorClass<I>())
             : TPersist::Register_Global_InstanceInterceptor(aType, InterceptorClass<I>());
  } else {
    aPersist ? aPersist->Register_InterfaceInterceptor(aType, InterceptorClass<I>())
             : TPersist::Register_Global_InterfaceInterceptor(aType, InterceptorClass<I>());
  }
}

/// GUID records as braced upper-case text.
class TGuidInterceptor : public TRecordInterceptor {
 public:
  using TRecordInterceptor::TRecordInterceptor;
  std::unique_ptr<TPersistValue> FromRecord(const void* aRecord, const TRttiType* aType,
                                            const TRttiMember* aFieldOrProperty) override;
  TValue ToRecord(const TPersistValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty) override;
};

/// Graphics, pictures and image controls as a child object with the stream under "ImageData".
class TImageInterceptor : public TInstanceInterceptor {
 public:
  using TInstanceInterceptor::TInstanceInterceptor;
  void Persist_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                              const TRttiMember* aFieldOrProperty,
                              const TPersistInstanceOptions& aInstanceOptions) override;
  void Load_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                           const TRttiMember* aFieldOrProperty,
                           const TPersistInstanceOptions& aInstanceOptions) override;
};

}  // namespace persistence
