#include "persistence/backend/json_writer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "persistence/backend/json_printers.h"
#include "persistence/float_format.h"
#include "persistence/list_interceptors.h"

namespace persistence::detail {

namespace {

// Thrown inside the walk where only the tree writes the text exactly.
struct TGiveUp {};

// A key about to be written: its text, its hash and, for a member's key, the text to write as
// it stands ("key":); a key without it is escaped where it is written.
struct TKey {
  std::string_view Text;
  std::uint64_t Hash;
  std::string_view Quoted;
  static TKey Of(std::string_view aText) { return {aText, KeyHash(aText), {}}; }
  static TKey Of(const TRttiMember::TKeyText& aKey) { return {aKey.Key, aKey.Hash, aKey.Quoted}; }
};

class TDirectWriter {
 public:
  TDirectWriter(TPersist& aPersist, std::string& aOut) : P(aPersist), O(aPersist.Options()), Out(aOut) {
    fKeys.reserve(64);  // the keys of the open objects: a few dozen for the usual texts
  }

  void Root(TInstance aSource, const TPersistInstanceOptions& aOptions) {
    // The engine counts visits only when it may report a loop; that is the tree's to do.
    if (O.fDiag_InfiniteLoop || !aSource) throw TGiveUp();
    TObject root(*this);
    SaveObject(root, aSource, aOptions);
    root.Close();
  }

 private:
  // An object being written. Its keys so far are kept: the tree moves a key given twice to the
  // end (or drops it for no value), which a text already written cannot do.
  class TObject {
   public:
    explicit TObject(TDirectWriter& aWriter) : W(aWriter), fFirstKey(aWriter.fKeys.size()) { W.Out += '{'; }
    ~TObject() { W.fKeys.resize(fFirstKey); }
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    void Close() { W.Out += '}'; }
    /// Claims aKey; the writer of the value follows.
    void Key(const TKey& aKey) {
      Claim(aKey);
      if (fCount++ > 0) W.Out += ',';
      if (!aKey.Quoted.empty()) {
        W.Out += aKey.Quoted;
        return;
      }
      W.Quoted(aKey.Text);
      W.Out += ':';
    }
    /// A key whose value turned out to be none: the tree adds nothing for it.
    void Claim(const TKey& aKey) {
      // Every key of an object is checked against the ones before it. A mask of the keys' hashes
      // tells most new keys at once; the others compare hashes first, then the keys.
      const std::uint64_t bit = detail::KeyBit(aKey.Hash);
      if (fSeen & bit) {
        for (std::size_t i = fFirstKey; i < W.fKeys.size(); ++i)
          if (W.fKeys[i].Hash == aKey.Hash && W.fKeys[i].Key == aKey.Text) throw TGiveUp();
      }
      fSeen |= bit;
      W.fKeys.push_back({aKey.Hash, aKey.Text});
    }

   private:
    TDirectWriter& W;
    std::size_t fFirstKey;  // this object's keys are W.fKeys from here on (objects nest strictly)
    std::size_t fCount = 0;
    std::uint64_t fSeen = 0;  // bit (hash mod 64) of every key claimed
  };

  class TDepth {
   public:
    explicit TDepth(TDirectWriter& aWriter) : W(aWriter) {
      if (++W.fDepth > TPersist::kMaxNestingDepth) throw TGiveUp();
    }
    ~TDepth() { --W.fDepth; }

   private:
    TDirectWriter& W;
  };

  void Quoted(std::string_view aText) {
    Out += '"';
    AppendEscapedString(Out, aText);
    Out += '"';
  }

  void Leaf(TObject& aTarget, const TKey& aKey, const std::unique_ptr<TPersistValue>& aNode) {
    if (!aNode) {
      aTarget.Claim(aKey);
      return;
    }
    aTarget.Key(aKey);
    AppendCompactValue(Out, aNode.get());
  }

  // Integers, finite floats, booleans and enumeration names as FromValue's node prints, without
  // the node; false for every other value, which the engine converts: colours, dates, NaN and the
  // infinities (text or null by the options), enumerations written as numbers or under aliases.
  bool ScalarLeaf(TObject& aTarget, const TKey& aKey, const void* aData, const TRttiType* aType) {
    switch (aType->Kind) {
      case TTypeKind::tkInteger:
        if (aType->IsColor) return false;
        [[fallthrough]];
      case TTypeKind::tkInt64:
        aTarget.Key(aKey);
        AppendFloatGeneral15(Out, aType->GetNumber(aData));
        return true;
      case TTypeKind::tkFloat: {
        if (aType->DateKind != TDateKind::dkNone) return false;
        const double v = aType->GetNumber(aData);
        if (!std::isfinite(v)) return false;
        aTarget.Key(aKey);
        AppendFloatGeneral15(Out, v);
        return true;
      }
      case TTypeKind::tkEnumeration: {
        const int ordinal = aType->GetOrdinal(aData);
        if (aType->IsBoolean) {
          aTarget.Key(aKey);
          Out += ordinal != 0 ? "true" : "false";
          return true;
        }
        if (!O.fPersistEnumAsString || P.HasEnumerationAliases() || ordinal < 0 ||
            static_cast<std::size_t>(ordinal) >= aType->EnumNames.size())
          return false;
        aTarget.Key(aKey);
        Quoted(aType->EnumNames[static_cast<std::size_t>(ordinal)]);
        return true;
      }
      default:
        return false;
    }
  }

  // A value at aData, as FromValue's node prints: records without an interceptor of their own
  // field by field, the common kinds directly, everything else through the node.
  void Value(TObject& aTarget, const TKey& aKey, const void* aData, const TRttiType* aType,
             const TRttiMember* aMember) {
    if (ScalarLeaf(aTarget, aKey, aData, aType)) return;
    if (aType->Kind != TTypeKind::tkRecord || P.GetRecordInterceptorClass(aType, aMember)) {
      Leaf(aTarget, aKey, P.FromValue(aData, aType, aMember));
      return;
    }
    aTarget.Key(aKey);
    TObject record(*this);
    for (const TRttiMember* f : aType->GetFields()) {
      if (HasAttribute<DoNotPersist>(f->Attributes)) continue;
      if (f->IsClassMember() || f->IsInterfaceMember()) throw TGiveUp();  // the engine's report
      TPersist::TPathGuard path(P, f);
      FieldValue(record, MemberKey(f), aData, f);
    }
    record.Close();
  }

  // A field of aHolder: in place where it has an address, else through the value it reads.
  void FieldValue(TObject& aTarget, const TKey& aKey, const void* aHolder, const TRttiMember* aField) {
    if (aField->Address) {
      Value(aTarget, aKey, aField->Address(aHolder), aField->Type(), aField);
      return;
    }
    TValue v = aField->ReadValue(aHolder);
    Leaf(aTarget, aKey, P.FromValue(v.Data(), aField->Type(), aField));
  }

  void TypeName(TObject& aTarget, const TRttiType* aType) {
    if (!aType) return;
    aTarget.Key(TKey::Of(O.fNameTypeString));
    Quoted(aType->QualifiedName());
  }

  // The member's key: the name its attribute gives it, else its own name, which the tree's walk
  // converts when the options say so.
  TKey MemberKey(const TRttiMember* aMember) const {
    const TRttiMember::TKeyText* key = aMember->KeptKeyText();
    if (!key) {
      auto text = std::make_unique<TRttiMember::TKeyText>();
      if (const Persist* p = FindAttribute<Persist>(aMember->Attributes); p && !p->fName.empty()) {
        text->Key = p->fName;
        text->Named = true;
      } else {
        text->Key = aMember->Name;
      }
      text->Hash = KeyHash(text->Key);
      text->Quoted = '"';
      AppendEscapedString(text->Quoted, text->Key);
      text->Quoted += "\":";
      key = &aMember->KeepKeyText(std::move(text));
    }
    if (!key->Named && O.fNameConversion != TPersistNameConversion::pncNone) throw TGiveUp();
    return TKey::Of(*key);
  }

  // Which automatic list writes an instance, as the list interceptors decide (the value lists
  // first), and how.
  enum class TListKind { lkNone, lkValues, lkObjects };
  TListKind ListKindOf(TInstance aInstance, const TRttiMember* aMember, bool& aCompact) const {
    if (Handles<PersistList>(aInstance, aMember, TPersist::IsList, aCompact)) return TListKind::lkValues;
    if (Handles<PersistObjectList>(aInstance, aMember, TPersist::IsObjectList, aCompact)) return TListKind::lkObjects;
    return TListKind::lkNone;
  }
  template <class TAttribute>
  bool Handles(TInstance aInstance, const TRttiMember* aMember, bool (*aIsKind)(TInstance), bool& aCompact) const {
    const TAttribute* attribute = nullptr;
    if (!TCustomListInterceptor_Auto::TakesList(O, aInstance, aInstance.Type, aMember, aIsKind, attribute)) return false;
    if (O.fDiag_ListTypeError && !aIsKind(aInstance)) throw TGiveUp();  // the engine's report
    aCompact = attribute ? attribute->fCompact : O.fAutoList_Compact;
    return true;
  }

  // What the engine writes of an instance into an object node of its own: the root and every
  // item of an object list.
  void SaveObject(TObject& aTarget, TInstance aSource, const TPersistInstanceOptions& aOptions) {
    if (P.GetInstanceInterceptorClass(aSource.Type, nullptr)) throw TGiveUp();
    bool compact = false;
    if (const TListKind kind = ListKindOf(aSource, nullptr, compact); kind != TListKind::lkNone) {
      WriteList(aTarget, nullptr, aSource, aOptions, kind, compact);
      return;
    }
    if (aOptions.PersistInstanceData == TPersistInstanceData::pidNone) return;
    if (O.fDiag_ListTypeError) throw TGiveUp();
    if (aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType) TypeName(aTarget, aSource.Type);
    Members(aTarget, aSource, aOptions, true);
  }

  void Members(TObject& aTarget, TInstance aInstance, const TPersistInstanceOptions& aOptions, bool aIncludeByDefault) {
    TDepth depth(*this);
    const bool nested = aOptions.PersistInstanceNested == TPersistInstanceNested::pinIncludedNestedInstances;
    for (const TRttiMember* m : TPersist::VisitedMembers(aInstance.Type, aOptions.PersistInstanceData)) {
      if (HasAttribute<DoNotPersist>(m->Attributes)) continue;
      if (m->IsProperty && !m->Readable) continue;
      const bool persistAttr = HasAttribute<Persist>(m->Attributes);
      if (!aIncludeByDefault && !persistAttr) continue;
      const TKey key = MemberKey(m);
      TPersist::TPathGuard path(P, m);
      const void* holder = Upcast(aInstance.Ptr, aInstance.Type, m->DeclaringType);
      if (m->IsInterfaceMember()) {
        if (persistAttr && !nested) continue;
        throw TGiveUp();  // interface interceptors, or the engine's report of an unhandled member
      } else if (m->IsClassMember()) {
        if (!nested && !persistAttr) continue;
        TInstance child = m->GetInstance(holder);
        if (!child) {
          aTarget.Key(key);
          Out += "null";
        } else {
          Nested(aTarget, key, child, m, aOptions);
        }
      } else if (m->IsProperty) {
        Leaf(aTarget, key, P.FromValue_Property({const_cast<void*>(holder), m->DeclaringType}, m));
      } else {
        FieldValue(aTarget, key, holder, m);
      }
    }
  }

  void Nested(TObject& aTarget, const TKey& aKey, TInstance aInstance, const TRttiMember* aMember,
              const TPersistInstanceOptions& aHolderOptions) {
    const TPersistInstanceOptions opts = TPersist::GetPersistInstanceOptions(aMember, aHolderOptions);
    if (P.GetInstanceInterceptorClass(aInstance.Type, aMember)) throw TGiveUp();
    bool compact = false;
    if (const TListKind kind = ListKindOf(aInstance, aMember, compact); kind != TListKind::lkNone) {
      WriteList(aTarget, &aKey, aInstance, opts, kind, compact);
      return;
    }
    if (opts.PersistInstanceData == TPersistInstanceData::pidNone) return;
    if (O.fDiag_ListTypeError) throw TGiveUp();
    aTarget.Key(aKey);
    TObject child(*this);
    if (opts.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType) TypeName(child, aInstance.Type);
    Members(child, aInstance, opts, true);
    child.Close();
  }

  // An automatic list: an object with the "@Items" array and the list's own persisted
  // members (into aTarget itself when the list has no key), or, compact, the array alone.
  void WriteList(TObject& aTarget, const TKey* aKey, TInstance aInstance, const TPersistInstanceOptions& aOptions,
                 TListKind aKind, bool aCompact) {
    if (aCompact) {
      if (!aKey || aKey->Text.empty()) throw TGiveUp();  // written by index, with markup for other back ends
      aTarget.Key(*aKey);
      Items(aInstance, aOptions, aKind);
      return;
    }
    std::unique_ptr<TObject> own;
    TObject* target = &aTarget;
    if (aKey && !aKey->Text.empty()) {
      aTarget.Key(*aKey);
      own = std::make_unique<TObject>(*this);
      target = own.get();
    }
    if (aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitAlwaysSaveType)
      TypeName(*target, aInstance.Type);
    target->Key(TKey::Of(O.fNameItemsArray));
    Items(aInstance, aOptions, aKind);
    Members(*target, aInstance, aOptions, false);
    if (own) own->Close();
  }

  void Items(TInstance aInstance, const TPersistInstanceOptions& aOptions, TListKind aKind) {
    Out += '[';
    const TCustomListInterceptor_Auto::TListInfo info = TCustomListInterceptor_Auto::GetListInfo(aInstance.Type);
    const bool objects = aKind == TListKind::lkObjects;
    if (info.Valid && info.Ops->IsObjectList == objects) {
      const void* list = Upcast(aInstance.Ptr, aInstance.Type, info.DeclaringType);
      const std::size_t n = info.Ops->Count(list);
      std::size_t written = 0;
      for (std::size_t i = 0; i < n; ++i) {
        TPersist::TPathGuard path(P, static_cast<std::int64_t>(i));
        if (objects) {
          if (written++ > 0) Out += ',';
          TInstance item = info.Ops->ItemInstance(list, i);
          if (!item) {
            Out += "null";
            continue;
          }
          TObject node(*this);
          SaveObject(node, item, aOptions);
          if (aOptions.PersistInstanceTypeName == TPersistInstanceTypeName::pitSaveTypeInObjectList)
            TypeName(node, item.Type);
          node.Close();
        } else if (std::unique_ptr<TPersistValue> value = P.FromValue(info.Ops->ItemAddress(list, i), info.ItemType, nullptr)) {
          if (written++ > 0) Out += ',';
          AppendCompactValue(Out, value.get());
        }
      }
    }
    Out += ']';
  }

  TPersist& P;
  const TPersist::TOptions& O;
  std::string& Out;
  int fDepth = 0;
  // The keys of the objects open at the moment, outermost first: views of member names,
  // attribute names and option texts, which outlive the walk.
  struct TClaimedKey {
    std::uint64_t Hash;
    std::string_view Key;
  };
  std::vector<TClaimedKey> fKeys;
};

}  // namespace

bool SaveJsonDirect(TPersist& aPersist, TInstance aSource, const TPersistInstanceOptions& aOptions,
                    std::string& aOut) {
  // The texts of one thread tend to come in the same sizes (a design case writes the same kinds
  // of object for every candidate): room for the last one saves the growth steps. A large text
  // (a project file) grows as usual, so that the small ones after it ask for no room of its size.
  constexpr std::size_t kMostRoom = 64 * 1024;
  thread_local std::size_t lastSize = 0;
  aOut.clear();
  aOut.reserve(std::clamp<std::size_t>(lastSize + lastSize / 8, 256, kMostRoom));
  try {
    TDirectWriter(aPersist, aOut).Root(aSource, aOptions);
    lastSize = aOut.size();
    return true;
  } catch (const TGiveUp&) {
  } catch (const std::exception&) {
    // The tree's walk raises the same where it must, with the engine's own path in the text.
  }
  return false;
}

}  // namespace persistence::detail
