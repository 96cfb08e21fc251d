// The result page: order and verdicts of the result grid, the utilisation bars, forces and
// verifications of the focused result, the selection that keeps page, data module and design
// case in step, and the column filters that decide the next calculation's candidates.

#include "anchor/ui/tests/ui_env.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <clocale>
#include <cmath>
#include <limits>

#include "testing/ink.h"
#include "testing/picture_compare.h"
#include "anchor/ui/frm_result.h"
#include "anchor/ui/page_forms.h"
#include "app/forms/graphic_to_string.h"
#include "calc/custom_nachweis.h"
#include "calc/plausibility.h"
#include "calc/result.h"
#include "calc/schnittkraft.h"
#include "core/format/number_format.h"
#include "model/anchors/custom_duebel_eu.h"

namespace anchor::ui::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kNoCombination = -100.0;  // marker: a result without any load combination
constexpr double kError = -200.0;          // marker: a result with a plausibility error

calc::TCustomNachweis* AddProof(calc::TLastfallResult& aCase, calc::TNachweisType aType, double aEta,
                                bool aPerformed = true) {
  calc::TCustomNachweis* n = aCase.FNachweise->AddNew<calc::TCustomNachweis>();
  n->SetNachweisType(aType);
  n->SetNachweisGefuehrt(aPerformed);
  n->FEta = aEta;
  return n;
}

class ResultPage : public TWindowTest {
 protected:
  TfrmResult& Page() { return *FWindow->FormResult(); }

  /// One result per utilisation, each on its own candidate of the current list.
  void Results(const std::vector<double>& aEtas) {
    calc::TDuebelResultList& list = *FDM->Result()->DuebelResultList();
    list.Clear();
    const auto& anchors = *FDM->CurrentAnchorList_EU();
    ASSERT_GE(anchors.Count(), aEtas.size());
    std::size_t i = 0;
    for (double eta : aEtas) {
      calc::TDuebelResult* r = FDM->Result()->NewDuebelResult();
      r->SetCustomDuebel(anchors[i++]);
      if (eta == kNoCombination) continue;
      calc::TLastKombination* k = r->LastKombinationen()->NewLastkombination();
      if (eta == kError) r->PlausibilityList()->AddError("error");
      AddProof(*k->FLastfallResultList->First(), calc::TNachweisType::nwtTension, eta == kError ? 50 : eta);
    }
  }

  /// The records of the result grid in the order shown.
  std::vector<const calc::TDuebelResult*> Shown() {
    std::vector<const calc::TDuebelResult*> shown;
    for (int r : Page().grdResult->ShownRecords()) shown.push_back(Page().gtvResult->ObjectOf<calc::TDuebelResult>(r));
    return shown;
  }

  QString Cell(TGridView& aView, int aShownRow, int aColumn, int aRole = Qt::DisplayRole) {
    return aView.model()->index(aShownRow, aColumn).data(aRole).toString();
  }
};

TEST_F(ResultPage, DefaultOrderVerdictsAndColours) {
  StartWindow();
  Results({95, 40, 120, 101, kInf, kError, 100, 100.01, kNoCombination, kNaN, -1});
  const auto& all = *FDM->Result()->DuebelResultList();
  Page().UpdateResult();
  // Acceptable from the highest down (100, 95, 40), overloaded from the lowest up (100.01, 101,
  // 120), then the infinite ones in record order (inf, NaN, -1), then the not applicable ones.
  const std::vector<const calc::TDuebelResult*> expected = {all[6], all[0], all[1], all[7], all[3], all[2],
                                                            all[4], all[9], all[10], all[5], all[8]};
  EXPECT_EQ(Shown(), expected);
  struct Row {
    int Shown;
    const char* Caption;
    const char* Verdict;
    QColor Colour;
  } rows[] = {
      {0, "100.00 %", "Anchor acceptable", QColor(0, 128, 0)},   {3, "100.01 %", "Anchor overloaded", Qt::red},
      {6, "∞", "Anchor overloaded", Qt::red},                     {7, "∞", "Anchor overloaded", Qt::red},
      {9, "-", "Anchor not applicable", Qt::red},                 {10, "-", "Anchor not applicable", Qt::red},
  };
  TGridView& g = *Page().grdResult;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Shown);
    EXPECT_EQ(Cell(g, r.Shown, TfrmResult::gcResultUtilization), QString::fromUtf8(r.Caption));
    EXPECT_EQ(Cell(g, r.Shown, TfrmResult::gcResultResults), r.Verdict);
    EXPECT_EQ(g.model()->index(r.Shown, TfrmResult::gcResultResults).data(Qt::ForegroundRole).value<QColor>(),
              r.Colour);
  }
  EXPECT_EQ(Cell(g, 9, TfrmResult::gcResultHef), "-");
  // The best possible result is focused and becomes the current one; a result without any
  // combination never passes.
  EXPECT_EQ(Page().GetFocusedResult(), all[6]);
  EXPECT_EQ(FDM->CurrentAnchorResult(), all[6]);
  EXPECT_EQ(all.GetBestPossibleResult(), all[6]);
}

TEST(UtilizationBar, PaintsTheShareOfTheCellWidth) {
  EnsureApplication();
  const QColor green(204, 255, 204), red(255, 204, 204), white(Qt::white);
  struct Case {
    double Cell;
    int GreenTo, RedTo;  // the bar's last pixel; -1 for none
    const char* Caption;
  } cases[] = {
      {50, 99, -1, "50.00 %"},   {100, 199, -1, "100.00 %"}, {150, -1, 199, "150.00 %"},
      {-1, -1, 199, "∞"},        {-2, -1, -1, "-"},          {37.5, 74, -1, "37.50 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Cell);
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter p(&image);
      PaintUtilizationCell(p, image.rect(), c.Cell, false, Qt::blue);
    }
    const int to = std::max(c.GreenTo, c.RedTo);
    const QColor bar = c.GreenTo >= 0 ? green : red;
    // The top row stays clear of the caption.
    if (to >= 0) { EXPECT_EQ(image.pixelColor(to, 0), bar); }
    if (to < 199) { EXPECT_EQ(image.pixelColor(to + 1, 0), white); }
    EXPECT_EQ(image.pixelColor(0, 0), to >= 0 ? bar : white);
    EXPECT_EQ(UtilizationCaption(c.Cell), QString::fromUtf8(c.Caption));
  }
}

TEST(UtilizationBar, TheCaptionTakesTheProgramsDecimalSeparatorNotTheCLocales) {
  // A German C locale (as Qt sets from the environment) must not turn the point into a comma;
  // a comma in the program's own settings does.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale of the build is missing";
  const core::TFormatSettings settings = core::GetFormatSettings();
  EXPECT_EQ(UtilizationCaption(37.5), QStringLiteral("37.50 %"));
  core::SetFormatSettings({u',', u'.'});
  EXPECT_EQ(UtilizationCaption(37.5), QStringLiteral("37,50 %"));
  EXPECT_EQ(UtilizationCaption(1234.5), QStringLiteral("1234,50 %"));  // no thousands separator
  core::SetFormatSettings(settings);
  std::setlocale(LC_ALL, previous.c_str());
}

TEST_F(ResultPage, ForcesOfTheDefaultSetsAndTheVerificationsOfTheGoverningCase) {
  StartWindow();
  Results({60});
  calc::TDuebelResult& r = *(*FDM->Result()->DuebelResultList())[0];
  calc::TLastfallResult& lf = *r.LastKombinationen()->First()->FLastfallResultList->First();
  lf.FNachweise->Clear();
  AddProof(lf, calc::TNachweisType::nwtShear, 100.5)->SetCapacity(20.0);
  AddProof(lf, calc::TNachweisType::nwtTension, 100)->SetCapacity(12.5);
  AddProof(lf, calc::TNachweisType::nwtTension, 30, false);  // not performed: no row
  AddProof(lf, calc::TNachweisType::nwtInteraktion, -0.5);
  AddProof(lf, calc::TNachweisType::nwtInteraktion, kInf);  // only the first interaction
  AddProof(lf, calc::TNachweisType::nwtShear, kInf);
  auto* defaults = lf.FSchnittkraftList->Add(std::make_unique<calc::TSchnittkraefte>());
  for (int i = 1; i <= 2; ++i) {
    auto* s = defaults->Add(std::make_unique<calc::TSchnittkraft>());
    s->SetDuebelIndex(i);
    s->SetN(10.0 * i);
    s->SetVyiVy(3);
    s->SetVziVz(4);
  }
  auto* edge = lf.FSchnittkraftList->Add(std::make_unique<calc::TSchnittkraefte>());
  edge->SKType()->SetSKNachweisType(calc::TSKNachweisType::skEdge);
  edge->Add(std::make_unique<calc::TSchnittkraft>())->SetDuebelIndex(9);
  Page().UpdateResult();
  Page().FocusResult(&r);
  ASSERT_EQ(Page().GetFocusedResult(), &r);

  TGridView& f = *Page().grdForce;
  ASSERT_EQ(f.model()->rowCount(), 2);
  EXPECT_EQ(Cell(f, 1, TfrmResult::gcForceAnchorIndex), "2");
  EXPECT_EQ(f.model()->headerData(TfrmResult::gcForceNu, Qt::Horizontal).toString(), "Nd");
  EXPECT_EQ(f.model()->headerData(TfrmResult::gcForceVu, Qt::Horizontal).toString(), "Vd");

  // Tension (100), then shear (100.5, inf), then the first interaction (-0.5).
  TGridView& p = *Page().grdProof;
  const double utilisations[] = {100, 100.5, -1, -0.5};
  // The picture cells hold the pictures as bitmap files; the grid shows what they hold, pixel
  // for pixel, transparency included.
  const char* pictures[] = {":/anchor_ui/iciOK.png", ":/anchor_ui/iciError.png", ":/anchor_ui/iciError.png", nullptr};
  // A failed shear check keeps its capacity of 0; an interaction has no capacity at all.
  const char* capacities[] = {"12.50 kN", "20.00 kN", "0.00 kN", "\u2013"};
  ASSERT_EQ(p.model()->rowCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.model()->index(i, TfrmResult::gcProofUtilization).data(kUtilizationRole).toDouble(), utilisations[i]);
    const QVariant shown = p.model()->index(i, TfrmResult::gcProofResults).data(Qt::DecorationRole);
    const std::string& stored = Page().gtvProof->Row(i).Picture;
    if (pictures[i]) {
      const QImage resource(pictures[i]);
      EXPECT_EQ(stored, app::GraphicToString(resource));
      EXPECT_EQ(stored.substr(0, 2), "BM");
      EXPECT_EQ(shown.value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32),
                resource.convertToFormat(QImage::Format_ARGB32));
    } else {
      EXPECT_TRUE(stored.empty());
      EXPECT_TRUE(shown.isNull());
    }
    EXPECT_EQ(Cell(p, i, TfrmResult::gcProofCapacity).toStdString(), capacities[i]);
  }
  // A displacement check compares displacements: no capacity either.
  calc::TCustomNachweis displacement;
  displacement.SetNachweisType(calc::TNachweisType::nwtVerschiebung);
  EXPECT_EQ(ProofCapacityText(displacement).toStdString(), "\u2013");
  EXPECT_EQ(ProofPictureFor(100), TProofPicture::OK);
  EXPECT_EQ(ProofPictureFor(100.5), TProofPicture::Error);
  EXPECT_EQ(ProofPictureFor(kInf), TProofPicture::Error);
  EXPECT_EQ(ProofPictureFor(kNaN), TProofPicture::Error);
  EXPECT_EQ(ProofPictureFor(-0.5), TProofPicture::None);

  FDM->GetCurrentPosition()->SetDesignMethod(model::TVerfahrenSelect::veACI318);
  Page().LoadResStrings();
  EXPECT_EQ(f.model()->headerData(TfrmResult::gcForceNu, Qt::Horizontal).toString(), "Nu");
  EXPECT_EQ(f.model()->headerData(TfrmResult::gcForceVu, Qt::Horizontal).toString(), "Vu");
}

TEST_F(ResultPage, SelectionKeepsPageDataModuleAndDesignCaseInStep) {
  StartWindow();
  Results({60, 80, 30});
  Page().UpdateResult();
  RecordCodes();
  QSignalSpy anchorFocus(Page().grdAnchor->selectionModel(), &QItemSelectionModel::currentRowChanged);
  QSignalSpy resultFocus(Page().grdResult->selectionModel(), &QItemSelectionModel::currentRowChanged);
  calc::TDuebelResult* third = (*FDM->Result()->DuebelResultList())[2];
  Page().FocusResult(third);
  QCoreApplication::processEvents();
  EXPECT_EQ(FDM->CurrentAnchorResult(), third);
  EXPECT_EQ(FDM->GetCurrentPosition()->AnchorID(), third->CustomDuebel()->ID());
  EXPECT_EQ(Page().GetFocusedAnchor(), third->CustomDuebel());
  EXPECT_EQ(CodeCount(28), 1);
  EXPECT_EQ(anchorFocus.count(), 1);
  EXPECT_EQ(resultFocus.count(), 1);

  // A candidate focuses its result, which selects it in turn.
  calc::TDuebelResult* first = (*FDM->Result()->DuebelResultList())[0];
  Page().FocusAnchorByID(first->CustomDuebel()->ID());
  QCoreApplication::processEvents();
  EXPECT_EQ(FDM->CurrentAnchorResult(), first);
  EXPECT_EQ(CodeCount(28), 2);
  EXPECT_EQ(anchorFocus.count(), 2);
  EXPECT_EQ(resultFocus.count(), 2);
}

TEST_F(ResultPage, AColumnFilterDecidesTheNextCalculation) {
  TfrmAnchorMain& w = StartWindow();
  RecordCodes();
  TfrmResult& page = Page();
  // One name and two of its diameters that each have one candidate of that name.
  const TGridModel& m = *page.gtvAnchor;
  auto text = [&m](int aRow, int aColumn) { return m.index(aRow, aColumn).data().toString(); };
  QString name;
  std::set<QString> two;
  for (const QString& n : page.AnchorColumnGetFilterValues(TfrmResult::gcAnchorName)) {
    std::map<QString, int> diameters;
    for (int r = 0; r < m.rowCount(); ++r)
      if (text(r, TfrmResult::gcAnchorName) == n) ++diameters[text(r, TfrmResult::gcAnchorDiameter)];
    two.clear();
    for (const auto& [d, rows] : diameters)
      if (rows == 1 && two.size() < 2) two.insert(d);
    if (two.size() == 2) {
      name = n;
      break;
    }
  }
  ASSERT_EQ(two.size(), 2u);
  page.SetAnchorColumnFilter(TfrmResult::gcAnchorName, {name});
  page.SetAnchorColumnFilter(TfrmResult::gcAnchorDiameter, two);
  EXPECT_EQ(Candidates(), 2);
  QCoreApplication::processEvents();
  EXPECT_GE(CodeCount(15), 1);
  w.ShowPage(9);
  ASSERT_TRUE(WaitForCalculation());
  QCoreApplication::processEvents();
  EXPECT_EQ(FDM->Result()->DuebelResultList()->Count(), 2);

  // A refill keeps the filter; 1002 refills and empties the result grids; 23 removes it.
  page.NotifyChange(1002);
  EXPECT_EQ(Candidates(), 2);
  EXPECT_EQ(page.gtvResult->rowCount(), 0);
  EXPECT_EQ(page.gtvForce->rowCount(), 0);
  page.NotifyChange(23);
  EXPECT_EQ(Candidates(), page.gtvAnchor->rowCount());
  EXPECT_GT(Candidates(), 2);
}

TEST_F(ResultPage, TheChosenAnchorIsFocusedAfterReopeningAndCalculating) {
  TfrmAnchorMain& w = StartWindow();
  w.ShowPage(9);
  ASSERT_TRUE(WaitForCalculation());
  QCoreApplication::processEvents();
  const auto& list = *FDM->Result()->DuebelResultList();
  ASSERT_GE(list.Count(), 2);
  // Not the best possible one, so the focus cannot come from that choice.
  const calc::TDuebelResult* pick = list.GetBestPossibleResult() == list[0] ? list[1] : list[0];
  const int id = pick->CustomDuebel()->ID();
  Page().FocusResult(pick);
  const std::filesystem::path file = FFiles.Machine.parent_path() / "picked.anp";
  FDM->Project()->SaveToFile(file);
  FDM->GetCurrentPosition()->SetAnchorID(0);
  ASSERT_EQ(FDM->Project()->LoadFromFile(file), model::TLoadProjectStatus::lpSuccess);
  w.ShowPage(9);
  ASSERT_TRUE(WaitForCalculation());
  QCoreApplication::processEvents();
  ASSERT_NE(Page().GetFocusedResult(), nullptr);
  EXPECT_EQ(Page().GetFocusedResult()->CustomDuebel()->ID(), id);
  EXPECT_EQ(FDM->CurrentAnchorResult(), Page().GetFocusedResult());
}

// A load case with one verification of that utilisation and one force on anchor aAnchor.
void FillCase(calc::TLastfallResult& aCase, double aEta, int aAnchor) {
  AddProof(aCase, calc::TNachweisType::nwtTension, aEta);
  auto* forces = aCase.FSchnittkraftList->Add(std::make_unique<calc::TSchnittkraefte>());
  forces->Add(std::make_unique<calc::TSchnittkraft>())->SetDuebelIndex(aAnchor);
}

TEST_F(ResultPage, ForcesAndVerificationsComeFromTheGoverningCaseOfTheGoverningCombination) {
  StartWindow();
  Results({});
  calc::TDuebelResult* r = FDM->Result()->NewDuebelResult();
  r->SetCustomDuebel((*FDM->CurrentAnchorList_EU())[0]);
  // The first combination is not the governing one; in the governing one, the second case.
  FillCase(*r->LastKombinationen()->NewLastkombination()->FLastfallResultList->First(), 40, 1);
  calc::TLastKombination* governing = r->LastKombinationen()->NewLastkombination();
  FillCase(*governing->FLastfallResultList->First(), 60, 2);
  FillCase(*governing->FLastfallResultList->Add(std::make_unique<calc::TLastfallResult>()), 85, 3);
  Page().UpdateResult();
  Page().FocusResult(r);
  ASSERT_EQ(Page().GetFocusedResult(), r);
  ASSERT_EQ(Page().gtvForce->rowCount(), 1);
  EXPECT_EQ(Cell(*Page().grdForce, 0, TfrmResult::gcForceAnchorIndex), "3");
  ASSERT_EQ(Page().gtvProof->rowCount(), 1);
  EXPECT_EQ(Page().grdProof->model()->index(0, TfrmResult::gcProofUtilization).data(kUtilizationRole).toDouble(), 85);
}

TEST_F(ResultPage, EmptyGridsSayWhy) {
  TfrmAnchorMain& w = StartWindow();
  EXPECT_EQ(Page().grdAnchor->EmptyText(), "No suitable anchors found");
  EXPECT_EQ(Page().grdResult->EmptyText(), "Click Calculate");
  EXPECT_EQ(Page().grdForce->EmptyText(), "");
  EXPECT_EQ(Page().grdProof->EmptyText(), "");
  // The text is drawn in the empty result grid of the shown page.
  w.show();
  w.ShowPage(9);
  ASSERT_TRUE(WaitForCalculation());
  Page().ClearResult();
  QCoreApplication::processEvents();
  const QImage picture = Page().grdResult->viewport()->grab().toImage();
  int dark = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 160;
  EXPECT_GT(dark, 20);
}

TEST_F(ResultPage, ColumnsShareTheViewsWidthAndKeepTheirHeadersWhole) {
  TfrmAnchorMain& w = StartWindow();
  w.show();
  w.ShowPage(9);
  ASSERT_TRUE(WaitForCalculation());
  Results({95, 40});
  const auto& all = *FDM->Result()->DuebelResultList();
  Page().UpdateResult();
  Page().FocusResult(all[0]);
  for (const int width : {1024, 1600}) {
    w.resize(width, 768);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    for (TGridView* g : {Page().grdResult, Page().grdProof, Page().grdForce, Page().grdAnchor}) {
      SCOPED_TRACE(g->objectName().toStdString() + " " + std::to_string(width));
      const QHeaderView* header = g->horizontalHeader();
      int right = 0;
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        // In the narrow candidate list the columns beside the name give way below their
        // headers (their texts end in an ellipsis) so that the names show whole.
        if (g != Page().grdAnchor || c == TfrmResult::gcAnchorName) {
          EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << "column " << c;
        }
        right = std::max(right, header->sectionViewportPosition(c) + header->sectionSize(c));
      }
      // The columns end at the view's right edge: no scroll bar and no empty strip.
      EXPECT_LE(right, g->viewport()->width());
      EXPECT_GE(right, g->viewport()->width() - 1);
    }
  }
}

TEST_F(ResultPage, ASteelTheTextsDoNotKnowShowsAsADash) {
  StartWindow();
  Results({50});
  auto* anchor = const_cast<model::TCustomDuebel*>((*FDM->Result()->DuebelResultList())[0]->CustomDuebel());
  anchor->SetMaterial(static_cast<model::TMaterialType>(250));
  Page().UpdateResult();
  EXPECT_EQ(Cell(*Page().grdResult, 0, TfrmResult::gcResultSteel), "-");
}

// A bonded anchor whose product gives τRk = 0 for the chosen temperature range, as the TR 029
// library returns it: steel 17.857 % and the cone 35.572 % pass, the pull-out is not possible
// (utilisation -1) and the result carries the library's message. The grid does not offer it as
// acceptable, nor as the best result, and the message shows when the result is focused.
TEST_F(ResultPage, ACandidateWithoutBondStrengthIsNotApplicableAndSaysWhy) {
  StartWindow();
  Results({17.857});
  calc::TDuebelResult& r = *(*FDM->Result()->DuebelResultList())[0];
  calc::TLastfallResult& lf = *r.LastKombinationen()->First()->FLastfallResultList->First();
  AddProof(lf, calc::TNachweisType::nwtTension, -1.0);
  AddProof(lf, calc::TNachweisType::nwtTension, 35.572);
  const std::string message = "Verification not possible: the product data lack τRk for this temperature.";
  r.PlausibilityList()->AddError(message, model::TDuebelPlausibilityType::ptNone);
  Page().UpdateResult();
  TGridView& g = *Page().grdResult;
  EXPECT_EQ(Cell(g, 0, TfrmResult::gcResultUtilization), "-");
  EXPECT_EQ(Cell(g, 0, TfrmResult::gcResultResults), "Anchor not applicable");
  EXPECT_EQ(FDM->Result()->DuebelResultList()->GetBestPossibleResult(), nullptr);

  Page().FocusResult(&r);
  QCoreApplication::processEvents();
  ASSERT_EQ(FDM->CurrentAnchorResult(), &r);
  TfrmPlausibility& panel = *FWindow->FormPlausibility();
  panel.UpdatePlausibilities();
  QStringList rows;
  for (int i = 0; i < panel.grdPlausibilities->count(); ++i) rows << panel.grdPlausibilities->item(i)->text();
  EXPECT_TRUE(rows.contains(QString::fromStdString(message))) << rows.join(" | ").toStdString();
  FDM->SetCurrentAnchorResult(nullptr);
}

// The result page of a shown window at the default size 1024 x 768, calculated once.
class ShownResultPage : public ResultPage {
 protected:
  TfrmAnchorMain& ShowCalculated() {
    TfrmAnchorMain& w = StartWindow();
    w.show();
    w.resize(1024, 768);
    w.ShowPage(9);
    EXPECT_TRUE(WaitForCalculation());
    Settle();
    return w;
  }
  static void Settle() {
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  /// The verification rows of one result: tension, shear and interaction checks, aRows in all.
  calc::TDuebelResult& ResultWithProofRows(int aRows) {
    Results({60});
    calc::TDuebelResult& r = *(*FDM->Result()->DuebelResultList())[0];
    calc::TLastfallResult& lf = *r.LastKombinationen()->First()->FLastfallResultList->First();
    lf.FNachweise->Clear();
    for (int i = 0; i + 1 < aRows; ++i)
      AddProof(lf, i % 2 ? calc::TNachweisType::nwtShear : calc::TNachweisType::nwtTension, 10.0 + i)->SetCapacity(5.0);
    AddProof(lf, calc::TNachweisType::nwtInteraktion, 79.06);
    Page().UpdateResult();
    Page().FocusResult(&r);
    Settle();
    return r;
  }
  static void Wheel(QWidget* aViewport, int aDelta) {
    const QPointF at(aViewport->width() / 2.0, aViewport->height() / 2.0);
    QWheelEvent event(at, aViewport->mapToGlobal(at), QPoint(), QPoint(0, aDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(aViewport, &event);
  }
};

// The governing interaction is the last of many rows: the wheel brings it into view, a click
// selects and edits nothing, and the rows' text keeps the normal colour.
TEST_F(ShownResultPage, TheVerificationGridScrollsToItsLastRowButTakesNoInput) {
  ShowCalculated();
  calc::TDuebelResult& r = ResultWithProofRows(20);
  TGridView& p = *Page().grdProof;
  ASSERT_EQ(p.model()->rowCount(), 20);
  EXPECT_TRUE(p.isEnabled());
  EXPECT_EQ(p.editTriggers(), QAbstractItemView::NoEditTriggers);
  QScrollBar& bar = *p.verticalScrollBar();
  ASSERT_TRUE(bar.isVisible()) << "twenty rows fit the grid: the case proves nothing";
  EXPECT_TRUE(bar.isEnabled());
  const QModelIndex last = p.model()->index(19, TfrmResult::gcProofName);
  EXPECT_FALSE(p.viewport()->rect().contains(p.visualRect(last)));
  for (int i = 0; i < 40 && bar.value() < bar.maximum(); ++i) Wheel(p.viewport(), -120);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_TRUE(p.viewport()->rect().contains(p.visualRect(last)));
  EXPECT_EQ(p.model()->index(19, TfrmResult::gcProofUtilization).data(kUtilizationRole).toDouble(), 79.06);

  // A click or a double click on a row: no selection, no editor, the focused result stays.
  const QPoint row = p.visualRect(last).center();
  QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(p.viewport(), Qt::LeftButton, {}, row);
  Settle();
  EXPECT_TRUE(p.selectionModel()->selectedIndexes().isEmpty());
  EXPECT_TRUE(p.viewport()->findChildren<QLineEdit*>().isEmpty()) << "an editor opened";
  EXPECT_FALSE(p.hasFocus());
  EXPECT_EQ(Page().GetFocusedResult(), &r);
  EXPECT_EQ(p.model()->rowCount(), 20);

  // The names are drawn in the palette's text colour (black), not the greyed one of a
  // disabled view; the utilisation bars draw their captions black either way, so only the
  // name column counts.
  // (A disabled view greys its text to 128 or lighter in every style.)
  const QImage picture = p.viewport()->grab().toImage();
  int dark = 0, darkest = 255;
  for (int shown = 0; shown < p.model()->rowCount(); ++shown) {
    const auto ink = suite::testing::InkOf(picture, p.visualRect(p.model()->index(shown, TfrmResult::gcProofName)));
    dark += ink.DarkPixels;
    darkest = std::min(darkest, ink.Darkest);
  }
  EXPECT_GT(dark, 50);
  EXPECT_LT(darkest, 50);
}

// At the default size every column but the name shows its widest text whole; the name gives
// way first and keeps its whole text in the tooltip.
TEST_F(ShownResultPage, EveryColumnButTheNameShowsItsWidestTextWhole) {
  TfrmAnchorMain& w = ShowCalculated();
  ASSERT_EQ(w.size(), QSize(1024, 768));
  TGridView& g = *Page().grdResult;
  ASSERT_GT(g.model()->rowCount(), 0);
  const QFontMetrics metrics = g.fontMetrics();
  // The item view's text margin on either side of a cell's text.
  const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
  const QHeaderView& header = *g.horizontalHeader();
  bool nameCut = false;
  for (int c = 0; c < g.model()->columnCount(); ++c) {
    int widest = 0;
    QString widestText;
    for (int r = 0; r < g.model()->rowCount(); ++r) {
      const QString text = g.model()->index(r, c).data().toString();
      if (metrics.horizontalAdvance(text) > widest) widest = metrics.horizontalAdvance(text), widestText = text;
    }
    if (c == TfrmResult::gcResultAnchorName) {
      nameCut = header.sectionSize(c) < widest + 2 * margin;
      continue;
    }
    EXPECT_GE(header.sectionSize(c), widest + 2 * margin) << "column " << c << ": " << widestText.toStdString();
  }
  // The case is one where the columns do not all fit: the name is the one cut.
  EXPECT_TRUE(nameCut);
  for (int r = 0; r < g.model()->rowCount(); ++r) {
    const QModelIndex name = g.model()->index(r, TfrmResult::gcResultAnchorName);
    EXPECT_EQ(name.data(Qt::ToolTipRole).toString(), name.data().toString());
  }
}

// The widest text of a grid's column, by the view's font.
QString WidestText(const TGridView& aGrid, int aColumn) {
  const QFontMetrics metrics = aGrid.fontMetrics();
  QString widest;
  for (int r = 0; r < aGrid.model()->rowCount(); ++r) {
    const QString text = aGrid.model()->index(r, aColumn).data().toString();
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest)) widest = text;
  }
  return widest;
}

/// The item view's text margin on either side of a cell's text.
int TextMargin(const TGridView& aGrid) {
  return aGrid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &aGrid) + 1;
}

/// The first and the last column of aArea holding a pixel darker than mid grey; {-1, -1} for none.
std::pair<int, int> InkColumns(const QImage& aPicture, const QRect& aArea) {
  int first = -1, last = -1;
  const QRect area = aArea & aPicture.rect();
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (qGray(aPicture.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

/// How wide the ink of aText is when drawn whole in aFont.
int WholeInkWidth(const QString& aText, const QFont& aFont) {
  const QFontMetrics metrics(aFont);
  QImage image(metrics.horizontalAdvance(aText) + 20, metrics.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(aFont);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, aText);
  }
  const auto [first, last] = InkColumns(image, image.rect());
  return first < 0 ? 0 : last - first + 1;
}

// The result grid keeps its rule at the default size: the name is the one column cut, and
// keeps its whole text in its tooltip.
TEST_F(ShownResultPage, TheResultGridCutsItsNameFirst) {
  TfrmAnchorMain& w = ShowCalculated();
  ASSERT_EQ(w.size(), QSize(1024, 768));
  TGridView& g = *Page().grdResult;
  ASSERT_GT(g.model()->rowCount(), 1);
  const QString widestName = WidestText(g, TfrmResult::gcResultAnchorName);
  // Names of more than a few letters: a cut one would say nothing.
  ASSERT_GE(widestName.size(), 12) << widestName.toStdString();
  EXPECT_LT(g.horizontalHeader()->sectionSize(TfrmResult::gcResultAnchorName),
            g.fontMetrics().horizontalAdvance(widestName) + 2 * TextMargin(g))
      << "the result grid's columns all fit: the case proves nothing";
}

// The candidate list of each sample project at the default size 1024 x 768: its rows of one
// product differ in diameter and embedment depth, so every diameter and hef shows whole, by the
// font's metrics and in the drawn picture; the name gives way (its tooltip keeps it whole), the
// steel may shorten, and every column still fits the view. The picture is kept beside the test.
TEST_F(ShownResultPage, EachSamplesCandidateListShowsEveryDiameterAndHefWhole) {
  struct TSample {
    const char* File;
    bool Aci;
    const char* Reference;
  };
  const TSample samples[] = {{"tr029_four_anchors_edge.tqp", false, "candidate_list_tr029.png"},
                             {"aci318_11_imperial.tqp", true, "candidate_list_aci318.png"}};
  const std::filesystem::path folder = std::filesystem::path(SUITE_SOURCE_DIR) / "data/samples";
  for (const TSample& s : samples) {
    SCOPED_TRACE(s.File);
    FWindow.reset();
    FDM.reset();
    FSettingsStored = false;
    if (s.Aci) StoreAciImperial();
    StartDataModule();
    TfrmAnchorMain& w = StartWindow({QString::fromStdString((folder / s.File).string())});
    w.show();
    w.resize(1024, 768);
    w.ShowPage(9);
    ASSERT_TRUE(WaitForCalculation());
    Settle();
    ASSERT_EQ(w.size(), QSize(1024, 768));
    TGridView& g = *Page().grdAnchor;
    ASSERT_GT(g.model()->rowCount(), 1);
    const QFontMetrics metrics = g.fontMetrics();
    const int margin = TextMargin(g);
    const QHeaderView& header = *g.horizontalHeader();

    // By the metrics: every text of the two columns fits its cell.
    for (const int c : {TfrmResult::gcAnchorDiameter, TfrmResult::gcAnchorHef}) {
      const QString widest = WidestText(g, c);
      EXPECT_GE(header.sectionSize(c), metrics.horizontalAdvance(widest) + 2 * margin)
          << "column " << c << ": " << widest.toStdString();
    }
    // The sample's names do not all fit beside them: the name is the column that gave way.
    const QString widestName = WidestText(g, TfrmResult::gcAnchorName);
    EXPECT_LT(header.sectionSize(TfrmResult::gcAnchorName), metrics.horizontalAdvance(widestName) + 2 * margin)
        << "every name fits: the case proves nothing";
    for (int r = 0; r < g.model()->rowCount(); ++r) {
      const QModelIndex name = g.model()->index(r, TfrmResult::gcAnchorName);
      EXPECT_EQ(name.data(Qt::ToolTipRole).toString(), name.data().toString());
    }
    int total = 0;
    for (int c = 0; c < g.model()->columnCount(); ++c)
      if (!g.isColumnHidden(c)) total += header.sectionSize(c);
    EXPECT_LE(total, g.viewport()->width());

    // In the picture: the ink of every shown diameter and hef is as wide as its text drawn
    // whole (a cut one ends in an ellipsis inside a narrower cell). The focused row is drawn
    // light on dark and is left out.
    const QImage viewport = g.viewport()->grab().toImage();
    const qreal ratio = viewport.devicePixelRatio();
    ASSERT_EQ(ratio, 1.0);
    int checked = 0;
    for (int r = 0; r < g.model()->rowCount(); ++r) {
      if (r == g.currentIndex().row()) continue;
      for (const int c : {TfrmResult::gcAnchorDiameter, TfrmResult::gcAnchorHef}) {
        const QModelIndex cell = g.model()->index(r, c);
        const QRect rect = g.visualRect(cell).adjusted(1, 1, -1, -1);
        if (!g.viewport()->rect().contains(rect)) continue;
        const QString text = cell.data().toString();
        const auto [first, last] = InkColumns(viewport, rect);
        ASSERT_GE(first, 0) << text.toStdString();
        EXPECT_NEAR(last - first + 1, WholeInkWidth(text, g.font()), 1) << "row " << r << ": " << text.toStdString();
        ++checked;
      }
    }
    EXPECT_GE(checked, 8);

    const std::string reference = std::string(SUITE_SOURCE_DIR "/anchor/ui/tests/references/") + s.Reference;
    const auto comparison = suite::testing::CompareWithReference(g.grab().toImage(), reference);
    EXPECT_TRUE(comparison.Matches) << comparison.Message;
  }
}

}  // namespace
}  // namespace anchor::ui::test
