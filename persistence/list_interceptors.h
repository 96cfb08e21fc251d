#pragma once
// The automatic list handling: generic value lists and object lists are written as an object
// whose "@Items" array holds the items (or, compact, as the array itself) and read back in one
// step (count and items set together).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "persistence/attributes.h"
#include "persistence/interceptors.h"

namespace persistence {

class TCustomListInterceptor_Auto : public TInstanceInterceptor {
 public:
  /// What the list handling knows of a list class.
  struct TListInfo {
    bool Valid = false;
    const TRttiType* DeclaringType = nullptr;  // the class in the chain that declares the list operations
    const TListOps* Ops = nullptr;
    const TRttiType* ItemType = nullptr;
  };

  explicit TCustomListInterceptor_Auto(TPersist* aPersist) : TInstanceInterceptor(aPersist) {}

  void Persist_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                              const TRttiMember* aFieldOrProperty,
                              const TPersistInstanceOptions& aInstanceOptions) override;
  void Load_InstanceValues(TPersistValue_Object* aParent, const std::string& aName, TInstance aInstance,
                           const TRttiMember* aFieldOrProperty,
                           const TPersistInstanceOptions& aInstanceOptions) override;

  virtual void Persist_Items(TPersistValue_Object* aTarget, TInstance aInstance,
                             const TPersistInstanceOptions& aInstanceOptions);
  virtual void Persist_ItemsCompact(TPersistValue_Array* aTarget, TInstance aInstance,
                                    const TPersistInstanceOptions& aInstanceOptions) = 0;
  virtual void Persist_ItemsIndexed(TPersistValue_Object* aTarget, TInstance aInstance,
                                    const TPersistInstanceOptions& aInstanceOptions) = 0;
  virtual void Load_Items(TPersistValue_Object* aSource, TInstance aInstance, bool aKeyedDirectly,
                          const TPersistInstanceOptions& aInstanceOptions, const TRttiMember* aFieldOrProperty);
  virtual void Load_ItemsCompact(TPersistValue_Array* aSource, TInstance aInstance,
                                 const TPersistInstanceOptions& aInstanceOptions, const TRttiMember* aFieldOrProperty);

  /// Whether the automatic list handling of one kind (its attribute TAttribute, its test
  /// aIsKind) takes aInstance of aType under aMember: an attribute of the member, else of the
  /// class, asks for it, or, where the options require none, the instance is of that kind.
  /// aAttribute is the attribute found, if any.
  template <class TAttribute>
  static bool TakesList(const TPersist::TOptions& aOptions, TInstance aInstance, const TRttiType* aType,
                        const TRttiMember* aMember, bool (*aIsKind)(TInstance), const TAttribute*& aAttribute) {
    aAttribute = aMember ? FindAttribute<TAttribute>(aMember->Attributes) : nullptr;
    if (!aAttribute) aAttribute = FindAttribute<TAttribute>(aType->Attributes);
    return aAttribute || (!aOptions.fAutoList_RequireAttributes && aIsKind(aInstance));
  }

  /// The list information of a list class (cached for the process).
  static TListInfo GetListInfo(const TRttiType* aListType);
  static void ClearListInfoCache();

  bool fClearBeforeLoad = false;
  bool fCompact = false;

  // The steps of a load, also for readers that fill lists without the tree.
  static void* ListPointer(TInstance aInstance, const TListInfo& aInfo);
  /// Records the items for a failed load to restore, then clears when the options say so.
  void BeforeItemsLoad(TInstance aInstance, const TListInfo& aInfo);
  bool Usable(const TListInfo& aInfo) const { return aInfo.Valid && Fits(aInfo); }

 protected:
  /// Where the items of a save go: the entries of an array in turn (compact), or the entries
  /// of an object keyed by their index.
  class TItemSlots {
   public:
    explicit TItemSlots(TPersistValue_Array* aArray) : fArray(aArray) {}
    explicit TItemSlots(TPersistValue_Object* aObject) : fObject(aObject) {}
    void AddValue(std::size_t aIndex, std::unique_ptr<TPersistValue> aValue) const;
    void AddNull(std::size_t aIndex) const;
    TPersistValue_Object* AddObject(std::size_t aIndex) const;

   private:
    TPersistValue_Array* fArray = nullptr;
    TPersistValue_Object* fObject = nullptr;
  };
  /// Hands each item of the list (nothing for a list this interceptor cannot take) to aItem,
  /// with the item's index on the path.
  void ForEachItem(TInstance aInstance, const std::function<void(const TListInfo&, const void*, std::size_t)>& aItem);
  static TListInfo SharedListInfo(const TRttiType* aListType);
  /// Fills the list from these item nodes in one step.
  virtual void LoadItemNodes(const std::vector<TPersistValue*>& aNodes, TInstance aInstance, const TListInfo& aInfo,
                             const TPersistInstanceOptions& aInstanceOptions) = 0;
  /// Whether this interceptor can handle the items of such a list (a value-list interceptor
  /// asked to take an object list writes and reads no items).
  virtual bool Fits(const TListInfo& aInfo) const = 0;
};

class TListInterceptor_Auto : public TCustomListInterceptor_Auto {
 public:
  using TCustomListInterceptor_Auto::TCustomListInterceptor_Auto;

  static bool HandleList_Persist(TPersistValue_Object* aPersistObject, const std::string& aName, TInstance aInstance,
                                 const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions,
                                 const TRttiType* aType);
  static bool HandleList_Load(TPersistValue_Object* aPersistObject, const std::string& aName, TInstance aInstance,
                              const TRttiMember* aFieldOrProperty, const TPersistInstanceOptions& aInstanceOptions,
                              const TRttiType* aType);
  void AssignOptions(const PersistList* aPersistListAttribute, const TPersist* aPersist);

  void Persist_ItemsCompact(TPersistValue_Array* aTarget, TInstance aInstance,
                            const TPersistInstanceOptions& aInstanceOptions) override;
  void Persist_ItemsIndexed(TPersistValue_Object* aTarget, TInstance aInstance,
                            const TPersistInstanceOptions& aInstanceOptions) override;

 protected:
  void LoadItemNodes(const std::vector<TPersistValue*>& aNodes, TInstance aInstance, const TListInfo& aInfo,
                     const TPersistInstanceOptions& aInstanceOptions) override;
  bool Fits(const TListInfo& aInfo) const override { return !aInfo.Ops->IsObjectList; }
  void Persist_ItemsTo(const TItemSlots& aSlots, TInstance aInstance);
};

class TObjectListInterceptor_Auto : public TCustomListInterceptor_Auto {
 public:
  using TCustomListInterceptor_Auto::TCustomListInterceptor_Auto;

  static bool HandleObjectList_Persist(TPersistValue_Object* aPersistObject, const std::string& aName,
                                       TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                       const TPersistInstanceOptions& aInstanceOptions, const TRttiType* aType);
  static bool HandleObjectList_Load(TPersistValue_Object* aPersistObject, const std::string& aName,
                                    TInstance aInstance, const TRttiMember* aFieldOrProperty,
                                    const TPersistInstanceOptions& aInstanceOptions, const TRttiType* aType);
  void AssignOptions(const PersistObjectList* aPersistObjectListAttribute, const TPersist* aPersist);

  void Persist_ItemsCompact(TPersistValue_Array* aTarget, TInstance aInstance,
                            const TPersistInstanceOptions& aInstanceOptions) override;
  void Persist_ItemsIndexed(TPersistValue_Object* aTarget, TInstance aInstance,
                            const TPersistInstanceOptions& aInstanceOptions) override;

 protected:
  void LoadItemNodes(const std::vector<TPersistValue*>& aNodes, TInstance aInstance, const TListInfo& aInfo,
                     const TPersistInstanceOptions& aInstanceOptions) override;
  bool Fits(const TListInfo& aInfo) const override { return aInfo.Ops->IsObjectList; }
  void Persist_ItemsTo(const TItemSlots& aSlots, TInstance aInstance, const TPersistInstanceOptions& aInstanceOptions);
};

}  // namespace persistence
