#pragma once

namespace quorvel {

// Macro files hold the virtual-key codes of the platform the format comes from, so that a macro
// recorded here replays there and the other way round. These translate between them and X
// keysyms; both answer 0 for a key the table does not know.

// The virtual-key code of a keysym. Left and right modifiers become the generic Shift, Control
// and Alt codes: the left/right codes fall among the codes a recording reads as mouse reports.
int VirtualKeyOfKeysym(unsigned long keysym);

// The keysym to type for a virtual-key code; the left/right modifier codes of other recorders
// are accepted too.
unsigned long KeysymOfVirtualKey(int virtualKey);

}  // namespace quorvel
