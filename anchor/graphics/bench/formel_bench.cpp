// One paint of the formula controls of an input page: twenty controls with the loads page's
// symbols, each paint parsing, measuring and drawing its formula again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <array>
#include <memory>
#include <vector>

#include "anchor/graphics/bench/bench_app.h"
#include "anchor/graphics/formel_editor.h"

namespace {

using anchor::graphics::TAlignment;
using anchor::graphics::TFormelEditor;

using anchor::graphics::bench::App;

// Eighteen of the twenty entries carry a subscript and the plain y and z do not, so both shapes
// get parsed. The page height below counts on twenty rows.
constexpr std::array<const char*, 20> kSymbole{
    "{N}_{u}", "{V}_{uy}", "{V}_{uz}", "{M}_{ux}", "{M}_{uy}", "{M}_{uz}", "{N}_{d}",
    "{V}_{yd}", "{V}_{zd}", "{M}_{xd}", "{M}_{yd}", "{M}_{zd}", "y",       "z",
    "{z}_{1}", "{z}_{2}",  "{y}_{1}",  "{y}_{2}",  "{e}_{y}",  "{e}_{z}"};

void BM_PaintLoadsPageSymbols(benchmark::State& state) {
  App();
  QWidget page;
  // The last editor is placed at 19 * 20 = 380 and ends at 397, inside the 400 pixel page.
  page.resize(200, 20 * 20);
  std::vector<TFormelEditor*> editors;
  for (std::size_t i = 0; i < kSymbole.size(); ++i) {
    // The page owns the editors as their Qt parent; the vector only borrows them.
    auto* editor = new TFormelEditor(&page);
    editor->setGeometry(0, static_cast<int>(i) * 20, 40, 17);
    editor->SetAutoSize(true);
    editor->SetAlignment(TAlignment::taLeftJustify);
    editor->SetSubscriptSize(0.99);
    editor->SetSupscriptSize(0.99);
    editor->SetFormel(QString::fromLatin1(kSymbole[i]));
    editors.push_back(editor);
  }
  QImage image(page.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    // The render calls below pass DrawChildren without DrawWindowBackground, so without this fill
    // a paint would blend over the glyphs of the one before.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (TFormelEditor* editor : editors)
      editor->render(&painter, editor->pos(), QRegion(), QWidget::DrawChildren);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  // Twenty items per iteration make the reported rate count formulas, not pages.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(editors.size()));
}
BENCHMARK(BM_PaintLoadsPageSymbols)->Unit(benchmark::kMicrosecond);

}  // namespace
