// Find and replace over both property lists (unit, document, link, condition, source, choice,
// drawing link and construction IDs) and the conversion between image and stream properties.
#include "cad/object/property_list.h"

#include <cstdint>

#include "cad/object/pr_misc.h"
#include "cad/object/pr_numeric.h"
#include "cad/object/pr_table.h"
#include "cad/object/pr_text.h"
#include "cad/object/property_kinds.h"
#include "cad/object/universal_object.h"

namespace cad::object {

namespace {

using K = TPropertyKind;

bool ServerSaved(std::int32_t aID) { return aID >= 1; }

/// The operation applied to the header row of every table of the list; True when any answered True.
template <class Op>
bool InHeaderRows(const TOwnedArray<TPropertyObject>& aItems, Op aOp) {
  bool any = false;
  for (const auto& p : aItems)
    if (auto* table = dynamic_cast<TPr_Table*>(p.get())) any |= aOp(table->HeaderRow());
  return any;
}

/// The find-and-replace walk: every property that aMatch answers (as the class to change) is
/// changed; Status_Changed is set with the flag, else it keeps its value from before.
template <class Items, class Match, class Change>
bool ReplaceWhere(const Items& aItems, bool aSetStatus_Changed, Match aMatch, Change aChange) {
  bool changed = false;
  for (const auto& item : aItems) {
    auto* p = aMatch(item.get());
    if (!p) continue;
    const bool wasChanged = p->Status_Changed();
    aChange(*p);
    p->SetStatus_Changed(aSetStatus_Changed || wasChanged);
    changed = true;
  }
  return changed;
}

template <class Link>
bool LinkMatches(const Link& l, std::uint8_t aLinkTyp, std::int32_t aDocumentID, std::int32_t aDocumentID2) {
  return l.LinkTyp() == aLinkTyp && l.DocumentID() == aDocumentID && l.DocumentID2() == aDocumentID2;
}

/// The link replacements of both list forms over their link class.
template <class Link, class List>
bool ReplaceLinkDocumentID(List& aList, std::uint8_t aLinkTyp, std::int32_t aOldID, std::int32_t aNewID,
                           std::int32_t aOldID2, std::int32_t aNewID2, bool aSetStatus_Changed,
                           bool aEditOnlyNotServerSaved) {
  return ReplaceWhere(
      aList, aSetStatus_Changed,
      [&](auto* p) {
        auto* l = dynamic_cast<Link*>(p);
        return l && !(aEditOnlyNotServerSaved && !l->Status_New()) && LinkMatches(*l, aLinkTyp, aOldID, aOldID2)
                   ? l
                   : nullptr;
      },
      [&](Link& l) {
        l.SetDocumentID(aNewID);
        l.SetDocumentID2(aNewID2);
        if (aLinkTyp >= 2 && aNewID == 0) l.SetValue_Link({});
      });
}

template <class Link, class List>
bool ReplaceLinkName(List& aList, std::uint8_t aLinkTyp, std::int32_t aDocumentID, std::int32_t aDocumentID2,
                     const std::string& aCaption, bool aOnlyNotServerSaved, bool aSetStatus_Changed) {
  return ReplaceWhere(
      aList, aSetStatus_Changed,
      [&](auto* p) {
        auto* l = dynamic_cast<Link*>(p);
        return l && !(aOnlyNotServerSaved && !l->Status_New()) && LinkMatches(*l, aLinkTyp, aDocumentID, aDocumentID2)
                   ? l
                   : nullptr;
      },
      [&](Link& l) { l.SetValue_Link(aCaption); });
}

/// The graphic-link replacements of both list forms, over the link class; only links still
/// new locally are changed when aEditOnlyNotServerSaved.
template <class Link, class Items>
bool ReplaceGraphicLinkID(const Items& aItems, std::uint8_t aGraphicTyp, std::int32_t aOldID, std::int32_t aNewID,
                          bool aSetStatus_Changed, bool aEditOnlyNotServerSaved) {
  return ReplaceWhere(
      aItems, aSetStatus_Changed,
      [&](auto* p) {
        auto* l = dynamic_cast<Link*>(p);
        return l && !(aEditOnlyNotServerSaved && !l->Status_New()) && l->GraphicTyp() == aGraphicTyp &&
                       l->ZeichnungsID() == aOldID
                   ? l
                   : nullptr;
      },
      [&](Link& l) { l.SetZeichnungsID(aNewID); });
}

template <class Link, class Items>
bool ReplaceConstructionIDs(const Items& aItems, std::int32_t aZeichnungsID, std::int32_t aOldID,
                            std::int32_t aNewID, bool aSetStatus_Changed, bool aEditOnlyNotServerSaved) {
  return ReplaceWhere(
      aItems, aSetStatus_Changed,
      [&](auto* p) {
        auto* l = dynamic_cast<Link*>(p);
        return l && aOldID != aNewID && !(aEditOnlyNotServerSaved && !l->Status_New()) &&
                       l->ZeichnungsID() == aZeichnungsID && l->ConstructionIDList().IndexOfNumber(aOldID) >= 0
                   ? l
                   : nullptr;
      },
      [&](Link& l) { l.ConstructionIDList().SearchAndReplace(aOldID, aNewID); });
}

/// The new property takes the old one's place and its server-side state; the old one is freed.
void ReplaceByKind(TPropertyList& aList, TPropertyObject& aOld, TPropertyKind aNewKind,
                   const std::function<void(TPropertyObject& aOld, TPropertyObject& aNew)>& aFill) {
  const int at = aList.IndexOfProperty(&aOld);
  if (at < 0) return;
  TPropertyObject* created = aList.NewItem(aOld.ID(), aOld.Name(), aNewKind);
  if (!created) return;
  aList.Move(aList.Count() - 1, at);
  aFill(aOld, *created);
  created->SetExternFormatID(aOld.ExternFormatID());
  created->SetPropSecurityValue(aOld.PropSecurityValue());
  created->SetPropSortOrder(aOld.PropSortOrder());
  created->SetSourceProperty(aOld.SourceProperty());
  created->SetPropServerInfo(aOld.PropServerInfo());
  created->SetLastUpdate(aOld.LastUpdate());
  created->SetUpdateNr(aOld.UpdateNr());
  created->SetPropStatus(aOld.PropStatus());
  created->SetStatusDef(aOld.StatusDef());  // last: the setters above mark the property changed
  aList.Delete(at + 1);
}

}  // namespace

bool TPropertyList::FindAndReplace_UnitDefID(std::int32_t aOldUnitDefID, std::int32_t aNewUnitDefID,
                                             bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps) {
  const bool own = ReplaceWhere(
      FItems, aSetStatus_Changed,
      [&](TPropertyObject* p) {
        auto* num = dynamic_cast<TPr_CustomNum*>(p);
        return num && p->PropertyKind() != K::pkDateTime && !(aEditOnlyNotServerSavedProps && ServerSaved(p->ID())) &&
                       num->UnitDefID() == aOldUnitDefID
                   ? num
                   : nullptr;
      },
      [&](TPr_CustomNum& num) { num.SetUnitDefID(aNewUnitDefID); });
  return InHeaderRows(FItems, [&](TPropertyList& aHeader) {
           return aHeader.FindAndReplace_UnitDefID(aOldUnitDefID, aNewUnitDefID, aSetStatus_Changed,
                                                   aEditOnlyNotServerSavedProps);
         }) || own;
}

bool TPropertyList::FindAndReplace_DocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID,
                                              std::int32_t aNewDocumentID, std::int32_t aOldDocumentID2,
                                              std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                              bool aEditOnlyNotServerSavedProps) {
  const bool own = ReplaceLinkDocumentID<TPr_Link>(FItems, aLinkTyp, aOldDocumentID, aNewDocumentID, aOldDocumentID2,
                                         aNewDocumentID2, aSetStatus_Changed, aEditOnlyNotServerSavedProps);
  return InHeaderRows(FItems, [&](TPropertyList& aHeader) {
           return aHeader.FindAndReplace_DocumentID(aLinkTyp, aOldDocumentID, aNewDocumentID, aOldDocumentID2,
                                                    aNewDocumentID2, aSetStatus_Changed, aEditOnlyNotServerSavedProps);
         }) || own;
}

bool TPropertyList::FindAndReplace_LinkName(std::uint8_t aLinkTyp, std::int32_t aDocumentID,
                                            std::int32_t aDocumentID2, const std::string& aNewLinkCaption,
                                            bool aReplaceNameOnlyInNotServerSavedProps, bool aSetStatus_Changed) {
  const bool own = ReplaceLinkName<TPr_Link>(FItems, aLinkTyp, aDocumentID, aDocumentID2, aNewLinkCaption,
                                   aReplaceNameOnlyInNotServerSavedProps, aSetStatus_Changed);
  return InHeaderRows(FItems, [&](TPropertyList& aHeader) {
           return aHeader.FindAndReplace_LinkName(aLinkTyp, aDocumentID, aDocumentID2, aNewLinkCaption,
                                                  aReplaceNameOnlyInNotServerSavedProps, aSetStatus_Changed);
         }) || own;
}

bool TPropertyList::FindAndReplace_SourceConditionID(std::int32_t aOldValue, std::int32_t aNewValue,
                                                     bool aDoSetStatus_Changed) {
  return ReplaceWhere(
      FItems, aDoSetStatus_Changed,
      [&](TPropertyObject* p) { return p->SourceConditionPropID() == aOldValue ? p : nullptr; },
      [&](TPropertyObject& p) { p.SetSourceConditionPropID(aNewValue); });
}

bool TPropertyList::FindAndReplace_PropSourceID(std::int32_t aOldID, std::int32_t aOldID2, std::int32_t aNewID,
                                                std::int32_t aNewID2, bool aSetStatus_Changed, std::int32_t aDataDef) {
  return ReplaceWhere(
      FItems, aSetStatus_Changed,
      [&](TPropertyObject* p) {
        return p->GetPropSourceIDex(aDataDef) == aOldID && p->GetPropSourceID2ex(aDataDef) == (aOldID2 & 0xFF) ? p
                                                                                                                : nullptr;
      },
      [&](TPropertyObject& p) {
        p.SetPropSourceIDex(aDataDef, aNewID);
        p.SetPropSourceID2ex(aDataDef, aNewID2);
      });
}

bool TPropertyList::FindAndReplace_ChooseID(std::int32_t aOldChooseObjectID, std::int32_t aNewChooseObjectID,
                                            bool aSetStatus_Changed) {
  const bool own = ReplaceWhere(
             FItems, aSetStatus_Changed,
             [&](TPropertyObject* p) {
               auto* c = dynamic_cast<TPr_Choose*>(p);
               return c && c->ChooseObjectID() == aOldChooseObjectID ? c : nullptr;
             },
             [&](TPr_Choose& c) { c.SetChooseObjectID(aNewChooseObjectID); });
  return InHeaderRows(FItems, [&](TPropertyList& aHeader) {
           return aHeader.FindAndReplace_ChooseID(aOldChooseObjectID, aNewChooseObjectID, aSetStatus_Changed);
         }) || own;
}

bool TPropertyList::FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID,
                                                     std::int32_t aOldRowID, std::int32_t aNewRowID,
                                                     bool aSetStatus_Changed, bool aEditOnlyNotServerSavedProps) {
  const bool own = ReplaceWhere(
             FItems, aSetStatus_Changed,
             [&](TPropertyObject* p) {
               auto* c = dynamic_cast<TPr_Choose*>(p);
               return c && aOldRowID != aNewRowID && !(aEditOnlyNotServerSavedProps && ServerSaved(c->ID())) &&
                              c->ChooseObjectID() == aChooseID &&
                              c->DefaultValueIDList().IndexOfNumber(aOldRowID) >= 0
                          ? c
                          : nullptr;
             },
             [&](TPr_Choose& c) { c.DefaultValueIDList().SearchAndReplace(aOldRowID, aNewRowID); });
  return InHeaderRows(FItems, [&](TPropertyList& aHeader) {
           return aHeader.FindAndReplace_ChooseRowIDValues(aChooseID, aTableID, aOldRowID, aNewRowID,
                                                           aSetStatus_Changed, aEditOnlyNotServerSavedProps);
         }) || own;
}

bool TPropertyList::FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID,
                                                  std::int32_t aNewID, bool aSetStatus_Changed,
                                                  bool aEditOnlyNotServerSavedProps) {
  return ReplaceGraphicLinkID<TPr_GraphicLink>(FItems, aGraphicTyp, aOldID, aNewID, aSetStatus_Changed,
                                               aEditOnlyNotServerSavedProps);
}

bool TPropertyList::FindAndReplace_ConstructionIDs(std::int32_t aZeichnungsID, std::int32_t aOldConstrID,
                                                   std::int32_t aNewConstrID, bool aSetStatus_Changed,
                                                   bool aEditOnlyNotServerSavedProps) {
  return ReplaceConstructionIDs<TPr_GraphicLink>(FItems, aZeichnungsID, aOldConstrID, aNewConstrID,
                                                 aSetStatus_Changed, aEditOnlyNotServerSavedProps);
}

bool TPropertyList::ConvertPropertyKind_ImagesToStreams() {
  const auto images = PropertiesOfClass<TPr_Image>(FItems);
  for (TPr_Image* image : images)
    ReplaceByKind(*this, *image, K::pkStream, [](TPropertyObject& aOld, TPropertyObject& aNew) {
      static_cast<TPr_Image&>(aOld).GetValue_ImageAsStream(*static_cast<TPr_Stream&>(aNew).PrepareStream());
    });
  return !images.empty();
}

bool TPropertyList::ConvertPropertyKind_StreamsToImages() {
  const auto streams = PropertiesOfClass<TPr_Stream>(FItems);
  for (TPr_Stream* stream : streams)
    ReplaceByKind(*this, *stream, K::pkImage, [](TPropertyObject& aOld, TPropertyObject& aNew) {
      const core::TMemoryStream* data = static_cast<TPr_Stream&>(aOld).Value_Stream();
      if (!data) return;
      core::TMemoryStream record(data->Bytes());
      static_cast<TPr_Image&>(aNew).SetValue_ImageAsStream(record);
    });
  return !streams.empty();
}

bool TPropertyList_Short::FindAndReplacePropertyID(std::int32_t aOldID, std::int32_t aNewID, bool) {
  bool changed = false;
  for (const auto& p : FItems) {
    if (p->ID() != aOldID) continue;
    p->SetID(aNewID);
    p->SetStatus_Changed(true);
    changed = true;
  }
  return changed;
}

bool TPropertyList_Short::FindAndReplace_LinkDocumentID(std::uint8_t aLinkTyp, std::int32_t aOldDocumentID,
                                                        std::int32_t aNewDocumentID, std::int32_t aOldDocumentID2,
                                                        std::int32_t aNewDocumentID2, bool aSetStatus_Changed,
                                                        bool aEditOnlyNotServerSavedProps) {
  bool changed = ReplaceLinkDocumentID<TPr_Link_Short>(FItems, aLinkTyp, aOldDocumentID, aNewDocumentID,
                                                       aOldDocumentID2, aNewDocumentID2, aSetStatus_Changed,
                                                       aEditOnlyNotServerSavedProps);
  for (const auto& p : FItems)
    if (auto* table = dynamic_cast<TPr_Table_Short*>(p.get()))
      changed |= table->FindAndReplace_LinkDocumentID(aLinkTyp, aOldDocumentID, aNewDocumentID, aOldDocumentID2,
                                                      aNewDocumentID2, aSetStatus_Changed,
                                                      aEditOnlyNotServerSavedProps);
  return changed;
}

bool TPropertyList_Short::FindAndReplace_LinkName(std::uint8_t aLinkTyp, std::int32_t aDocumentID,
                                                  std::int32_t aDocumentID2, const std::string& aNewLinkCaption,
                                                  bool aReplaceNameOnlyInNotServerSavedProps,
                                                  bool aSetStatus_Changed) {
  bool changed = ReplaceLinkName<TPr_Link_Short>(FItems, aLinkTyp, aDocumentID, aDocumentID2, aNewLinkCaption,
                                                 aReplaceNameOnlyInNotServerSavedProps, aSetStatus_Changed);
  for (const auto& p : FItems)
    if (auto* table = dynamic_cast<TPr_Table_Short*>(p.get()))
      for (int r = 0; r < table->RowCount(); ++r)
        changed |= table->GetRow(r)->FindAndReplace_LinkName(aLinkTyp, aDocumentID, aDocumentID2, aNewLinkCaption,
                                                             aReplaceNameOnlyInNotServerSavedProps, aSetStatus_Changed);
  return changed;
}

bool TPropertyList_Short::FindAndReplace_GraphicLinkPropertyPageID(std::int32_t aOldPageID, std::int32_t aNewPageID,
                                                                   bool aSetStatus_Changed) {
  return ReplaceWhere(
      FItems, aSetStatus_Changed,
      [&](TPropertyObject_Short* p) {
        auto* l = dynamic_cast<TPr_GraphicLink_Short*>(p);
        return l && l->LinkPropertyPageID() == aOldPageID ? l : nullptr;
      },
      [&](TPr_GraphicLink_Short& l) { l.SetLinkPropertyPageID(aNewPageID); });
}

bool TPropertyList_Short::FindAndReplace_GraphicLink_ID(std::uint8_t aGraphicTyp, std::int32_t aOldID,
                                                        std::int32_t aNewID, bool aSetStatus_Changed,
                                                        bool aEditOnlyNotServerSavedProps) {
  return ReplaceGraphicLinkID<TPr_GraphicLink_Short>(FItems, aGraphicTyp, aOldID, aNewID, aSetStatus_Changed,
                                                     aEditOnlyNotServerSavedProps);
}

bool TPropertyList_Short::FindAndReplace_ConstructionIDs(std::int32_t aZeichnungsID, std::int32_t aOldConstrID,
                                                         std::int32_t aNewConstrID, bool aSetStatus_Changed,
                                                         bool aEditOnlyNotServerSavedProps) {
  return ReplaceConstructionIDs<TPr_GraphicLink_Short>(FItems, aZeichnungsID, aOldConstrID, aNewConstrID,
                                                       aSetStatus_Changed, aEditOnlyNotServerSavedProps);
}

bool TPropertyList_Short::FindAndReplace_ChooseRowIDValues(std::int32_t aChooseID, std::int32_t aTableID,
                                                           std::int32_t aOldRowID, std::int32_t aNewRowID,
                                                           bool aSetStatus_Changed, const TUniversalList* aTypList,
                                                           bool aEditOnlyNotServerSavedProps) {
  // Only the object's own short list is re-bound, and only from its own walk: re-binding from
  // inside a table row could free the table that is being walked. It is done once, before the
  // walk, so that no value moves past the walk when an earlier one is deleted.
  TUniversalObject* owner = ParentObject();
  auto unbound = [](const TPropertyObject_Short* p) {
    if (p->PropertyKind() == K::pkChoose) return p->SourceProperty() == nullptr;
    if (const auto* table = dynamic_cast<const TPr_Table_Short*>(p))
      for (int r = 0; r < table->RowCount(); ++r)
        for (const auto& cell : *table->GetRow(r))
          if (cell->PropertyKind() == K::pkChoose && !cell->SourceProperty()) return true;
    return false;
  };
  if (owner && owner->ShortProps() == this && aTypList &&
      std::any_of(begin(), end(), [&](const auto& p) { return unbound(p.get()); })) {
    const TUniversalObject* type = aTypList->SearchObjectByTypID(owner->TypID(), false);
    if (type && type->Props()) ReferenzUpdate(type->Props());
  }
  bool changed = false;
  for (int i = 0; i < Count(); ++i) {
    TPropertyObject_Short* p = At(i);
    if (auto* table = dynamic_cast<TPr_Table_Short*>(p)) {
      changed |= table->FindAndReplace_ChooseRowIDValues(aChooseID, aTableID, aOldRowID, aNewRowID,
                                                         aSetStatus_Changed, aTypList, aEditOnlyNotServerSavedProps);
      continue;
    }
    auto* choice = dynamic_cast<TPr_Choose_Short*>(p);
    if (!choice || aOldRowID == aNewRowID || (aEditOnlyNotServerSavedProps && ServerSaved(choice->ID()))) continue;
    const auto* definition = dynamic_cast<const TPr_Choose*>(choice->SourceProperty());
    if (!definition || definition->ChooseObjectID() != aChooseID ||
        choice->ValueIDList().IndexOfNumber(aOldRowID) < 0)
      continue;
    const bool wasChanged = choice->Status_Changed();
    choice->ValueIDList().SearchAndReplace(aOldRowID, aNewRowID);
    choice->SetStatus_Changed(aSetStatus_Changed || wasChanged);
    changed = true;
  }
  return changed;
}

}  // namespace cad::object
