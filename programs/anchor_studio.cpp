// AnchorStudio: binds the calculation libraries, starts the data module on the product
// database, shows the main window and runs until it closes. The first argument, when it names
// an existing file, is opened as a project; "-L" shows every text with its alias. Numbers take
// the separators of the environment's numeric locale (LC_NUMERIC).

#include <QApplication>
#include <QMessageBox>

#include <memory>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_report.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "app/dialog_texts.h"
#include "app/forms/user_number_format.h"
#include "app/language_resources.h"
#include "cad/document/gl_offscreen.h"
#include "calc/calc_libraries.h"

namespace {

void ShowError(const std::string& aText) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(app::MsgDlgText(app::TMsgDlgText::mdtError)),
                  QString::fromStdString(aText), QMessageBox::Ok);
  box.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // The scene's views and its exports share one GL context group, set up before the application.
  cad::document::PrepareOpenGL();
  QApplication application(argc, argv);
  // Numbers are typed and shown with the separators of the user's locale.
  app::ApplyUserNumberFormat();
  calc::LoadCalculationLibraries(calc::TCalcLibraryDirectories::Installed(), ShowError);
  int result = 1;
  {
    // The print preview shows the calculation report of each design method.
    anchor::ui::TfrmReport::RegisterReportFactory(anchor::ui::CreateAnchorReport);
    app::TdmAnchorEnvironment environment;
    environment.ShowError = ShowError;
    environment.ShowAlias = app::HasShowAliasSwitch(argc, argv);
    auto dm = std::make_unique<app::TdmAnchor>(std::move(environment));
    if (!dm->Terminated()) {
      QStringList arguments = application.arguments().mid(1);
      arguments.removeIf([](const QString& a) { return a.compare("-L", Qt::CaseInsensitive) == 0; });
      std::unique_ptr<anchor::ui::TfrmVelkAnchorMain> window(
          anchor::ui::TfrmCustomMain::Create<anchor::ui::TfrmVelkAnchorMain>(nullptr, arguments));
      if (!dm->Terminated()) {
        window->show();
        result = application.exec();
      }
      // The window goes first: it joins its calculations before the data module goes.
      window.reset();
    }
  }
  calc::FreeCalculationLibraries();
  return result;
}
