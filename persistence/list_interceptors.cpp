/*
 * Decides whether an instance is to be handled as a list and, if so, moves its items between
 * memory and the tree of persist values. The static Handle functions pass through one template,
 * which asks TakesList, builds a short-lived interceptor, gives it its options and runs its save
 * or load step. The base class settles the shape in the tree, and the value and object subclasses
 * convert the items. What is known of a list class comes from a process-wide cache with a copy per
 * thread. A load first gathers its item nodes, then converts them all, and hands them to the list
 * in one call.
 */
#include "persistence/list_interceptors.h"

#include <atomic>
#include <map>
#include <mutex>
#include <type_traits>
#include <unordered_map>

namespace persistence {

namespace {
// The shared level of the cache, keyed by the qualified name of the list type. Entries are read
// and changed with the lock held.
struct TListInfoCache {
  std::mutex lock;
  std::map<std::string, TCustomListInterceptor_Auto::TListInfo> entries;
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive together, so no start-up order matters.
TListInfoCache& ListInfoCache() {
  static TListInfoCache cache;
  return cache;
}
// The load and write options of an automatic list: its attribute's, else clear before loading
// and the engine's compact setting.
template <class TAttribute>
void ListOptionsOf(const TAttribute* aAttribute, const TPersist* aPersist, bool& aClearBeforeLoad, bool& aCompact) {
  // An attribute decides both options outright. If it has fCompact false, the list is written as
  // an object even when the engine's fAutoList_Compact is true.
  if (aAttribute) {
    aClearBeforeLoad = aAttribute->fClearBeforeLoad;
    aCompact = aAttribute->fCompact;
  } else {
    aClearBeforeLoad = true;
    // Without an engine the global options stand in, so a null aPersist is allowed here.
    aCompact = aPersist ? aPersist->Options().fAutoList_Compact : TPersist::GlobalOptions().fAutoList_Compact;
  }
}

// The automatic handling of one list kind (TInterceptor, its attribute TAttribute): when it
// takes aInstance, an interceptor of the kind with the attribute's options does aStep (its save
// or its load) and the answer is true.
template <class TInterceptor, class TAttribute>
bool HandleAuto(void (TCustomListInterceptor_Auto::*aStep)(TPersistValue_Object*, const std::string&, TInstance,
                                                          const TRttiMember*, const TPersistInstanceOptions&),
                TPersistValue_Object* aPersistObject, const std::string& aName, TInstance aInstance,
                const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions,
                const TRttiType* aType) {
  // Fixed at compile time, so one template body picks the matching kind test and warning for both
  // interceptor classes.
  constexpr bool kObjectList = std::is_same_v<TInterceptor, TObjectListInterceptor_Auto>;
  TPersist* persist = aPersistObject->Persist();
  const TAttribute* attribute = nullptr;
  // TakesList also fills in attribute. A false answer leaves the tree and the list untouched, so
  // the caller can still treat the instance in another way.
  if (!TCustomListInterceptor_Auto::TakesList(persist->Options(), aInstance, aType, aFieldOrProperty,
                                              kObjectList ? TPersist::IsObjectList : TPersist::IsList, attribute))
    return false;
  // An attribute alone is enough for TakesList, without a look at the instance's kind, so the kind
  // is checked again here to warn of a marker on something that is no such list.
  if constexpr (kObjectList)
    persist->Diag_WarnIfNotObjectList(aInstance);
  else
    persist->Diag_WarnIfNotList(aInstance);
  // The interceptor lives for this one step. Its options start as false, so AssignOptions has to
  // run before the step reads them.
  TInterceptor interceptor(persist);
  interceptor.AssignOptions(attribute, persist);
  (interceptor.*aStep)(aPersistObject, aName, aInstance, aFieldOrProperty, aInstanceOptions);
  // True means the instance was taken, not that items were moved: a list whose information is not
  // usable passes through the step without any.
  return true;
}

}  // namespace

namespace {
// Bumped by every clear, so that each thread's own copies are dropped too.
std::atomic<unsigned> gListInfoGeneration{0};
}  // namespace

TCustomListInterceptor_Auto::TListInfo TCustomListInterceptor_Auto::GetListInfo(const TRttiType* aListType) {
  // Asked for every list a walk meets: each thread keeps what it was told by type, without the
  // lock and the name.
  thread_local std::unordered_map<const TRttiType*, TListInfo> known;
  // The generation this thread's copies belong to. It starts at 0 like the global counter, so the
  // first call clears nothing.
  thread_local unsigned knownGeneration = 0;
  // A clear on one thread cannot reach the maps of the others, so each compares numbers at its
  // next lookup. After one clear the counter is 1, a thread still at 0 empties its map, notes 1
  // and asks the shared cache again.
  if (const unsigned generation = gListInfoGeneration.load(std::memory_order_acquire); generation != knownGeneration) {
    known.clear();
    knownGeneration = generation;
  }
  if (auto it = known.find(aListType); it != known.end()) return it->second;
  // The answer is copied into this thread's map, so later lookups of the same type skip the lock
  // until the generation moves.
  const TListInfo info = SharedListInfo(aListType);
  known.emplace(aListType, info);
  return info;
}

TCustomListInterceptor_Auto::TListInfo TCustomListInterceptor_Auto::SharedListInfo(const TRttiType* aListType) {
  TListInfoCache& cache = ListInfoCache();
  // The key is the name and not the address, so two type descriptions with the same qualified name
  // share one entry. The per-thread map goes by address.
  const std::string& key = aListType->QualifiedName();
  // Held while a missing entry is built, so each entry is built once. The mutex is not recursive:
  // ItemTypeFn, called below, must not come back here.
  std::lock_guard guard(cache.lock);
  if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;
  TListInfo info;
  // A type with no declaring class keeps Valid false and null pointers. That answer is cached as
  // well, so it is not worked out again before the next clear.
  if (const TRttiType* declaring = aListType->ListDeclaringType()) {
    const TListOps& ops = *declaring->ListOps;
    info.DeclaringType = declaring;
    info.Ops = &ops;
    info.ItemType = ops.ItemTypeFn ? ops.ItemTypeFn() : nullptr;
    // Each kind needs its own pair of operations, one to read an item and one to set them all.
    // Backup and Restore are not required, and BeforeItemsLoad tests for them itself.
    const bool items = ops.IsObjectList ? (ops.ItemInstance && ops.SetObjects) : (ops.ItemAddress && ops.SetItems);
    info.Valid = info.ItemType && ops.Count && ops.Clear && items;
  }
  cache.entries.emplace(key, info);
  return info;
}

// The shared entries go before the counter is raised. In the other order a thread could see the
// new number, copy an old entry and keep it as current.
void TCustomListInterceptor_Auto::ClearListInfoCache() {
  TListInfoCache& cache = ListInfoCache();
  std::lock_guard guard(cache.lock);
  cache.entries.clear();
  gListInfoGeneration.fetch_add(1, std::memory_order_acq_rel);
}

// The list operations work on the class that declares them, which may lie at another address than
// the derived instance, so every pointer given to them has to pass through here.
void* TCustomListInterceptor_Auto::ListPointer(TInstance aInstance, const TListInfo& aInfo) {
  return Upcast(aInstance.Ptr, aInstance.Type, aInfo.DeclaringType);
}

// An array takes its positions from the order of the calls, so aIndex matters just for an object,
// where item 2 gets the key "2". Items must therefore be added in ascending order.
void TCustomListInterceptor_Auto::TItemSlots::AddValue(std::size_t aIndex, std::unique_ptr<TPersistValue> aValue) const {
  if (fArray)
    fArray->Add_PersistValue(std::move(aValue));
  else
    fObject->Add_PersistValue(std::to_string(aIndex), std::move(aValue));
}

// A null still takes up its slot, so the items after it keep their positions.
void TCustomListInterceptor_Auto::TItemSlots::AddNull(std::size_t aIndex) const {
  if (fArray)
    fArray->Add_Null();
  else
    fObject->Add_Null(std::to_string(aIndex));
}

// Each constructor sets one of the two pointers, so a null fArray means that fObject is the
// target. The new node is returned empty for the caller to fill.
TPersistValue_Object* TCustomListInterceptor_Auto::TItemSlots::AddObject(std::size_t aIndex) const {
  return fArray ? fArray->Add_Object() : fObject->Add_Object(std::to_string(aIndex));
}

void TCustomListInterceptor_Auto::ForEachItem(
    TInstance aInstance, const std::function<void(const TListInfo&, const void*, std::size_t)>& aItem) {
  // A copy, so a cache clear during the walk does not disturb it.
  const TListInfo info = GetListInfo(aInstance.Type);
  if (!Usable(info)) return;
  const void* list = ListPointer(aInstance, info);
  // Counted once before the loop: aItem must not add or remove items, or the later indexes no
  // longer fit the list.
  const std::size_t n = info.Ops->Count(list);
  for (std::size_t i = 0; i < n; ++i) {
    // The guard ends with each pass, so the path holds the index of the current item alone and not
    // those of earlier ones.
    TPersist::TPathGuard path(*fPersist, static_cast<std::int64_t>(i));
    aItem(info, list, i);
  }
}

// Call this before any item is set and after Usable has accepted aInfo, since it reads Ops without
// a test.
void TCustomListInterceptor_Auto::BeforeItemsLoad(TInstance aInstance, const TListInfo& aInfo) {
  void* list = ListPointer(aInstance, aInfo);
  // The backup must come before the clear below, or there would be nothing left to restore.
  // Without a log, or for a list lacking either operation, the old items are not kept.
  if (TPersist::TUndoLog* log = fPersist->UndoLog(); log && aInfo.Ops->Backup && aInfo.Ops->Restore) {
    // The items are replaced in any case; kept aside they can come back.
    std::shared_ptr<void> items = aInfo.Ops->Backup(list);
    // The entry shares ownership of the saved items but holds the list as a plain pointer, so the
    // list must still exist when the log is played back.
    log->Add([ops = aInfo.Ops, list, items] { ops->Restore(list, items); });
  }
  if (fClearBeforeLoad) aInfo.Ops->Clear(list);
}

// Picks one of three shapes. A named list of 4 and 7 becomes an object with an item array [4, 7],
// or, compact, the array itself. A compact list without a name has no key for an array, so its
// items go into the parent under "0" and "1".
void TCustomListInterceptor_Auto::Persist_InstanceValues(TPersistValue_Object* aParent, const std::string& aName,
                                                         TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                                         const TPersistInstanceOptions& aInstanceOptions) {
  if (!fCompact) {
    // With no name the parent itself stands for the list, so no object is nested in it.
    TPersistValue_Object* target = aName.empty() ? aParent : aParent->Add_Object(aName);
    target->AddMetaInfoFromAttributes(aInstance);
    if (aInstanceOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType)
      target->Persist_TypeName(aInstance.Type);
    // Items go first, then the list's own members beside them in the same object. The compact
    // shapes have no place for these members or for the type name.
    Persist_Items(target, aInstance, aInstanceOptions);
    fPersist->Persist_InstanceValues(target, aInstance, aInstanceOptions, false);
  } else if (!aName.empty()) {
    TPersistValue_Array* target = aParent->Add_Array(aName);
    target->AddMetaInfoFromAttributes(aInstance);
    Persist_ItemsCompact(target, aInstance, aInstanceOptions);
  } else {
    aParent->AddMetaInfoFromAttributes(aInstance);
    // A tag already set on the parent is kept. Otherwise the array item tag is used, and "item"
    // when there is none. The keys here are plain numbers, which cannot serve as XML element
    // names.
    if (!aParent->Meta_HasKey("XmlObjectKeyOverrideTageName")) {
      std::string tag;
      if (!aParent->Meta_TryGetValue("XmlArrayItemTagName", tag)) tag = "item";
      aParent->Meta_Add("XmlObjectKeyOverrideTageName", tag);
    }
    Persist_ItemsIndexed(aParent, aInstance, aInstanceOptions);
  }
}

void TCustomListInterceptor_Auto::Persist_Items(TPersistValue_Object* aTarget, TInstance aInstance,
                                                const TPersistInstanceOptions& aInstanceOptions) {
  TPersistValue_Array* array = aTarget->Add_Array(fPersist->Options().fNameItemsArray);
  // The array takes over the target's meta information, so the target must have received its own
  // before this call, as Persist_InstanceValues ensures.
  array->Meta_Assign(aTarget);
  Persist_ItemsCompact(array, aInstance, aInstanceOptions);
}

void TCustomListInterceptor_Auto::Load_InstanceValues(TPersistValue_Object* aParent, const std::string& aName,
                                                      TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                                      const TPersistInstanceOptions& aInstanceOptions) {
  if (fCompact) {
    // Compact data is expected as an array. If untyped loading is allowed, an object under the
    // same name is accepted too and its entries are taken as the items.
    if (TPersistValue_Array* array = aParent->Get_Array(aName)) {
      Load_ItemsCompact(array, aInstance, aInstanceOptions, aFieldOrProperty);
    } else if (TPersistValue_Object* object = fPersist->Options().fAllowLoadFromUntyped ? aParent->Get_Object(aName) : nullptr) {
      Load_Items(object, aInstance, true, aInstanceOptions, aFieldOrProperty);
    } else {
      // Reported before BeforeItemsLoad is reached, so a list missing from the data keeps its
      // present items.
      fPersist->Validation_RequiredFieldOrPropMissing(aInstance, aName, aFieldOrProperty);
    }
    return;
  }
  TPersistValue_Object* source = aName.empty() ? aParent : aParent->Get_Object(aName);
  if (!source) {
    fPersist->Validation_RequiredFieldOrPropMissing(aInstance, aName, aFieldOrProperty);
    return;
  }
  // False because the items sit in the item array inside source, not directly under its keys.
  Load_Items(source, aInstance, false, aInstanceOptions, aFieldOrProperty);
  // The item array and the type name belong to the list itself, not to a member of it.
  source->ExcludeKeyFromValidation(fPersist->Options().fNameItemsArray);
  source->ExcludeKeyFromValidation(fPersist->Options().fNameTypeString);
  // Reads the list's own members from the same object. The two exclusions above have to be in
  // place first, so that neither key is taken for an unknown member.
  fPersist->Load_InstanceValues(source, aInstance, aInstanceOptions, false);
}

void TCustomListInterceptor_Auto::Load_Items(TPersistValue_Object* aSource, TInstance aInstance, bool aKeyedDirectly,
                                             const TPersistInstanceOptions& aInstanceOptions,
                                             const TRttiMember* aFieldOrProperty) {
  const TListInfo info = GetListInfo(aInstance.Type);
  if (!Usable(info)) return;
  // Runs before the item array is looked up, so the old items are recorded, and cleared if asked,
  // even when the array turns out to be missing.
  BeforeItemsLoad(aInstance, info);
  std::vector<TPersistValue*> nodes;
  const std::string& itemsKey = fPersist->Options().fNameItemsArray;
  if (aKeyedDirectly) {
    nodes = aSource->GetAll_Value(true);
  } else if (TPersistValue_Array* array = aSource->Get_Array(itemsKey)) {
    nodes = array->GetAll_Value();
  } else if (TPersistValue_Object* object =
                 fPersist->Options().fAllowLoadFromUntyped ? aSource->Get_Object(itemsKey) : nullptr) {
    nodes = object->GetAll_Value(true);
  } else {
    // If this call returns, nodes is empty and the list is still set from it, so it ends up with
    // no items even when fClearBeforeLoad is false.
    fPersist->Validation_RequiredFieldOrPropMissing(aInstance, {}, aFieldOrProperty);
  }
  LoadItemNodes(nodes, aInstance, info, aInstanceOptions);
}

void TCustomListInterceptor_Auto::Load_ItemsCompact(TPersistValue_Array* aSource, TInstance aInstance,
                                                    const TPersistInstanceOptions& aInstanceOptions,
                                                    const TRttiMember* aFieldOrProperty) {
  const TListInfo info = GetListInfo(aInstance.Type);
  if (!Usable(info)) return;
  BeforeItemsLoad(aInstance, info);
  LoadItemNodes(aSource->GetAll_Value(), aInstance, info, aInstanceOptions);
}

// --- value lists ----------------------------------------------------------------------------

bool TListInterceptor_Auto::HandleList_Persist(TPersistValue_Object* aPersistObject, const std::string& aName,
                                               TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                               const TPersistInstanceOptions& aInstanceOptions, const TRttiType* aType) {
  return HandleAuto<TListInterceptor_Auto, PersistList>(&TCustomListInterceptor_Auto::Persist_InstanceValues, aPersistObject,
                                                        aName, aInstance, aFieldOrProperty, aInstanceOptions, aType);
}

bool TListInterceptor_Auto::HandleList_Load(TPersistValue_Object* aPersistObject, const std::string& aName,
                                            TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                            const TPersistInstanceOptions& aInstanceOptions, const TRttiType* aType) {
  return HandleAuto<TListInterceptor_Auto, PersistList>(&TCustomListInterceptor_Auto::Load_InstanceValues, aPersistObject,
                                                        aName, aInstance, aFieldOrProperty, aInstanceOptions, aType);
}

void TListInterceptor_Auto::AssignOptions(const PersistList* aAttribute, const TPersist* aPersist) {
  ListOptionsOf(aAttribute, aPersist, fClearBeforeLoad, fCompact);
}

void TListInterceptor_Auto::Persist_ItemsCompact(TPersistValue_Array* aTarget, TInstance aInstance,
                                                 const TPersistInstanceOptions& aInstanceOptions) {
  Persist_ItemsTo(TItemSlots(aTarget), aInstance);
}

void TListInterceptor_Auto::Persist_ItemsIndexed(TPersistValue_Object* aTarget, TInstance aInstance,
                                                 const TPersistInstanceOptions& aInstanceOptions) {
  Persist_ItemsTo(TItemSlots(aTarget), aInstance);
}

void TListInterceptor_Auto::Persist_ItemsTo(const TItemSlots& aSlots, TInstance aInstance) {
  ForEachItem(aInstance, [&](const TListInfo& aInfo, const void* aList, std::size_t i) {
    // The item is read in place through its address and converted by the list's item type. There
    // is no member behind a single item, hence the null.
    aSlots.AddValue(i, fPersist->FromValue(aInfo.Ops->ItemAddress(aList, i), aInfo.ItemType, nullptr));
  });
}

void TListInterceptor_Auto::LoadItemNodes(const std::vector<TPersistValue*>& aNodes, TInstance aInstance,
                                          const TListInfo& aInfo, const TPersistInstanceOptions& aInstanceOptions) {
  // All items are converted before SetItems is called, so the list never holds half of the new
  // ones.
  std::vector<TValue> items;
  items.reserve(aNodes.size());
  for (std::size_t i = 0; i < aNodes.size(); ++i) {
    TValue v;
    {
      // The inner block ends the guard right after the conversion, so the index is off the path
      // before the value is stored.
      TPersist::TPathGuard path(*fPersist, static_cast<std::int64_t>(i));
      v = fPersist->ToValue(aNodes[i], aInfo.ItemType, nullptr);
    }
    // An item that does not convert is the item type's empty value: the count stays.
    items.push_back(v.IsEmpty() ? TValue::Make(aInfo.ItemType) : std::move(v));
  }
  // If the middle one of 5, x, 9 yields an empty value in a list of integers, the list receives 5,
  // 0, 9. ListPointer is applied again because SetItems needs the declaring class.
  aInfo.Ops->SetItems(ListPointer(aInstance, aInfo), std::move(items));
}

// --- object lists ---------------------------------------------------------------------------

bool TObjectListInterceptor_Auto::HandleObjectList_Persist(TPersistValue_Object* aPersistObject, const std::string& aName,
                                                           TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                                           const TPersistInstanceOptions& aInstanceOptions,
                                                           const TRttiType* aType) {
  return HandleAuto<TObjectListInterceptor_Auto, PersistObjectList>(&TCustomListInterceptor_Auto::Persist_InstanceValues,
                                                                    aPersistObject, aName, aInstance, aFieldOrProperty,
                                                                    aInstanceOptions, aType);
}

bool TObjectListInterceptor_Auto::HandleObjectList_Load(TPersistValue_Object* aPersistObject, const std::string& aName,
                                                        TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                                        const TPersistInstanceOptions& aInstanceOptions,
                                                        const TRttiType* aType) {
  return HandleAuto<TObjectListInterceptor_Auto, PersistObjectList>(&TCustomListInterceptor_Auto::Load_InstanceValues,
                                                                    aPersistObject, aName, aInstance, aFieldOrProperty,
                                                                    aInstanceOptions, aType);
}

void TObjectListInterceptor_Auto::AssignOptions(const PersistObjectList* aAttribute, const TPersist* aPersist) {
  ListOptionsOf(aAttribute, aPersist, fClearBeforeLoad, fCompact);
}

void TObjectListInterceptor_Auto::Persist_ItemsCompact(TPersistValue_Array* aTarget, TInstance aInstance,
                                                       const TPersistInstanceOptions& aInstanceOptions) {
  Persist_ItemsTo(TItemSlots(aTarget), aInstance, aInstanceOptions);
}

void TObjectListInterceptor_Auto::Persist_ItemsIndexed(TPersistValue_Object* aTarget, TInstance aInstance,
                                                       const TPersistInstanceOptions& aInstanceOptions) {
  Persist_ItemsTo(TItemSlots(aTarget), aInstance, aInstanceOptions);
}

void TObjectListInterceptor_Auto::Persist_ItemsTo(const TItemSlots& aSlots, TInstance aInstance,
                                                  const TPersistInstanceOptions& aInstanceOptions) {
  ForEachItem(aInstance, [&](const TListInfo& aInfo, const void* aList, std::size_t i) {
    TInstance item = aInfo.Ops->ItemInstance(aList, i);
    // Written as null rather than left out, so the number of entries in the data equals the count
    // of the list.
    if (!item) {
      aSlots.AddNull(i);  // an empty entry
      return;
    }
    TPersistValue_Object* node = aSlots.AddObject(i);
    TPersist::Object_SaveToPersistObject(item, node, aInstanceOptions);
    // The type written is that of the item itself, which can differ from the list's item type, and
    // loading uses it to choose the class to create.
    if (aInstanceOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitSaveTypeInObjectList)
      node->Persist_TypeName(item.Type);
  });
}

void TObjectListInterceptor_Auto::LoadItemNodes(const std::vector<TPersistValue*>& aNodes, TInstance aInstance,
                                                const TListInfo& aInfo, const TPersistInstanceOptions& aInstanceOptions) {
  // Owns the new objects until SetObjects takes them. If a later item throws, those already read
  // are released with the vector.
  std::vector<TOwnedInstance> items;
  for (std::size_t i = 0; i < aNodes.size(); ++i) {
    auto* object = As<TPersistValue_Object>(aNodes[i]);
    if (!object) {
      // Anything but an object, a null included, is reported and skipped. Unlike a value list, the
      // result can be shorter than the data: object, null, object gives two items.
      fPersist->Diag_ListItemNotRead(static_cast<std::int64_t>(i), nullptr);
      continue;
    }
    // The node may name its own class, with the list's item type handed in to go by. The check
    // follows before anything is created from that name.
    const TRttiType* type = object->Load_TypeAsRttiType(aInfo.ItemType);
    fPersist->Check_ListItemClass(static_cast<std::int64_t>(i), type, aInfo.ItemType);
    TOwnedInstance item = fPersist->CreateInstance(type);
    if (!item) {
      fPersist->Diag_ListItemNotRead(static_cast<std::int64_t>(i), type);
      continue;
    }
    {
      // The index on the path is the place in the new list, while the reports above use the place
      // in the data. After one skipped node at 1, the node at 2 is loaded under index 1.
      TPersist::TPathGuard path(*fPersist, static_cast<std::int64_t>(items.size()));
      TPersist::TUndoSuspend suspend(*fPersist);  // a new item: freed when the load fails
      TPersist::Object_LoadFromPersistObject(object, item.Get(), aInstanceOptions);
    }
    items.push_back(std::move(item));
  }
  // Ownership of all items moves to the list operations in this one call, which also runs with an
  // empty vector when no node could be read.
  aInfo.Ops->SetObjects(ListPointer(aInstance, aInfo), std::move(items));
}

}  // namespace persistence
