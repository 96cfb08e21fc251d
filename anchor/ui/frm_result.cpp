/*
 * Draws the result page: filters and candidate anchors on the left, results over their forces and
 * verifications on the right. FillAnchorList fills the candidates from the data module and writes
 * the shown ones back to its current lists. UpdateResult turns the calculated results into
 * classified rows, sorts them and focuses one. Focusing a result leads through
 * GridFocusedRecordChanged, which fills the two lower grids, records the choice in the data module
 * and moves the candidate focus along. FFillingResult silences that handler during refills, so a
 * row has to be focused after the flag is restored. Rows carry plain pointers to anchors, results
 * and verifications and do not own them.
 */
#include "anchor/ui/frm_result.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/class_registry.h"
#include "anchor/ui/main_common.h"
#include "anchor/ui/result_editors.h"
#include "app/forms/cx_editors.h"
#include "app/forms/graphic_to_string.h"
#include "app/project/filter.h"
#include "app/project/page_values.h"
#include "app/language_resources.h"
#include "app/utils.h"
#include "core/format/number_format.h"
#include "calc/custom_nachweis.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "core/units/quantity_values.h"
#include "model/anchors/custom_duebel_aci318.h"
#include "model/anchors/custom_duebel_eu.h"

namespace anchor::ui {

namespace {

const QColor kBarGreen(204, 255, 204);
const QColor kBarRed(255, 204, 204);

// Three-way comparison giving -1, 0 or 1. A NaN is neither below nor above anything and so
// compares as equal.
int Cmp(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Both ends belong to the range: 0 and 100 are in, 100.01 and NaN are out.
bool InRange(double e) { return e >= 0.0 && e <= 100.0; }

using detail::Text;

QString Str(const std::string& s) { return QString::fromStdString(s); }

// The steel of an anchor; a material the display texts do not know ("?", as the sample's
// mechanical ACI anchors of material "other") shows as "-", the page's sign for "none".
QString SteelText(const app::TToStr& aToStr, const model::TCustomDuebel* aAnchor) {
  const std::string text = aToStr.Material(aAnchor->Material(), aAnchor->Festigkeitsklasse());
  return text == "?" ? QStringLiteral("-") : QString::fromStdString(text);
}

QString ForceText(double aValue) { return Str(core::TForceValue::AsString(aValue, true, false, false, 0)); }

// The verification grid's pictures as its picture cells hold them.
const std::string& ProofPicture(TProofPicture aPicture) {
  // A reference is returned, so the texts need to outlive the call. Each picture is encoded on
  // first use and then shared by the rows; none gives the third case something to refer to.
  static const std::string ok = app::GraphicToString(QImage(":/anchor_ui/iciOK.png"));
  static const std::string error = app::GraphicToString(QImage(":/anchor_ui/iciError.png"));
  static const std::string none;
  return aPicture == TProofPicture::OK ? ok : aPicture == TProofPicture::Error ? error : none;
}

}  // namespace

// ------------------------------------------------------------------ classification

TResultClassification ClassifyResult(const calc::TDuebelResult& aResult) {
  // A result without a combination or without any verification carried out has nothing that
  // could be acceptable: its utilisation 0 would otherwise read as a passing anchor.
  if (aResult.IsNotApplicable()) return {kUtilizationNotApplicable, kVerdictNotApplicable};
  // In percent: 100 means fully used.
  double eta = aResult.MaxAuslastung();
  // The maximum passes over a NaN eta, which would then read as a lower, passing figure:
  // a verification whose eta is NaN makes the result undeterminable, shown as infinite.
  const calc::TLastKombination* k = aResult.LastKombinationMax();
  // The NaN search covers the load case of the governing combination, and there the verifications
  // that were carried out.
  const calc::TLastfallResult* lf = k ? k->LastfallResult() : nullptr;
  if (lf && lf->FNachweise)
    for (const calc::TCustomNachweis* n : *lf->FNachweise)
      if (n->NachweisGefuehrt() && std::isnan(n->FEta)) eta = kUtilizationInfinite;
  // This has to come before the comparison with 100. NaN > 100 and -1 > 100 are both false, so
  // either would fall through to the last line and read as acceptable.
  if (std::isnan(eta) || std::isinf(eta) || eta == -1.0) return {kUtilizationInfinite, kVerdictOverloaded};
  // The limit itself passes: 100.0 is acceptable, 100.01 is overloaded.
  if (eta > 100.0) return {eta, kVerdictOverloaded};
  return {eta, kVerdictAcceptable};
}

QString ProofCapacityText(const calc::TCustomNachweis& aProof) {
  // An interaction compares utilisations and a displacement check lengths: neither has a
  // resistance, and its stored capacity of 0 is no value.
  const calc::TNachweisType type = aProof.NachweisType();
  if (type == calc::TNachweisType::nwtInteraktion || type == calc::TNachweisType::nwtVerschiebung)
    return QString::fromUtf8(kNoCapacity);
  return ForceText(aProof.Capacity());
}

// Brings NaN, both infinities and -1 to the one value that caption, colour and bar recognise by an
// equality test. A NaN left in the cell would fail that test, because it equals nothing.
double ProofUtilization(double aEta) {
  return std::isfinite(aEta) && aEta != -1.0 ? aEta : kUtilizationInfinite;
}

// Takes the raw eta, before ProofUtilization replaces it. So 80 gives the OK picture, 100.5, NaN
// and -1 give the error picture, and another negative figure such as -5 gives none.
TProofPicture ProofPictureFor(double aEta) {
  if (!std::isfinite(aEta) || aEta == -1.0 || aEta > 100.0) return TProofPicture::Error;
  return aEta >= 0.0 ? TProofPicture::OK : TProofPicture::None;
}

// Orders the result grid so that an ascending sort puts the best used passing anchor first.
// Figures from 0 to 100 come first in falling order, then those over 100 in rising order, then
// negative ones by magnitude: 120, 40, -2, 95, 300 becomes 95, 40, 120, 300, -2. NaN has no place
// in this order and must be replaced before, as ClassifyResult does.
int CompareUtilization(double e1, double e2) {
  // The swapped arguments make the order fall: for 95 and 40 this is Cmp(40, 95), which is -1, so
  // 95 goes first.
  if (InRange(e1) && InRange(e2)) return Cmp(e2, e1);
  if ((e1 < 0 && e2 < 0) || (e1 > 100 && e2 > 100)) return Cmp(std::fabs(e1), std::fabs(e2));
  if (InRange(e1)) return -1;
  // The other figure is here either negative, and goes behind, or within 0 to 100, and goes ahead.
  if (e1 > 100) return e2 < 0 ? -1 : 1;
  return 1;
}

QString UtilizationCaption(double aCell) {
  // The two special values are matched exactly, so they have to reach the cell unchanged by any
  // arithmetic. They are caught before formatting, which would print them as ordinary percentages.
  if (aCell == kUtilizationInfinite) return QStringLiteral("∞");
  if (aCell == kUtilizationNotApplicable) return QStringLiteral("-");
  // "%.2f %%" with the program's format settings: the C locale Qt chose at start has no say.
  return QString::fromStdString(core::FormatFixed(aCell, 2) + " %");
}

// Answers an invalid colour for a figure that is neither special nor at least 0. The model then
// gives no foreground at all and the view keeps its normal text colour.
QColor VerdictColor(double aCell) {
  if (aCell == kUtilizationInfinite || aCell == kUtilizationNotApplicable || aCell > 100.0) return Qt::red;
  if (InRange(aCell)) return QColor(0, 128, 0);
  return {};
}

void PaintUtilizationCell(QPainter& aPainter, const QRect& aRect, double aCell, bool aSelected,
                          const QColor& aSelectedColor) {
  // 1000 only has to lie above 100: the clamp below then fills the whole cell and the colour test
  // picks red. A cell that is not applicable counts as 0 and gets no bar.
  const double value =
      aCell == kUtilizationInfinite ? 1000.0 : (aCell == kUtilizationNotApplicable ? 0.0 : aCell);
  // Keeps the bar inside the cell: 250 % fills it just as 100 % does, and a negative figure draws
  // nothing.
  const double share = std::clamp(value, 0.0, 100.0) / 100.0;
  // A cell 200 pixels wide at 62.5 % gets a bar of 125 pixels; one of 25 pixels at 50 % comes to
  // 12.5 and gets 12.
  const int width = static_cast<int>(std::nearbyint(aRect.width() * share));  // half to even
  // The view paints its other cells with the same painter, so the pen set here must not remain on
  // it.
  aPainter.save();
  aPainter.fillRect(aRect, aSelected ? aSelectedColor : QColor(Qt::white));
  // The colour is chosen from the unclamped value. The share ends at 1 and could not tell 100 %
  // from 250 %.
  aPainter.fillRect(QRect(aRect.left(), aRect.top(), width, aRect.height()), value <= 100.0 ? kBarGreen : kBarRed);
  aPainter.setPen(Qt::black);
  aPainter.drawText(aRect.adjusted(2, 0, -2, 0), Qt::AlignCenter, UtilizationCaption(aCell));
  aPainter.restore();
}

// ------------------------------------------------------------------ grid model

TGridModel::TGridModel(int aColumnCount, int aUtilizationColumn, int aVerdictColumn, QObject* aParent)
    : QAbstractTableModel(aParent),
      FCaptions(static_cast<std::size_t>(aColumnCount)),
      FUtilizationColumn(aUtilizationColumn),
      FVerdictColumn(aVerdictColumn) {}

// Qt also asks for the children of a cell; a flat table has to answer 0 there, or views would take
// it for a tree.
int TGridModel::rowCount(const QModelIndex& aParent) const {
  return aParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TGridModel::columnCount(const QModelIndex& aParent) const {
  return aParent.isValid() ? 0 : static_cast<int>(FCaptions.size());
}

// Answers for one cell by role: text, raw utilisation, the object behind the row, picture and text
// colour. An index that is invalid or past the last row gets an empty answer.
QVariant TGridModel::data(const QModelIndex& aIndex, int aRole) const {
  if (!aIndex.isValid() || aIndex.row() >= rowCount()) return {};
  const TRow& row = Row(aIndex.row());
  const int column = aIndex.column();
  switch (aRole) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // The percentage is made from the number at each request, so the row's own text for this
      // column is never read and may stay blank. Column filters compare with this same caption.
      if (column == FUtilizationColumn) return UtilizationCaption(row.Utilization);
      // A row may hold fewer texts than the grid has columns; the rest show blank.
      return column < static_cast<int>(row.Texts.size()) ? row.Texts[static_cast<std::size_t>(column)] : QString();
    case kUtilizationRole:
      // An invalid answer outside the utilisation column tells TUtilizationDelegate to paint the
      // cell the standard way.
      return column == FUtilizationColumn ? QVariant(row.Utilization) : QVariant();
    case kObjectRole:
      // QVariant stores a non-const void pointer, hence the cast. The model itself never changes
      // or deletes the object.
      return QVariant::fromValue(const_cast<void*>(row.Object));
    case Qt::DecorationRole:
      // Grids built without a utilisation column pass -1 and never show a picture. A row with an
      // empty picture leaves the cell to its text.
      if (column != FVerdictColumn || FUtilizationColumn < 0 || row.Picture.empty()) return {};
      return QPixmap::fromImage(app::StringToGraphic(row.Picture));
    case Qt::ForegroundRole:
      // The verdict text of the result grid; the verification grid's verdict is a picture.
      if (column == FVerdictColumn && row.Picture.empty()) {
        // The colour comes from the figure and not from the verdict text, so it stays right when
        // the text is translated.
        const QColor c = VerdictColor(row.Utilization);
        if (c.isValid()) return c;
      }
      return {};
    default:
      return {};
  }
}

QVariant TGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
  // The tooltip keeps a caption whole that a narrow column cuts.
  if (aOrientation == Qt::Horizontal && (aRole == Qt::DisplayRole || aRole == Qt::ToolTipRole) && aSection >= 0 &&
      aSection < columnCount())
    return FCaptions[static_cast<std::size_t>(aSection)];
  return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
}

// aColumn must lie below the column count given to the constructor, since the captions are sized
// there and never grow. The signal makes the header draw the new text.
void TGridModel::SetCaption(int aColumn, const QString& aCaption) {
  FCaptions[static_cast<std::size_t>(aColumn)] = aCaption;
  emit headerDataChanged(Qt::Horizontal, aColumn, aColumn);
}

// The reset makes attached views drop their current row and selection, so a row that should be
// focused has to be focused again afterwards. The objects behind the rows are not deleted.
void TGridModel::Clear() {
  beginResetModel();
  FRows.clear();
  endResetModel();
}

void TGridModel::Append(TRow aRow) {
  const int at = rowCount();
  // Qt requires the range to be announced before the rows change and closed after it; the proxy
  // would otherwise map to rows it does not know.
  beginInsertRows({}, at, at);
  FRows.push_back(std::move(aRow));
  endInsertRows();
}

// Replaces all rows in a single reset, so proxy and view react once and not once per row. As after
// Clear, no row is current afterwards.
void TGridModel::Assign(std::vector<TRow> aRows) {
  beginResetModel();
  FRows = std::move(aRows);
  endResetModel();
}

// Row and column must exist in the row's own texts, which can be fewer than the columns. The
// signal lets proxy and view take up the new text without a refill, so the focus can stay where it
// is.
void TGridModel::SetText(int aRow, int aColumn, const QString& aText) {
  FRows[static_cast<std::size_t>(aRow)].Texts[static_cast<std::size_t>(aColumn)] = aText;
  emit dataChanged(index(aRow, aColumn), index(aRow, aColumn));
}

// ------------------------------------------------------------------ proxy and delegate

void TGridProxy::SetColumnFilter(int aColumn, std::set<QString> aValues) {
  // An empty set means no filter on this column. Stored as it is, it would match no text and hide
  // all rows.
  if (aValues.empty())
    FFilters.erase(aColumn);
  else
    FFilters[aColumn] = std::move(aValues);
  invalidateFilter();
}

void TGridProxy::ClearColumnFilters() {
  FFilters.clear();
  invalidateFilter();
}

// Sorts through the comparison set by the page. Qt hands in indexes of the source model, so the
// comparison gets record numbers and can look up the rows directly.
bool TGridProxy::lessThan(const QModelIndex& aLeft, const QModelIndex& aRight) const {
  if (!FCompare) return QSortFilterProxyModel::lessThan(aLeft, aRight);
  const int c = FCompare(aLeft.column(), aLeft.row(), aRight.row());
  // Equal rows keep their record order, so a sort is stable and repeatable.
  return c != 0 ? c < 0 : aLeft.row() < aRight.row();
}

// A row has to pass the filter of each filtered column, and within one column any of the chosen
// values will do. With a steel and a diameter chosen, just the anchors having both remain.
bool TGridProxy::filterAcceptsRow(int aSourceRow, const QModelIndex& aSourceParent) const {
  for (const auto& [column, values] : FFilters) {
    // Compared is the text as displayed, the same text AnchorColumnGetFilterValues offers for
    // choice.
    const QString text = sourceModel()->index(aSourceRow, column, aSourceParent).data().toString();
    if (!values.contains(text)) return false;
  }
  return true;
}

void TUtilizationDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption,
                                 const QModelIndex& aIndex) const {
  const QVariant cell = aIndex.data(kUtilizationRole);
  // Cells without a utilisation figure go to the standard painting.
  if (!cell.isValid()) return QStyledItemDelegate::paint(aPainter, aOption, aIndex);
  PaintUtilizationCell(*aPainter, aOption.rect, cell.toDouble(), aOption.state & QStyle::State_Selected,
                       aOption.palette.color(QPalette::Highlight));
}

// ------------------------------------------------------------------ grid view

TGridView::TGridView(int aColumnCount, int aUtilizationColumn, int aVerdictColumn, QWidget* aParent)
    : QTableView(aParent),
      FModel(new TGridModel(aColumnCount, aUtilizationColumn, aVerdictColumn, this)),
      FProxy(new TGridProxy(this)) {
  FProxy->setSourceModel(FModel);
  setModel(FProxy);
  // A view does not take ownership of its delegates; the parent given here deletes this one
  // together with the view.
  if (aUtilizationColumn >= 0) setItemDelegateForColumn(aUtilizationColumn, new TUtilizationDelegate(this));
}

// Answers the row in the model, not the row on the screen, so the number still finds the right
// record after sorting or filtering. It is -1 when no row is current.
int TGridView::FocusedRecord() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? FProxy->mapToSource(current).row() : -1;
}

bool TGridView::FocusRecord(int aRecord) {
  // A record hidden by a filter has no place in the proxy and maps to an invalid index; the focus
  // then stays as it was and the caller gets false.
  const QModelIndex shown = FProxy->mapFromSource(FModel->index(aRecord, 0));
  if (!shown.isValid()) return false;
  // Rows that came with a refill are laid out later: until then the scroll bar has the old
  // range and cannot reach the row, so the layout comes first.
  executeDelayedItemsLayout();
  // When the row differs from the current one this emits currentRowChanged, which runs
  // GridFocusedRecordChanged before the call returns.
  setCurrentIndex(shown);
  scrollTo(shown);
  return true;
}

// Model rows in screen order, with filter and sort applied. ApplyAnchorListFilter depends on both.
std::vector<int> TGridView::ShownRecords() const {
  std::vector<int> records;
  for (int i = 0; i < FProxy->rowCount(); ++i) records.push_back(FProxy->mapToSource(FProxy->index(i, 0)).row());
  return records;
}

void TGridView::SetEmptyText(const QString& aText) {
  FEmptyText = aText;
  viewport()->update();
}

// One pair per column: the width its header needs, and the larger of that and what its cells need.
std::vector<std::pair<int, int>> TGridView::ColumnWidths() const {
  std::vector<std::pair<int, int>> widths;
  const QHeaderView* header = horizontalHeader();
  for (int c = 0; c < FProxy->columnCount(); ++c) {
    if (isColumnHidden(c)) {
      // A hidden column still gets its entry, because callers use the position in the list as the
      // column number.
      widths.emplace_back(0, 0);
      continue;
    }
    const int least = header->sectionSizeHint(c);
    widths.emplace_back(least, std::max(least, sizeHintForColumn(c)));
  }
  return widths;
}

// The width at which no column has to give way. Columns wanting 60, 90 and 90, a frame of 1 pixel
// on each side and a scroll bar of 16 come to 258.
int TGridView::ContentWidth() const {
  int width = 2 * frameWidth();
  for (const auto& [least, wanted] : ColumnWidths()) width += wanted;
  if (verticalScrollBar()->isVisible()) width += verticalScrollBar()->width();
  return width;
}

namespace {

// Takes up to aExcess off the sizes of aColumns down to their floors, each column giving in
// proportion to what it has above its floor; answers what was taken.
int TakeExcess(const std::vector<std::size_t>& aColumns, const std::vector<int>& aFloors, std::vector<int>& aSizes,
               int aExcess) {
  long long room = 0;
  // A column already at or below its floor counts as 0, so it neither gives anything nor reduces
  // the room of the others.
  for (std::size_t c : aColumns) room += std::max(0, aSizes[c] - aFloors[c]);
  int taken = 0;
  for (std::size_t c : aColumns) {
    // Also ends at once for an excess of 0, so a later pass does nothing when an earlier one has
    // freed enough.
    if (taken >= aExcess || room <= 0) break;
    const int own = std::max(0, aSizes[c] - aFloors[c]);
    // Rounded up, so that rounding leaves no pixel of the excess behind. With 60 and 20 pixels
    // above the floors and an excess of 10, the shares are 7.5 and 2.5, rounded to 8 and 3. The
    // product is formed in 64 bits so that it cannot overflow an int.
    const int share = static_cast<int>((static_cast<long long>(aExcess) * own + room - 1) / room);
    // Keeps the column at or above its floor and the sum at or below the excess: in the example
    // the second column gives 2 and not 3, which makes 10.
    const int cut = std::min({share, own, aExcess - taken});
    aSizes[c] -= cut;
    taken += cut;
  }
  return taken;
}

}  // namespace

// Names the columns whose values are cut last when space is short, and refits at once.
void TGridView::SetKeptWhole(std::vector<int> aColumns) {
  FKeptWhole = std::move(aColumns);
  FitColumns();
}

void TGridView::FitColumns() {
  // Resizing a section can make the view update its geometry, and updateGeometries calls back
  // here. The flag ends that circle.
  if (FFitting) return;
  FFitting = true;
  const std::vector<std::pair<int, int>> widths = ColumnWidths();
  // The viewport excludes frame and scroll bar, so this is the width the columns really share.
  const int available = viewport()->width();
  int wanted = 0;
  std::vector<int> sizes, headers, least;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    wanted += widths[c].second;
    sizes.push_back(widths[c].second);
    headers.push_back(widths[c].first);
    // The last floor, below the header's own need. Hidden columns have both size and floor 0 and
    // take no part in the sharing.
    least.push_back(isColumnHidden(static_cast<int>(c)) ? 0 : std::min(widths[c].first, horizontalHeader()->minimumSectionSize()));
  }
  if (wanted > available && !sizes.empty()) {
    int excess = wanted - available;
    // Column 0 is the name and is treated apart from the others, so the loop below starts at 1.
    std::vector<std::size_t> name{0}, others, kept;
    std::vector<int> values = least;
    for (std::size_t c = 1; c < widths.size(); ++c) {
      if (std::find(FKeptWhole.begin(), FKeptWhole.end(), static_cast<int>(c)) == FKeptWhole.end()) {
        others.push_back(c);
      } else if (!isColumnHidden(static_cast<int>(c))) {
        // Hidden columns are left out, so an empty list means that no kept column is visible.
        kept.push_back(c);
        // The floor of a kept column is what its cells need, without its header: not below the
        // last floor and not above the present size.
        values[c] = std::min(sizes[c], std::max(least[c], sizeHintForColumn(static_cast<int>(c))));
      }
    }
    if (kept.empty()) {
      // The name first, down to its header (a cut name keeps its tooltip, a cut number or
      // verdict says nothing), then the others in proportion, down to theirs.
      excess -= TakeExcess(name, headers, sizes, excess);
      TakeExcess(others, headers, sizes, excess);
    } else {
      // The rows differ in the kept values (a diameter, an embedment depth): those stay whole.
      // The others give way first, down to their headers, then the name down to its; then
      // the kept columns' headers down to their values (the header's tooltip keeps its
      // caption), then the others and the name below their headers; the kept values only
      // when nothing else is left.
      excess -= TakeExcess(others, headers, sizes, excess);
      excess -= TakeExcess(name, headers, sizes, excess);
      excess -= TakeExcess(kept, values, sizes, excess);
      std::vector<std::size_t> rest = others;
      rest.push_back(0);
      excess -= TakeExcess(rest, least, sizes, excess);
      TakeExcess(kept, least, sizes, excess);
    }
  } else if (wanted < available && !sizes.empty()) {
    // Room to spare goes to the first column, the name.
    sizes.front() += available - wanted;
  }
  for (std::size_t c = 0; c < sizes.size(); ++c)
    if (!isColumnHidden(static_cast<int>(c))) horizontalHeader()->resizeSection(static_cast<int>(c), sizes[c]);
  FFitting = false;
}

void TGridView::paintEvent(QPaintEvent* aEvent) {
  // The base paints first; the text would otherwise be covered by the empty table.
  QTableView::paintEvent(aEvent);
  // Counts the rows of the proxy, so the text also appears when the column filters hide all
  // records.
  if (FProxy->rowCount() > 0 || FEmptyText.isEmpty()) return;
  QPainter painter(viewport());
  painter.setPen(QColor(96, 96, 96));
  painter.drawText(viewport()->rect().adjusted(4, 8, -4, -4), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   FEmptyText);
}

void TGridView::resizeEvent(QResizeEvent* aEvent) {
  QTableView::resizeEvent(aEvent);
  FitColumns();
}

void TGridView::updateGeometries() {
  QTableView::updateGeometries();
  // A vertical scroll bar that came or went changes the width the columns share.
  FitColumns();
}

// ------------------------------------------------------------------ the page

TfrmResult::TfrmResult(QWidget* aOwner) : TfrmCustom(aOwner) { setObjectName("frmResult"); }

TfrmResult::~TfrmResult() = default;

// Without a data module or a current position the answer is false, and callers take the European
// branch. It is asked anew each time, so a change of the design method needs no further step here.
bool TfrmResult::IsACI318() const {
  const app::TdmAnchor* dm = app::dmAnchor();
  const app::TAnchorPosition* position = dm ? dm->GetCurrentPosition() : nullptr;
  return position && position->DesignMethod() == model::TVerfahrenSelect::veACI318;
}

void TfrmResult::Init() {
  TfrmCustom::Init();
  // A style sheet left on the page could override the palette colour set next.
  setStyleSheet({});
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xE3, 0xE4, 0xE4));  // 15000803
  setPalette(p);
  setAutoFillBackground(true);

  // The left half: filters and candidates.
  lgFilter = new QWidget(lcMain);
  lgFilter->setObjectName("lgFilter");
  BuildFilterGroup();
  // The two -1 say that this grid has neither a utilisation nor a verdict column; the same holds
  // for the force grid.
  grdAnchor = new TGridView(kAnchorColumns, -1, -1, lcMain);
  grdAnchor->setObjectName("grdAnchor");
  grdAnchor->SetKeptWhole({gcAnchorDiameter, gcAnchorHef});
  lgMain->addWidget(lgFilter);
  lgMain->addWidget(grdAnchor, 1);
  BuildAnchorGroup();
  lcMain->setMinimumWidth(250);

  // The right half: results over forces and verifications.
  auto* lcMainClient = new QWidget(this);
  lcMainClient->setObjectName("lcMainClient");
  auto* right = new QVBoxLayout(lcMainClient);
  right->setContentsMargins(1, 1, 1, 1);
  grdResult = new TGridView(kResultColumns, gcResultUtilization, gcResultResults, lcMainClient);
  grdResult->setObjectName("grdResult");
  grdForce = new TGridView(kForceColumns, -1, -1, lcMainClient);
  grdForce->setObjectName("grdForce");
  grdProof = new TGridView(kProofColumns, gcProofUtilization, gcProofResults, lcMainClient);
  grdProof->setObjectName("grdProof");
  // Just the starting width: FitForceGrid widens the grid when its forces need more.
  grdForce->setFixedWidth(250);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(grdForce);
  bottom->addWidget(grdProof, 1);
  right->addWidget(grdResult, 1);
  right->addLayout(bottom);

  // The base form lays its layout control out alone; the splitter takes both halves.
  QLayout* own = layout();
  // The old layout has to let go of the left half before the splitter takes it over, as a widget
  // is placed by one layout or splitter at a time.
  if (own) own->removeWidget(lcMain);
  spMain = new QSplitter(Qt::Horizontal, this);
  spMain->setObjectName("spMain");
  spMain->setHandleWidth(6);
  spMain->setChildrenCollapsible(false);
  spMain->setStyleSheet("QSplitter::handle { background: white; }");
  // A splitter respects the maximum width of its parts, so a limit on the left half would keep the
  // user from widening it.
  lcMain->setMaximumWidth(QWIDGETSIZE_MAX);
  lcMain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  spMain->addWidget(lcMain);
  spMain->addWidget(lcMainClient);
  // Extra width of the window goes to the right half.
  spMain->setStretchFactor(1, 1);
  spMain->setSizes({330, 670});
  if (!own) own = new QVBoxLayout(this);
  own->setContentsMargins(0, 0, 0, 0);
  own->addWidget(spMain);

  // The rest of the page works with these model pointers. They are set before ConfigureGridView,
  // whose sorting compares models against them, and a null one tells LoadResStrings and the fill
  // methods that the page is not built yet.
  gtvAnchor = grdAnchor->Model();
  gtvResult = grdResult->Model();
  gtvForce = grdForce->Model();
  gtvProof = grdProof->Model();
  for (TGridView* view : {grdAnchor, grdResult, grdForce, grdProof}) ConfigureGridView(*view);
  // The forces and verifications only show the focused result: no editing, no selection and no
  // focus, yet enabled, so that wheel and scroll bar reach every row and the text keeps its
  // colour.
  for (TGridView* view : {grdForce, grdProof}) {
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
  }

  grdAnchor->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grdAnchor->horizontalHeader(), &QWidget::customContextMenuRequested, this,
          &TfrmResult::ShowAnchorHeaderMenu);
  // Comes last because both calls need the finished grids: InitEditors fills the candidate list,
  // LoadResStrings sets the captions.
  InitEditors();
  LoadResStrings();
}

void TfrmResult::ConfigureGridView(TGridView& aView) {
  aView.setSelectionBehavior(QAbstractItemView::SelectRows);
  aView.setSelectionMode(QAbstractItemView::SingleSelection);
  aView.setEditTriggers(QAbstractItemView::NoEditTriggers);
  // FitColumns fits the columns to the viewport, so the grid does without horizontal scrolling.
  aView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  aView.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  aView.setTextElideMode(Qt::ElideRight);
  aView.setWordWrap(false);
  // Init takes focus and selection away again from forces and verifications, so its loop for those
  // two has to run after this method.
  aView.setFocusPolicy(Qt::StrongFocus);
  aView.verticalHeader()->hide();
  aView.horizontalHeader()->setSectionsMovable(false);
  // Spare width belongs to the first column, given by FitColumns; a stretched last section would
  // compete for it.
  aView.horizontalHeader()->setStretchLastSection(false);
  aView.horizontalHeader()->setTextElideMode(Qt::ElideRight);
  // Only the candidate list and the result grid are sorted; the others keep record order.
  const bool sorted = &aView == grdAnchor || &aView == grdResult;
  aView.setSortingEnabled(sorted);
  // Column -1 returns the proxy to the order of the model.
  if (!sorted) aView.Proxy()->sort(-1);
  aView.setStyleSheet("QTableView { background: white; }");
  // Set once, in the language of the start.
  aView.SetEmptyText(&aView == grdAnchor ? Text(20000243) : &aView == grdResult ? Text(20000244) : QString());
  TGridModel& m = *aView.Model();
  // Captures the model by reference, which holds because view, proxy and model live and die
  // together.
  aView.Proxy()->SetCompare(
      [this, &m](int aColumn, int aRow1, int aRow2) { return DataControllerCompare(m, aColumn, aRow1, aRow2); });
  // Fires when the current row changes, not on a mere change of column, so moving within a row
  // does not refill anything.
  connect(aView.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this, &aView](const QModelIndex& aCurrent, const QModelIndex&) {
            if (aCurrent.isValid()) GridFocusedRecordChanged(aView);
          });
}

void TfrmResult::InitEditors() {
  // The filter controls are bound when their editors exist; the candidate list is filled in either
  // case.
  if (FEditors) {
    FEditors->InitCxCheckBox(chkFilterMechanicalAnchors, kFilterMechanical);
    FEditors->InitCxCheckBox(chkFilterAdhesiveAnchors, kFilterAdhesive);
    FEditors->InitCxCheckBox(chkFilterThreadedRod, kFilterThreadedRod);
    FEditors->InitCxCheckBox(chkFilterRebar, kFilterRebar);
    FEditors->InitFilterDiameterUnit(cbFilterDiameterUnit, kFilterDiameterUnit);
  }
  FillAnchorList();
}

void TfrmResult::FillAnchorList() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!grdAnchor || !dm) return;
  // ApplyAnchorListFilter cuts these same lists down to the shown rows, so they have to be brought
  // up to date before they are read again.
  dm->UpdateCurrentAnchorLists();
  const app::TToStr& toStr = dm->ToStr();
  const bool aci = IsACI318();
  // Keeps the previous state instead of assuming false, so that a fill called within another one
  // does not switch the handler on too early.
  const bool filling = std::exchange(FFillingResult, true);
  gtvAnchor->Clear();
  auto add = [&](const model::TCustomDuebel* d, QString aDiameter, QString aHef) {
    gtvAnchor->Append({{Str(toStr.AnchorNameForSelection(d)), SteelText(toStr, d),
                        std::move(aDiameter), std::move(aHef)},
                       0.0,
                       {},
                       d});
  };
  if (!aci) {
    for (const model::TCustomDuebelEU* d : *dm->CurrentAnchorList_EU())
      add(d, Str(d->Durchmesser()), Str(app::TToStr::Hef(d->hef())));
  } else {
    for (const model::TCustomDuebelAmerica* d : *dm->CurrentAnchorList_ACI()) {
      // An American anchor of another class is still listed, with diameter and embedment depth
      // left blank.
      const auto* a = dynamic_cast<const model::TCustomDuebel_ACI318*>(d);
      add(d, a ? Str(app::TToStr::Diameter(a)) : QString(), a ? Str(app::TToStr::Hef(a)) : QString());
    }
  }
  FFillingResult = filling;
  // Sorting precedes the write-back below, because the data module's list takes over the order of
  // the screen.
  grdAnchor->sortByColumn(gcAnchorName, Qt::AscendingOrder);
  ApplyAnchorListFilter();
  grdAnchor->FitColumns();
  ShowSelectedAnchor();
}

void TfrmResult::ApplyAnchorListFilter() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!dm) return;
  // Read before the list is emptied. The grid keeps all candidates while the list keeps the shown
  // ones, so a filter can be widened again without rebuilding the grid.
  const std::vector<int> shown = grdAnchor->ShownRecords();
  if (!IsACI318()) {
    auto& list = *dm->CurrentAnchorList_EU();
    // The pointers put back come from the grid rows and are used after Clear, so this relies on
    // the list not deleting its anchors.
    list.Clear();
    for (int r : shown) list.Add(gtvAnchor->ObjectOf<model::TCustomDuebelEU>(r));
  } else {
    auto& list = *dm->CurrentAnchorList_ACI();
    list.Clear();
    for (int r : shown) list.Add(gtvAnchor->ObjectOf<model::TCustomDuebelAmerica>(r));
  }
}

// The path for a filter changed by the user: the lists first, then the reset button, then the
// notice to the project, which by then finds the new lists. FillAnchorList calls
// ApplyAnchorListFilter alone and so sends no notice.
void TfrmResult::AnchorListFilterChanged() {
  ApplyAnchorListFilter();
  UpdateVisibilities();
  if (app::dmAnchor() && app::dmAnchor()->Project()) app::dmAnchor()->Project()->QueueNotifyChange(15);
}

void TfrmResult::SetAnchorColumnFilter(int aColumn, std::set<QString> aValues) {
  grdAnchor->Proxy()->SetColumnFilter(aColumn, std::move(aValues));
  AnchorListFilterChanged();
}

QStringList TfrmResult::AnchorColumnGetFilterValues(int aColumn) const {
  std::vector<std::string> values;
  // Runs over the model and not the proxy, so values hidden by the present filter are offered too
  // and the user can change straight from one to another.
  for (int r = 0; r < gtvAnchor->rowCount(); ++r) {
    std::string v = gtvAnchor->index(r, aColumn).data().toString().toStdString();
    if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(std::move(v));
  }
  // Plain string order would put M10 before M8.
  std::sort(values.begin(), values.end(),
            [](const std::string& a, const std::string& b) { return app::TUtils::CompareNatural(a, b) < 0; });
  QStringList result;
  for (const std::string& v : values) result << Str(v);
  return result;
}

void TfrmResult::ShowAnchorHeaderMenu(const QPoint& aPos) {
  const int column = grdAnchor->horizontalHeader()->logicalIndexAt(aPos);
  // A click beside the last column gives -1 and opens no menu.
  if (column < 0 || column >= kAnchorColumns) return;
  QMenu menu(this);
  // The empty set takes the filter off this column and leaves those of other columns in force.
  menu.addAction(QStringLiteral("(All)"), this, [this, column] { SetAnchorColumnFilter(column, {}); });
  const auto& filters = grdAnchor->Proxy()->ColumnFilters();
  const auto active = filters.find(column);
  for (const QString& value : AnchorColumnGetFilterValues(column)) {
    // Picking a value replaces the column's whole set by this one value. Picking the checked one
    // again sets the same filter; "(All)" is the way to remove it.
    QAction* a = menu.addAction(value, this, [this, column, value] { SetAnchorColumnFilter(column, {value}); });
    a->setCheckable(true);
    a->setChecked(active != filters.end() && active->second.contains(value));
  }
  menu.exec(grdAnchor->horizontalHeader()->mapToGlobal(aPos));
}

// Answers the order of two records for the proxy. Sorting by text is the general case; the
// candidates' diameter and the results' utilisation go by their numbers.
int TfrmResult::DataControllerCompare(const TGridModel& aModel, int aColumn, int aRow1, int aRow2) const {
  // Equal for any pair: lessThan then falls back to the record order, in which the verifications
  // were added.
  if (&aModel == gtvForce || &aModel == gtvProof) return 0;
  if (&aModel == gtvAnchor && aColumn == gcAnchorDiameter) {
    const auto* d1 = aModel.ObjectOf<const model::TCustomDuebel>(aRow1);
    const auto* d2 = aModel.ObjectOf<const model::TCustomDuebel>(aRow2);
    // Without both anchors at hand the comparison falls through to the displayed text.
    if (d1 && d2) return Cmp(d1->GetDurchmesserMetricAsFloat(), d2->GetDurchmesserMetricAsFloat());
  }
  if (&aModel == gtvResult && aColumn == gcResultUtilization)
    return CompareUtilization(aModel.Row(aRow1).Utilization, aModel.Row(aRow2).Utilization);
  const int c = app::TUtils::CompareNatural(aModel.index(aRow1, aColumn).data().toString().toStdString(),
                                            aModel.index(aRow2, aColumn).data().toString().toStdString());
  // Reduces whatever positive or negative number the text comparison gives to -1, 0 or 1.
  return Cmp(c, 0);
}

// Drops the rows and with them their pointers to results and verifications. The current result in
// the data module is not touched.
void TfrmResult::ClearResult() {
  if (!gtvResult) return;
  const bool filling = std::exchange(FFillingResult, true);
  gtvResult->Clear();
  gtvForce->Clear();
  gtvProof->Clear();
  FFillingResult = filling;
}

void TfrmResult::UpdateResult() { FillResults(); }

void TfrmResult::FillResults() {
  app::TdmAnchor* dm = app::dmAnchor();
  if (!gtvResult || !dm || !dm->Result()) return;
  const app::TToStr& toStr = dm->ToStr();
  {
    const bool filling = std::exchange(FFillingResult, true);
    gtvResult->Clear();
    gtvForce->Clear();
    gtvProof->Clear();
    // Keeps the half-filled, still unsorted grid from being drawn.
    grdResult->setUpdatesEnabled(false);
    // Looked up once per fill, as many rows share the same three texts.
    const QString verdicts[] = {Text(kVerdictAcceptable), Text(kVerdictOverloaded), Text(kVerdictNotApplicable)};
    auto verdict = [&verdicts](int aID) {
      return verdicts[aID == kVerdictAcceptable ? 0 : (aID == kVerdictOverloaded ? 1 : 2)];
    };
    std::vector<TGridModel::TRow> rows;
    rows.reserve(dm->Result()->DuebelResultList()->Count());
    for (calc::TDuebelResult* r : *dm->Result()->DuebelResultList()) {
      const model::TCustomDuebel* d = r->CustomDuebel();
      const auto* eu = dynamic_cast<const model::TCustomDuebelEU*>(d);
      const auto* aci = dynamic_cast<const model::TCustomDuebel_ACI318*>(d);
      // The diameter below is taken from one of the two classes, so a result whose anchor is
      // neither gets no row.
      if (!eu && !aci) continue;
      const TResultClassification c = ClassifyResult(*r);
      QString name = Str(toStr.AnchorNameForResult(d));
      if (aci && !aci->Hint().empty()) name = QString("%1 (%2)").arg(name, Str(aci->Hint()));
      // A result that is not applicable has no embedment depth worth showing, whatever its field
      // holds.
      const QString hef = c.VerdictID == kVerdictNotApplicable
                              ? QStringLiteral("-")
                              : Str(app::TToStr::Hef(r->HefOptimiert()));
      // The texts stand in the order of the columns. The fifth is blank because the model writes
      // the utilisation from the number, and the empty picture makes the verdict show as coloured
      // text.
      rows.push_back({{name, SteelText(toStr, d),
                       eu ? Str(eu->Durchmesser()) : Str(app::TToStr::Diameter(aci)), hef, QString(), verdict(c.VerdictID)},
                      c.Utilization,
                      {},
                      r});
    }
    gtvResult->Assign(std::move(rows));
    // Ascending in the sense of CompareUtilization: the passing anchor closest to 100 % comes to
    // the top.
    grdResult->sortByColumn(gcResultUtilization, Qt::AscendingOrder);
    grdResult->setUpdatesEnabled(true);
    grdResult->FitColumns();
    // Restored before a row is focused below. With the flag still set the handler would return at
    // once, and forces and verifications would stay empty.
    FFillingResult = filling;
  }
  const app::TAnchorPosition* position = dm->GetCurrentPosition();
  // Returns to the anchor the position remembers, so a new calculation keeps the user's choice if
  // that anchor still has a visible result.
  if (position) FocusResultByAnchorID(position->AnchorID());
  if (!GetFocusedAnchor()) FocusResult(dm->Result()->DuebelResultList()->GetBestPossibleResult());
}

namespace {

// The governing load case of a result that may show its forces and verifications.
const calc::TLastfallResult* GoverningCase(const calc::TDuebelResult* aResult) {
  // Each missing link answers nullptr, which both callers take as nothing to show.
  if (!aResult || !aResult->LastKombinationen()) return nullptr;
  // A result with a plausibility error shows no forces or verifications, even if its combinations
  // exist.
  if (aResult->PlausibilityList() && aResult->PlausibilityList()->HasError()) return nullptr;
  const calc::TLastKombination* k = aResult->LastKombinationen()->GetLastKombinationMaxEta();
  return k ? k->LastfallResult() : nullptr;
}

}  // namespace

void TfrmResult::FillForces() {
  // Emptied before the checks, so a result without a governing case does not leave the forces of
  // the previous one standing.
  gtvForce->Clear();
  const calc::TLastfallResult* lf = GoverningCase(GetFocusedResult());
  if (!lf || !lf->FSchnittkraftList) return;
  for (const calc::TSchnittkraefte* set : *lf->FSchnittkraftList) {
    // Sets made for a particular kind of verification are passed over; a set without a type counts
    // as a default one.
    if (set->SKType() && set->SKType()->SKNachweisType() != calc::TSKNachweisType::skDefault) continue;
    for (const calc::TSchnittkraft* s : *set)
      gtvForce->Append({{QString::number(s->DuebelIndex()), ForceText(s->N()), ForceText(s->V())}, 0.0, {}, s});
  }
  FitForceGrid();
}

void TfrmResult::FitForceGrid() {
  // 250 wide, or wider when its forces need it: no force may be cut off.
  grdForce->setFixedWidth(std::max(250, grdForce->ContentWidth()));
  // Called directly because an unchanged fixed width brings no resize event, while the new rows
  // may still need other column widths.
  grdForce->FitColumns();
}

void TfrmResult::FillProofs() {
  const bool filling = std::exchange(FFillingResult, true);
  gtvProof->Clear();
  if (const calc::TLastfallResult* lf = GoverningCase(GetFocusedResult())) {
    // The rows keep pointers to the verifications after both local lists are gone, so the lists
    // must not own what they collect.
    calc::TNachweisList tension(false);
    calc::TNachweisList shear(false);
    lf->GetNachweiseTension(tension);
    lf->GetNachweiseShear(shear);
    // Tension, shear and then interaction: the grid is not sorted, so this order is the one on the
    // screen.
    for (const calc::TCustomNachweis* n : tension) AddProofRow(n);
    for (const calc::TCustomNachweis* n : shear) AddProofRow(n);
    // The lookup may find no interaction; AddProofRow ignores a null pointer.
    if (lf->FNachweise) AddProofRow(lf->FNachweise->GetNachweis(calc::TNachweisType::nwtInteraktion));
  }
  grdProof->FitColumns();
  FFillingResult = filling;
}

void TfrmResult::AddProofRow(const calc::TCustomNachweis* aProof) {
  // A verification that was not carried out gets no row, so that its stored figure does not look
  // like a result.
  if (!aProof || !aProof->NachweisGefuehrt()) return;
  const double eta = aProof->FEta;
  // Cell and picture both start from the raw eta: 45 gives "45.00 %" with the OK picture, NaN
  // gives the infinity sign with the error picture. The two blank texts belong to the utilisation,
  // drawn from the number, and the verdict, shown as a picture.
  gtvProof->Append({{Str(app::TToStr::NachweisKind(aProof->NachweisKind())), ProofCapacityText(*aProof), QString(),
                     QString()},
                    ProofUtilization(eta),
                    ProofPicture(ProofPictureFor(eta)),
                    aProof});
}

const model::TCustomDuebel* TfrmResult::GetFocusedAnchor() const {
  return grdAnchor ? gtvAnchor->ObjectOf<const model::TCustomDuebel>(grdAnchor->FocusedRecord()) : nullptr;
}

calc::TDuebelResult* TfrmResult::GetFocusedResult() const {
  return grdResult ? gtvResult->ObjectOf<calc::TDuebelResult>(grdResult->FocusedRecord()) : nullptr;
}

// Without a match, or when a filter hides the matching row, the focus stays where it was.
void TfrmResult::FocusAnchorByID(int aID) {
  for (int r = 0; r < gtvAnchor->rowCount(); ++r)
    if (const auto* d = gtvAnchor->ObjectOf<const model::TCustomDuebel>(r); d && d->ID() == aID) {
      grdAnchor->FocusRecord(r);
      return;
    }
}

void TfrmResult::FocusResultByAnchorID(int aID) {
  for (int r = 0; r < gtvResult->rowCount(); ++r) {
    const calc::TDuebelResult* result = gtvResult->ObjectOf<calc::TDuebelResult>(r);
    if (result && result->CustomDuebel() && result->CustomDuebel()->ID() == aID) {
      grdResult->FocusRecord(r);
      return;
    }
  }
}

// Compares the pointer itself, so it finds exactly this result and needs no anchor ID. Null is
// allowed and does nothing.
void TfrmResult::FocusResult(const calc::TDuebelResult* aResult) {
  if (!aResult) return;
  for (int r = 0; r < gtvResult->rowCount(); ++r)
    if (gtvResult->ObjectOf<calc::TDuebelResult>(r) == aResult) {
      grdResult->FocusRecord(r);
      return;
    }
}

// Keeps candidates and results on the same anchor. A focused candidate moves the result focus,
// whose own call comes back to move the candidate focus. That row is already current by then, so
// no further signal follows and the circle ends.
void TfrmResult::GridFocusedRecordChanged(TGridView& aView) {
  // During a refill a row can become current by accident; acting on it would overwrite the anchor
  // stored in the position.
  if (FFillingResult) return;
  app::TdmAnchor* dm = app::dmAnchor();
  if (&aView == grdAnchor) {
    ShowSelectedAnchor();
    if (const model::TCustomDuebel* d = GetFocusedAnchor()) FocusResultByAnchorID(d->ID());
  } else if (&aView == grdResult) {
    calc::TDuebelResult* result = GetFocusedResult();
    if (!result || !dm) return;
    FillForces();
    FillProofs();
    dm->SetCurrentAnchorResult(result);
    const model::TCustomDuebel* d = result->CustomDuebel();
    // FillResults reads this ID after the next calculation to find the row again.
    if (app::TAnchorPosition* position = dm->GetCurrentPosition(); position && d) position->SetAnchorID(d->ID());
    InitDocuments();
    if (d) FocusAnchorByID(d->ID());
    // Sent last, so that receivers find the current result and the position's anchor already
    // changed.
    if (dm->Project()) dm->Project()->QueueNotifyChange(28);
  }
}

void TfrmResult::NotifyChange(int aLastChangedItem) {
  TfrmCustom::NotifyChange(aLastChangedItem);
  switch (aLastChangedItem) {
    // InitEditors also refills the candidate list, so no separate call is needed.
    case 3:
      InitEditors();
      break;
    case 23:
      if (grdAnchor) {
        // Clears the column filters and brings the data module's list in line with the rows now
        // shown. No notice goes to the project from here.
        grdAnchor->Proxy()->ClearColumnFilters();
        ApplyAnchorListFilter();
      }
      break;
    case app::tagZone:
    case 7001:
    case 7002:
    case 7003:
    case 7005:
    case 7006:
      // The candidates are rebuilt and the results shown so far are dropped; result rows return
      // with the next UpdateResult.
      FillAnchorList();
      ClearResult();
      break;
    default:
      break;
  }
}

void TfrmResult::UpdateVisibilities() {
  TfrmCustom::UpdateVisibilities();
  app::TdmAnchor* dm = app::dmAnchor();
  if (!lgFilter || !dm) return;
  const bool aci = IsACI318();
  // Stays false unless the design method is ACI 318 and its database holds at least one mechanical
  // anchor. Without any there is nothing to choose between, so both check boxes below are hidden
  // together.
  bool mechanical = false;
  if (aci && dm->DuebelDBReaderACI()) {
    if (const auto all = dm->DuebelDBReaderACI()->AllDuebelListACI())
      mechanical = std::any_of(all->begin(), all->end(),
                               [](const model::TCustomDuebel_ACI318* d) { return d->IsMechanicalAnchor(); });
  }
  chkFilterMechanicalAnchors->setVisible(mechanical);
  chkFilterAdhesiveAnchors->setVisible(mechanical);
  // Hides the parent, so that whatever shares it with the unit box disappears too.
  cbFilterDiameterUnit->parentWidget()->setVisible(aci);
  const app::TAnchorPosition* position = dm->GetCurrentPosition();
  // There are two kinds of filter, the one stored in the position and the column filters of the
  // grid; either is enough to offer the reset.
  btnResetFilter->setVisible((position && position->Filter().Filtered()) || grdAnchor->Proxy()->Filtered());
  lgAnchor->setVisible(GetFocusedAnchor() != nullptr);
  // A button whose menu has no entries would open nothing.
  btnApproval->setVisible(!bpmApproval->actions().isEmpty());
  btnDocument->setVisible(!bpmDocument->actions().isEmpty());
}

void TfrmResult::LoadResStrings() {
  TfrmCustom::LoadResStrings();
  // The texts can be asked for before Init has built the grids.
  if (!gtvAnchor) return;
  lgFilter->findChild<QLabel*>("lgFilterCaption")->setText(Text(20000173));
  btnResetFilter->setToolTip(Text(20000646));
  // The plain title is for the state without a focused anchor; otherwise the present title stays.
  if (!GetFocusedAnchor()) lgAnchor->setTitle(Text(20000049));
  chkFilterMechanicalAnchors->setText(Text(20000168));
  chkFilterAdhesiveAnchors->setText(Text(20000169));
  chkFilterThreadedRod->setText(Text(20000250));
  chkFilterRebar->setText(Text(20000249));
  lgFilter->findChild<QLabel*>("liFilterDiameterUnit1")->setText(Text(20000174));
  btnApproval->setText(Text(20000128));
  btnDocument->setText(Text(20000638));
  if (FEditors) FEditors->InitFilterDiameterUnit(cbFilterDiameterUnit, kFilterDiameterUnit);
  const QString name = Text(20000094), steel = Text(20000179), diameter = Text(20000177);
  const QString utilization = Text(20000006), results = Text(20000178);
  gtvAnchor->SetCaption(gcAnchorName, name);
  gtvAnchor->SetCaption(gcAnchorSteel, steel);
  gtvAnchor->SetCaption(gcAnchorDiameter, diameter);
  gtvAnchor->SetCaption(gcAnchorHef, "hef");
  gtvResult->SetCaption(gcResultAnchorName, name);
  gtvResult->SetCaption(gcResultSteel, steel);
  gtvResult->SetCaption(gcResultDiameter, diameter);
  gtvResult->SetCaption(gcResultHef, "hef");
  gtvResult->SetCaption(gcResultUtilization, utilization);
  gtvResult->SetCaption(gcResultResults, results);
  gtvForce->SetCaption(gcForceAnchorIndex, Text(20000049));
  const bool aci = IsACI318();
  // The symbols follow the design method at the time of this call, so after a change of method
  // they stay until the texts are loaded again.
  gtvForce->SetCaption(gcForceNu, aci ? "Nu" : "Nd");
  gtvForce->SetCaption(gcForceVu, aci ? "Vu" : "Vd");
  gtvProof->SetCaption(gcProofName, Text(20000205));
  gtvProof->SetCaption(gcProofCapacity, Text(20000260));
  gtvProof->SetCaption(gcProofUtilization, utilization);
  gtvProof->SetCaption(gcProofResults, results);
  // Existing rows are translated in place and not refilled, which keeps the focused result and
  // avoids another round of notices.
  TranslateResultTexts();
  TranslateProofNames();
}

// Works the verdict out again from the result behind each row, so no ID has to be stored there.
// The results must therefore still exist when the language changes.
void TfrmResult::TranslateResultTexts() {
  for (int r = 0; r < gtvResult->rowCount(); ++r)
    if (const calc::TDuebelResult* result = gtvResult->ObjectOf<calc::TDuebelResult>(r))
      gtvResult->SetText(r, gcResultResults, Text(ClassifyResult(*result).VerdictID));
}

void TfrmResult::TranslateProofNames() {
  for (int r = 0; r < gtvProof->rowCount(); ++r)
    if (const calc::TCustomNachweis* n = gtvProof->ObjectOf<calc::TCustomNachweis>(r))
      gtvProof->SetText(r, gcProofName, Str(app::TToStr::NachweisKind(n->NachweisKind())));
}

}  // namespace anchor::ui

namespace anchor::ui {
namespace {

// The plain result page, registered when the program starts; a branded module registers its
// own page later and so wins. The one argument is the owner.
const bool kResultPageRegistered = [] {
  TClassRegistry::Register<TfrmResult>([](const TValueArray& aArgs) {
    // The argument must be stored exactly as a QWidget pointer: any_cast does not convert, so a
    // pointer to a derived class would throw, as would an empty argument list.
    QWidget* owner = std::any_cast<QWidget*>(aArgs.at(0));
    return std::unique_ptr<TfrmResult>(app::TfrmCustom::Create<TfrmResult>(owner));
  });
  // The value has no meaning of its own; initialising the constant is what runs the registration.
  return true;
}();

}  // namespace
}  // namespace anchor::ui
