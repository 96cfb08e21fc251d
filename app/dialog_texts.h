#pragma once
// Captions and button texts of the message dialogs. They start as the built-in German texts;
// once a language library is loaded, TLanguageResources puts the library's texts in their
// place. The dialogs of the user interface take their texts from here.

#include <functional>
#include <string>
#include <string_view>

#include "core/base/enums.h"

namespace app {

SUITE_ENUM(TMsgDlgText, mdtWarning, mdtError, mdtInformation, mdtConfirmation, mdtYes, mdtNo, mdtOK, mdtCancel,
           mdtHelp, mdtHelpNone, mdtHelpCaption, mdtAbort, mdtRetry, mdtIgnore, mdtAll, mdtNoToAll, mdtYesToAll,
           mdtClose)

struct TMsgDlgTextInfo {
  int TextID;
  std::string_view BuiltIn;  // with its accelerator ("&Ja")
};

/// Text ID and built-in text of a dialog text.
const TMsgDlgTextInfo& MsgDlgTextInfo(TMsgDlgText aText);

/// The text the dialogs show now.
std::string MsgDlgText(TMsgDlgText aText);

/// Fetches every dialog text through aFetch (by its text ID, in the order of TMsgDlgText)
/// and uses the results from then on.
void ReplaceMsgDlgTexts(const std::function<std::string(int aTextID)>& aFetch);

/// Back to the built-in texts.
void ResetMsgDlgTexts();

}  // namespace app
