// AnchorStudio: binds the calculation libraries, starts the data module on the product
// database, shows the main window and runs until it closes. The first argument, when it names
// an existing file, is opened as a project; "-L" shows every text with its alias. Numbers take
// the separators of the environment's numeric locale (LC_NUMERIC). Without a display to start
// on (no X server where DISPLAY leads) the program says so and ends with kExitNoDisplay, before
// Qt would end it; without an OpenGL context (a platform without OpenGL, a display without GLX)
// the scene cannot draw: the program says so and ends with kExitNoOpenGL.

#include <QApplication>
#include <QMessageBox>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// The exit status when no platform that Qt would try can start.
constexpr int kExitNoDisplay = 4;

// What Qt starts on: the platforms it tries in turn and the X display named on the command line.
struct TQtStart {
  std::vector<std::string> Platforms;
  std::optional<std::string> Display;
};

// As Qt reads it: the "-platform" argument (or "--platform"), else QT_QPA_PLATFORM, each a list
// "name:options;name..."; else its default, the X platform, with Wayland before it in a Wayland
// session (the versions of Qt tell that session by different variables: either counts here, so
// that the list holds whatever Qt tries). The X platform reads "-display" itself.
TQtStart QtStart(int argc, char** argv) {
  TQtStart start;
  std::string list;
  if (const char* value = std::getenv("QT_QPA_PLATFORM"); value && *value) list = value;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg == "-platform")
      list = argv[++i];
    else if (arg == "-display")
      start.Display = argv[++i];
  }
  if (list.empty()) {
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (std::getenv("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland")) list = "wayland;";
    list += "xcb";
  }
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(';', at), list.size());
    std::string name = list.substr(at, std::min(list.find(':', at), end) - at);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty()) start.Platforms.push_back(name);
    at = end + 1;
  }
  return start;
}

// Why no platform of aStart can start; empty when one may. Only the X platform is tried here,
// with an X connection opened and closed again through the client library its plugin uses;
// whether another platform starts (Wayland, or one that draws into memory) is left to Qt.
std::string WhyNoDisplay(const TQtStart& aStart) {
  if (aStart.Platforms.empty()) return {};
  for (const std::string& name : aStart.Platforms)
    if (name != "xcb") return {};
  const char* display = aStart.Display ? aStart.Display->c_str() : std::getenv("DISPLAY");
  const std::string source = aStart.Display ? "-display" : "DISPLAY";
  if (!display) return source + " is not set";
  if (!*display) return source + " is empty";
  struct xcb_connection_t;
  using TConnect = xcb_connection_t* (*)(const char*, int*);
  using THasError = int (*)(xcb_connection_t*);
  using TDisconnect = void (*)(xcb_connection_t*);
  // Kept mapped: the X platform loads the same library again.
  void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!xcb) return std::string("the X client library cannot be loaded (") + ::dlerror() + ")";
  const auto connect = reinterpret_cast<TConnect>(::dlsym(xcb, "xcb_connect"));
  const auto hasError = reinterpret_cast<THasError>(::dlsym(xcb, "xcb_connection_has_error"));
  const auto disconnect = reinterpret_cast<TDisconnect>(::dlsym(xcb, "xcb_disconnect"));
  int error = -1;
  if (connect && hasError && disconnect) {
    xcb_connection_t* connection = connect(display, nullptr);
    error = hasError(connection);
    disconnect(connection);
  }
  ::dlclose(xcb);
  if (error < 0) return "the X client library libxcb.so.1 lacks the calls to connect";
  const std::string named = source + " \"" + display + "\"";
  // The error codes of the X client library's connections (XCB_CONN_CLOSED_PARSE_ERR,
  // XCB_CONN_CLOSED_INVALID_SCREEN).
  switch (error) {
    case 0: return {};
    case 5: return named + " names no X display";
    case 6: return "the X server of " + named + " has no such screen";
    default: return "no X server on " + named + " takes a connection (none runs there, or it turns this user away)";
  }
}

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
  // Qt ends the program (with SIGABRT) when no platform starts; there is no one to see a box.
  if (const std::string reason = WhyNoDisplay(QtStart(argc, argv)); !reason.empty()) {
    std::cerr << "AnchorStudio needs a display: " << reason << "." << std::endl;
    return kExitNoDisplay;
  }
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
