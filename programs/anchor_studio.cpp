// AnchorStudio: binds the calculation libraries, starts the data module on the product
// database, shows the main window and runs until it closes. The first argument, when it names
// an existing file, is opened as a project; "-L" shows every text with its alias. Numbers take
// the separators of the environment's numeric locale (LC_NUMERIC). Without an OpenGL context
// (a platform without OpenGL, a display without GLX) the scene cannot draw: the program says so
// and ends with kExitNoOpenGL.

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "anchor/data/dm_anchor.h"
#include "anchor/ui/frm_report.h"
#include "anchor/ui/frm_velk_anchor_main.h"
#include "app/dialog_texts.h"
#include "app/forms/user_number_format.h"
#include "app/language_resources.h"
#include "cad/document/gl_offscreen.h"
#include "calc/calc_libraries.h"

namespace {

/// The exit status when no OpenGL context can be had.
constexpr int kExitNoOpenGL = 3;

void ShowError(const std::string& aText) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(app::MsgDlgText(app::TMsgDlgText::mdtError)),
                  QString::fromStdString(aText), QMessageBox::Ok);
  box.exec();
}

// Whether the scene can draw: the platform shows OpenGL widgets (its windows are composited
// through OpenGL, which those drawing into memory are not, even where they can make a context)
// and the scene's kind of context (the kit's share group, GL 2.1 or later) can be had; else why
// not.
bool HasOpenGL(std::string& aReason) {
  static const QStringList kOpenGLPlatforms{"xcb", "wayland", "wayland-egl", "eglfs", "windows", "cocoa"};
  const QString platform = QGuiApplication::platformName();
  if (!kOpenGLPlatforms.contains(platform)) {
    aReason = "the platform \"" + platform.toStdString() + "\" shows no OpenGL views";
    return false;
  }
  try {
    const cad::document::TGLOffscreenContext context;
    return true;
  } catch (const std::exception& e) {
    aReason = e.what();
    return false;
  }
}

// Standard error always; a box as well where there is a display to show it on (not on the
// platforms that draw into memory only, where no one could close it).
void ReportNoOpenGL(const std::string& aReason) {
  const std::string text = "AnchorStudio needs an OpenGL display (OpenGL 2.1 or later); none is available here (" +
                           aReason + ").";
  std::cerr << text << std::endl;
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) ShowError(text);
}

}  // namespace

int main(int argc, char** argv) {
  // The scene's views and its exports share one GL context group, set up before the application.
  cad::document::PrepareOpenGL();
  QApplication application(argc, argv);
  // Before anything else starts: the first paint of the scene would end the program.
  if (std::string reason; !HasOpenGL(reason)) {
    ReportNoOpenGL(reason);
    return kExitNoOpenGL;
  }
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
