#pragma once
// The result page: the candidate anchors of the next calculation (with column filters that
// narrow them), the calculated anchors with utilisation bars and verdicts, and the forces and
// verifications of the focused result, which is the data module's current anchor result.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/forms/frm_custom.h"

class QGroupBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QUrl;

namespace app {
class TcxCheckBox;
class TcxComboBox;
}  // namespace app

namespace calc {
class TCustomNachweis;
class TDuebelResult;
}  // namespace calc
namespace model {
class TCustomDuebel;
class TDokumentDatei;
}  // namespace model

namespace anchor::ui {

class TResultEditors;

/// The roles of the grid cells besides the display text.
enum TGridRole : int {
  /// The row's model object (anchor, result or verification) as a pointer.
  kObjectRole = Qt::UserRole + 1,
  /// A utilisation cell's number: a percentage or one of the codes below.
  kUtilizationRole,
};

/// Utilisation codes: infinite or undetermined, and not applicable.
inline constexpr double kUtilizationInfinite = -1.0;
inline constexpr double kUtilizationNotApplicable = -2.0;

/// Verdict texts of the result grid.
inline constexpr int kVerdictNotApplicable = 20000603;
inline constexpr int kVerdictOverloaded = 20000055;
inline constexpr int kVerdictAcceptable = 20000054;

/// Utilisation cell and verdict of one result.
struct TResultClassification {
  double Utilization = 0.0;
  int VerdictID = kVerdictAcceptable;
};
TResultClassification ClassifyResult(const calc::TDuebelResult& aResult);
/// The utilisation cell of a verification's eta: the value, or -1 when it is infinite, NaN or -1.
double ProofUtilization(double aEta);
/// The capacity cell of a verification: its capacity as a force, or kNoCapacity for an
/// interaction or a displacement check, which have none.
QString ProofCapacityText(const calc::TCustomNachweis& aProof);
inline constexpr const char* kNoCapacity = "\u2013";
enum class TProofPicture { None, OK, Error };
TProofPicture ProofPictureFor(double aEta);
/// The default order of utilisations: acceptable ones from the highest down, then overloaded
/// ones from the lowest up, then infinite, then not applicable. -1, 0 or 1.
int CompareUtilization(double e1, double e2);
/// "∞", "-" or "%.2f %%".
QString UtilizationCaption(double aCell);
/// Draws a whole utilisation cell: background, bar up to min(value, 100) % of the width, caption.
void PaintUtilizationCell(QPainter& aPainter, const QRect& aRect, double aCell, bool aSelected,
                          const QColor& aSelectedColor);
/// Green for 0 to 100, red above 100 and for the codes; invalid otherwise.
QColor VerdictColor(double aCell);

/// Rows appended in record order; each cell holds a display text, and a utilisation column a
/// number in kUtilizationRole. Every row keeps its model object.
class TGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  struct TRow {
    std::vector<QString> Texts;
    double Utilization = 0.0;
    /// A picture cell's value: the picture as a bitmap file (app::GraphicToString); empty for none.
    std::string Picture;
    const void* Object = nullptr;
  };
  TGridModel(int aColumnCount, int aUtilizationColumn, int aVerdictColumn, QObject* aParent);
  int rowCount(const QModelIndex& aParent = {}) const override;
  int columnCount(const QModelIndex& aParent = {}) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole) const override;
  void SetCaption(int aColumn, const QString& aCaption);
  void Clear();
  void Append(TRow aRow);
  /// Replaces all rows at once: one reset instead of one insertion per row.
  void Assign(std::vector<TRow> aRows);
  void SetText(int aRow, int aColumn, const QString& aText);
  const TRow& Row(int aRow) const { return FRows[static_cast<std::size_t>(aRow)]; }
  template <class T>
  T* ObjectOf(int aRow) const {
    return aRow >= 0 && aRow < rowCount() ? static_cast<T*>(const_cast<void*>(Row(aRow).Object)) : nullptr;
  }

 private:
  std::vector<QString> FCaptions;
  std::vector<TRow> FRows;
  int FUtilizationColumn;
  int FVerdictColumn;
};

/// Sorting through a compare handler and the column filters of the candidate list.
class TGridProxy : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  using TCompare = std::function<int(int aColumn, int aRow1, int aRow2)>;
  explicit TGridProxy(QObject* aParent) : QSortFilterProxyModel(aParent) {}
  void SetCompare(TCompare aCompare) { FCompare = std::move(aCompare); }
  /// Only rows whose text in that column is one of aValues pass; an empty set removes the filter.
  void SetColumnFilter(int aColumn, std::set<QString> aValues);
  void ClearColumnFilters();
  bool Filtered() const { return !FFilters.empty(); }
  const std::map<int, std::set<QString>>& ColumnFilters() const { return FFilters; }

 protected:
  bool lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const override;
  bool filterAcceptsRow(int aSourceRow, const QModelIndex& aSourceParent) const override;

 private:
  TCompare FCompare;
  std::map<int, std::set<QString>> FFilters;
};

/// Draws the utilisation bars.
class TUtilizationDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
};

/// One grid: a table view over its model through the sorting proxy.
class TGridView : public QTableView {
  Q_OBJECT
 public:
  TGridView(int aColumnCount, int aUtilizationColumn, int aVerdictColumn, QWidget* aParent);
  TGridModel* Model() const { return FModel; }
  TGridProxy* Proxy() const { return FProxy; }
  /// The record (model row) of the focused row; -1 for none.
  int FocusedRecord() const;
  /// Focuses the row of that record when it is shown and scrolls it into view; false otherwise.
  bool FocusRecord(int aRecord);
  /// The records of the shown rows in display order.
  std::vector<int> ShownRecords() const;
  /// The text the view shows while it has no rows.
  const QString& EmptyText() const { return FEmptyText; }
  void SetEmptyText(const QString& aText);
  /// The columns share the view's width: each is as wide as its content and header, and
  /// when they do not fit, the first column (the name, whose tooltip keeps the whole text)
  /// gives way down to its header first, then the other columns wider than their header in
  /// proportion (their texts end in an ellipsis). Runs again whenever the view's width changes.
  /// With columns kept whole, those keep their widest value: the other columns give way
  /// first, down to their headers, then the name down to its header, then the kept columns'
  /// headers down to their values, then the other columns and the name below their headers
  /// (down to the header's least section size); the kept values only after all of them.
  void FitColumns();
  /// The columns whose values stay whole while another column can give way (none: the name
  /// gives way first).
  void SetKeptWhole(std::vector<int> aColumns);
  /// The width the frame needs to show every column whole.
  int ContentWidth() const;

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;
  void updateGeometries() override;

 private:
  /// Per column: the least width (the header's) and the wanted width (content or header).
  std::vector<std::pair<int, int>> ColumnWidths() const;

  TGridModel* FModel;
  TGridProxy* FProxy;
  QString FEmptyText;
  bool FFitting = false;
  std::vector<int> FKeptWhole;
};

class TfrmResult : public app::TfrmCustom {
  Q_OBJECT
 public:
  enum TAnchorColumn { gcAnchorName, gcAnchorSteel, gcAnchorDiameter, gcAnchorHef, kAnchorColumns };
  enum TResultColumn {
    gcResultAnchorName,
    gcResultSteel,
    gcResultDiameter,
    gcResultHef,
    gcResultUtilization,
    gcResultResults,
    kResultColumns
  };
  enum TForceColumn { gcForceAnchorIndex, gcForceNu, gcForceVu, kForceColumns };
  enum TProofColumn { gcProofName, gcProofCapacity, gcProofUtilization, gcProofResults, kProofColumns };

  /// Opens a checked address (a web address or a local document); true when it opened.
  using TUrlOpener = std::function<bool(const QUrl&)>;

  explicit TfrmResult(QWidget* aOwner = nullptr);
  ~TfrmResult() override;
  void Init() override;
  void InitEditors() override;
  void NotifyChange(int aLastChangedItem) override;
  void LoadResStrings() override;
  void UpdateVisibilities() override;
  /// Empties the result, force and verification grids.
  void ClearResult();
  /// Refills the result grid from the data module's result holder.
  void UpdateResult();
  /// Rebuilds the approval and document menus from the current anchor result's product group.
  virtual void InitDocuments();
  /// The filter back to its defaults, the column filters gone, a new calculation queued; the
  /// project is marked changed only when the stored filter changed.
  void ResetFilterClick();
  /// The focused candidate's name and family picture, then its documents.
  void ShowSelectedAnchor();
  void ClearDocumentMenus();
  QAction* AddDocumentButton(QMenu* aMenu, const model::TDokumentDatei* aFile);
  QAction* AddMenuSeparator(QMenu* aMenu);
  QAction* AddLinkButton(QMenu* aMenu, const QString& aText);
  void DocumentButtonClick(QAction* aEntry);
  void WebLinkClick(QAction* aEntry);
  /// What opens documents and links; QDesktopServices unless a test records them.
  void SetUrlOpener(TUrlOpener aOpener) { FUrlOpener = std::move(aOpener); }

  /// Sets a column filter of the candidate list as the user does through the header menu.
  void SetAnchorColumnFilter(int aColumn, std::set<QString> aValues);
  /// The values a candidate column offers as filters: its texts, distinct, in natural order.
  QStringList AnchorColumnGetFilterValues(int aColumn) const;
  const model::TCustomDuebel* GetFocusedAnchor() const;
  calc::TDuebelResult* GetFocusedResult() const;
  void FocusAnchorByID(int aID);
  void FocusResultByAnchorID(int aID);
  void FocusResult(const calc::TDuebelResult* aResult);

  QSplitter* spMain = nullptr;
  QWidget* lgFilter = nullptr;
  TGridView* grdAnchor = nullptr;
  TGridView* grdResult = nullptr;
  TGridView* grdForce = nullptr;
  TGridView* grdProof = nullptr;
  TGridModel* gtvAnchor = nullptr;
  TGridModel* gtvResult = nullptr;
  TGridModel* gtvForce = nullptr;
  TGridModel* gtvProof = nullptr;

  // The filters, the focused candidate and the document menus.
  app::TcxCheckBox* chkFilterMechanicalAnchors = nullptr;
  app::TcxCheckBox* chkFilterAdhesiveAnchors = nullptr;
  app::TcxCheckBox* chkFilterRebar = nullptr;
  app::TcxCheckBox* chkFilterThreadedRod = nullptr;
  app::TcxComboBox* cbFilterDiameterUnit = nullptr;
  QToolButton* btnResetFilter = nullptr;
  QGroupBox* lgAnchor = nullptr;
  QLabel* imgAnchor = nullptr;
  QToolButton* btnApproval = nullptr;
  QToolButton* btnDocument = nullptr;
  QMenu* bpmApproval = nullptr;
  QMenu* bpmDocument = nullptr;
  TResultEditors* Editors() const { return FEditors.get(); }

 protected:
  /// Opens through the opener; the shell is never involved.
  void OpenUrl(const QUrl& aUrl) const;

 private:
  void BuildFilterGroup();
  void BuildAnchorGroup();
  bool IsACI318() const;
  void ConfigureGridView(TGridView& aView);
  void FillAnchorList();
  void ApplyAnchorListFilter();
  void AnchorListFilterChanged();
  void FillResults();
  void FillForces();
  void FitForceGrid();
  void FillProofs();
  void AddProofRow(const calc::TCustomNachweis* aProof);
  int DataControllerCompare(const TGridModel& aModel, int aColumn, int aRow1, int aRow2) const;
  void GridFocusedRecordChanged(TGridView& aView);
  void ShowAnchorHeaderMenu(const QPoint& aPos);
  void TranslateResultTexts();
  void TranslateProofNames();
  // Set while a grid refills, so that its focus changes select nothing.
  bool FFillingResult = false;
  std::unique_ptr<TResultEditors> FEditors;
  TUrlOpener FUrlOpener;
};

}  // namespace anchor::ui
