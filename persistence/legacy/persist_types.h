#pragma once
// Option types of the older JSON persistence layer. They carry the same names as those of
// the attribute-driven framework (persistence::) but are types of their own, without the
// "unchanged" members: this layer never merges options, a member's options replace them.

#include "core/base/enums.h"

namespace persistence::legacy {

SUITE_ENUM(TPersistInstanceData, pidNone, pidFields, pidDeclaredFields, pidProperties, pidDeclaredProperties)
SUITE_ENUM(TPersistInstanceNested, pinExcludeNestedInstances, pinIncludedNestedInstances)
SUITE_ENUM(TPersistInstanceCreate, picNeverCreate, picCreateIfNil)
SUITE_ENUM(TPersistInstanceTypeName, pitNeverSaveType, pitAlwaysSaveType, pitSaveTypeInObjectList)
SUITE_ENUM(TPersistInstanceBehavior, pibObject, pibList, pibObjectList)
SUITE_ENUM(TPersistSaveCompressed, pscCompressed, pscUncompressed)
SUITE_ENUM(TPersistSaveOutput, psoCompact, psoPrettyPrint)

struct TPersistInstanceOptions {
  TPersistInstanceData PersistInstanceData = TPersistInstanceData::pidNone;
  TPersistInstanceNested PersistInstanceNested = TPersistInstanceNested::pinExcludeNestedInstances;
  TPersistInstanceCreate PersistInstanceCreate = TPersistInstanceCreate::picNeverCreate;
  TPersistInstanceTypeName PersistInstanceTypeName = TPersistInstanceTypeName::pitNeverSaveType;

  constexpr TPersistInstanceOptions() = default;
  constexpr TPersistInstanceOptions(TPersistInstanceData aData, TPersistInstanceNested aNested,
                                    TPersistInstanceCreate aCreate, TPersistInstanceTypeName aTypeName)
      : PersistInstanceData(aData), PersistInstanceNested(aNested), PersistInstanceCreate(aCreate),
        PersistInstanceTypeName(aTypeName) {}
  bool operator==(const TPersistInstanceOptions&) const = default;
};

struct TPersistSaveOptions {
  TPersistSaveCompressed Compression = TPersistSaveCompressed::pscCompressed;
  TPersistSaveOutput Text = TPersistSaveOutput::psoCompact;
  constexpr TPersistSaveOptions() = default;
  constexpr TPersistSaveOptions(TPersistSaveCompressed aCompression, TPersistSaveOutput aText)
      : Compression(aCompression), Text(aText) {}
  bool operator==(const TPersistSaveOptions&) const = default;
};

}  // namespace persistence::legacy
