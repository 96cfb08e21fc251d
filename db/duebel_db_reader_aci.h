#pragma once
// The ACI 318 view of a product database reader: a load observer that keeps the ACI 318
// anchors of each anchor load in a list of the North American anchor type. Everything else is
// answered by the wrapped reader.
//
// The reader holds the view in its observer list and the view holds the reader, so the two
// keep each other alive until the observer is removed (the owner clears the reader's
// observers before it lets go of both).

#include "db/duebel_america_list.h"
#include "db/readers_intf.h"

#include <memory>

namespace db {

class IDuebelDBReaderACI {
 public:
  virtual ~IDuebelDBReaderACI() = default;
  /// The ACI 318 anchors of the last anchor load (the same list until the next load); built
  /// from the reader's list on the first call when no load was seen; nullptr when the reader
  /// holds no anchor list.
  virtual IDuebelAmericaList<model::TCustomDuebelAmerica> GetAllDuebelAmericaList() = 0;
  /// A new plain list of the same anchors; empty while there is no view list.
  virtual model::IDuebelList<model::TCustomDuebel> GetDuebelList() = 0;
};

class TDuebelDBReaderACIDecorator : public IDuebelDBObserver,
                                    public IDuebelDBReaderACI,
                                    public std::enable_shared_from_this<TDuebelDBReaderACIDecorator> {
 public:
  /// A new view on the reader, registered as its load observer.
  static std::shared_ptr<TDuebelDBReaderACIDecorator> Create(const IObserableDuebelDBReaderRef& aDuebelDBReader);
  ~TDuebelDBReaderACIDecorator() override;

  // IDuebelDBObserver
  void OnLoadDB(const model::IDuebelList<model::TCustomDuebel>& aDuebelList) override;
  /// The anchors are about to be freed: the view lets go of them.
  void OnUnloadDB() noexcept override { FAllDuebelAmericaList.reset(); }

  // IDuebelDBReaderACI
  IDuebelAmericaList<model::TCustomDuebelAmerica> GetAllDuebelAmericaList() override;
  model::IDuebelList<model::TCustomDuebel> GetDuebelList() override;

  /// The wrapped reader answers every reader call.
  const IDuebelDBReaderRef& DuebelDBReader() const { return FDuebelDBReader; }

 protected:
  explicit TDuebelDBReaderACIDecorator(const IObserableDuebelDBReaderRef& aDuebelDBReader);

  IDuebelDBReaderRef FDuebelDBReader;
  IDuebelAmericaList<model::TCustomDuebelAmerica> FAllDuebelAmericaList;
};

using TDuebelDBReaderACIDecoratorRef = std::shared_ptr<TDuebelDBReaderACIDecorator>;

}  // namespace db
