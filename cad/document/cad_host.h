#pragma once
// What the drawing kit asks of the program that hosts it: questions, warnings and the kit's
// notifications. Model code never opens a window itself; the document holds a host, and the
// default host answers without a user (warnings logged, questions answered "no", notifications
// dropped), so the kit also runs in tests and batch jobs.

#include <cstdint>
#include <string>

namespace cad::document {

enum class TCAD_ConfirmAnswer : std::uint8_t { caYes, caNo, caYesToAll };

/// The kit's notification to its host window.
enum TCAD_KitMessageID : int {
  /// A table reports a bad index (wParam 4, lParam the address of a TCAD_KitIndexError valid
  /// during the call) or a refused delete (wParam 703, lParam 0).
  kmKitError = 1,
};

inline constexpr std::uintptr_t kKitErrorBadIndex = 4;
inline constexpr std::uintptr_t kKitErrorRefusedDelete = 703;

struct TCAD_KitIndexError {
  int Index = 0;
  std::string ListName;
};

class TCAD_Host {
 public:
  virtual ~TCAD_Host() = default;
  /// A yes/no question; "yes to all" lets a walk stop asking.
  virtual TCAD_ConfirmAnswer confirm(const std::string& aText) = 0;
  /// A warning the user acknowledges with OK.
  virtual void warn(const std::string& aText) = 0;
  virtual void kitMessage(int aID, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

/// No user: warnings go to the log, every question is answered "no", notifications are
/// dropped.
class TCAD_NullHost : public TCAD_Host {
 public:
  TCAD_ConfirmAnswer confirm(const std::string& aText) override;
  void warn(const std::string& aText) override;
  void kitMessage(int, std::uintptr_t, std::intptr_t) override {}

  static TCAD_NullHost& Instance();
};

}  // namespace cad::document
