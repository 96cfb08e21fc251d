#pragma once
// The built-in interceptors of the older JSON layer, registered process-wide when the layer
// starts: GUID records as braced text, graphics (and pictures and image controls holding
// one) as Base64 text of their stream form under "ImageData".

#include <memory>
#include <string>

#include "persistence/legacy/json_persist.h"

namespace persistence::legacy {

/// "{872C5F89-A42A-4944-BB02-F1E5E0BE5C9C}"; reading anything but a string yields the empty
/// value, a string that is no GUID raises EConvertError.
class TGuidInterceptor : public TRecordInterceptor {
 public:
  using TRecordInterceptor::TRecordInterceptor;
  std::unique_ptr<TJSONValue> RecordToJson(const void* aRecord, const TRttiType* aType,
                                           const TRttiMember* aFieldOrProperty) override;
  TValue JsonToRecord(const TJSONValue* aSource, const TRttiType* aType, const TRttiMember* aFieldOrProperty) override;
};

class TImageInterceptor : public TInstanceInterceptor {
 public:
  using TInstanceInterceptor::TInstanceInterceptor;
  void AddInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                        const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions) override;
  void SetInstanceValue(TJsonObjectProxy* aParent, const std::string& aName, TInstance aInstance,
                        const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions) override;
};

}  // namespace persistence::legacy
