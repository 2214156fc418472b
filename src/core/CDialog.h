#pragma once

/// The dialogs that the Java side draws.
namespace kavrin::CDialog {

/// Acts on a closed dialog. Button 1 is its first, positive button and 0 its second.
void processDialogCallback(int dialogId, int button);

} // namespace kavrin::CDialog
