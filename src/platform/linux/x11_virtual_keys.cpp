/*
 * Translates between X keysyms and the numeric virtual-key codes stored in macro files, in both
 * directions. Letters, digits, keypad digits and function keys are computed from continuous code
 * ranges. Every other key is looked up in two tables: one holds the keysym that replay types for
 * each code, the other holds further keysyms that recording folds into an existing code. Both
 * functions answer 0 for anything they do not know.
 */
#include "platform/linux/x11_virtual_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace quorvel {
namespace {

// Pairs a virtual-key code with an X keysym. One keysym can appear under several codes, as
// XK_Shift_L does under 16 and 160.
struct KeyPair {
    int virtualKey;
    unsigned long keysym;
};

// One keysym per code, the one replay types. Letters and digits are continuous ranges, below.
constexpr KeyPair kKeys[] = {
    {8, XK_BackSpace},
    {9, XK_Tab},
    {12, XK_Clear},
    {13, XK_Return},
    {16, XK_Shift_L},
    {17, XK_Control_L},
    {18, XK_Alt_L},
    {19, XK_Pause},
    {20, XK_Caps_Lock},
    {27, XK_Escape},
    {32, XK_space},
    {33, XK_Prior},
    {34, XK_Next},
    {35, XK_End},
    {36, XK_Home},
    {37, XK_Left},
    {38, XK_Up},
    {39, XK_Right},
    {40, XK_Down},
    {41, XK_Select},
    {43, XK_Execute},
    {44, XK_Print},
    {45, XK_Insert},
    {46, XK_Delete},
    {47, XK_Help},
    {91, XK_Super_L},
    {92, XK_Super_R},
    {93, XK_Menu},
    {95, XF86XK_Sleep},
    {106, XK_KP_Multiply},
    {107, XK_KP_Add},
    {108, XK_KP_Separator},
    {109, XK_KP_Subtract},
    {110, XK_KP_Decimal},
    {111, XK_KP_Divide},
    {144, XK_Num_Lock},
    {145, XK_Scroll_Lock},
    {160, XK_Shift_L},
    {161, XK_Shift_R},
    {162, XK_Control_L},
    {163, XK_Control_R},
    {164, XK_Alt_L},
    {165, XK_Alt_R},
    {166, XF86XK_Back},
    {167, XF86XK_Forward},
    {168, XF86XK_Refresh},
    {169, XF86XK_Stop},
    {170, XF86XK_Search},
    {171, XF86XK_Favorites},
    {172, XF86XK_HomePage},
    {173, XF86XK_AudioMute},
    {174, XF86XK_AudioLowerVolume},
    {175, XF86XK_AudioRaiseVolume},
    {176, XF86XK_AudioNext},
    {177, XF86XK_AudioPrev},
    {178, XF86XK_AudioStop},
    {179, XF86XK_AudioPlay},
    {180, XF86XK_Mail},
    {181, XF86XK_AudioMedia},
    {182, XF86XK_MyComputer},
    {183, XF86XK_Calculator},
    {186, XK_semicolon},
    {187, XK_equal},
    {188, XK_comma},
    {189, XK_minus},
    {190, XK_period},
    {191, XK_slash},
    {192, XK_grave},
    {219, XK_bracketleft},
    {220, XK_backslash},
    {221, XK_bracketright},
    {222, XK_apostrophe},
    {226, XK_less},
};

// Keysyms that are not the one replay types for their code but come from the same key.
constexpr KeyPair kAlsoRecorded[] = {
    {16, XK_Shift_R},  {17, XK_Control_R},        {18, XK_Alt_R},       {18, XK_Meta_L},
    {18, XK_Meta_R},   {18, XK_ISO_Level3_Shift}, {9, XK_ISO_Left_Tab}, {13, XK_KP_Enter},
    {12, XK_KP_Begin}, {33, XK_KP_Prior},         {34, XK_KP_Next},     {35, XK_KP_End},
    {36, XK_KP_Home},  {37, XK_KP_Left},          {38, XK_KP_Up},       {39, XK_KP_Right},
    {40, XK_KP_Down},  {45, XK_KP_Insert},        {46, XK_KP_Delete},   {19, XK_Break},
    {44, XK_Sys_Req},  {93, XK_Multi_key},
};

}  // namespace

int VirtualKeyOfKeysym(unsigned long keysym)
{
    if (keysym >= XK_a && keysym <= XK_z) {
        // Lower- and upper-case letters share one code, the upper-case character: XK_b gives 'B',
        // which is 66.
        return int(keysym - XK_a) + 'A';
    }
    if (keysym >= XK_A && keysym <= XK_Z) {
        return int(keysym - XK_A) + 'A';
    }
    if (keysym >= XK_0 && keysym <= XK_9) {
        return int(keysym - XK_0) + '0';
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        // Keypad digits take the codes 96 to 105: XK_KP_3 gives 3 + 96 = 99.
        return int(keysym - XK_KP_0) + 96;
    }
    if (keysym >= XK_F1 && keysym <= XK_F24) {
        // XK_F1 to XK_F24 are consecutive, so F24 gives 23 + 112 = 135, which is the top of the
        // range KeysymOfVirtualKey accepts.
        return int(keysym - XK_F1) + 112;
    }
    // A keysym found here never reaches the main table; XK_KP_Enter, for instance, gives 13.
    for (const KeyPair& pair : kAlsoRecorded) {
        if (pair.keysym == keysym) {
            return pair.virtualKey;
        }
    }
    // The first matching pair wins, and 160 to 165 are skipped, so XK_Shift_L gives 16.
    for (const KeyPair& pair : kKeys) {
        // The left/right modifier codes are never recorded.
        if (pair.keysym == keysym && (pair.virtualKey < 160 || pair.virtualKey > 165)) {
            return pair.virtualKey;
        }
    }
    // Any keysym outside these ranges and both tables gives 0.
    return 0;
}

unsigned long KeysymOfVirtualKey(int virtualKey)
{
    // Letter codes give the lower-case keysym: 'B' (66) gives XK_b.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return XK_a + unsigned(virtualKey - 'A');
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return XK_0 + unsigned(virtualKey - '0');
    }
    if (virtualKey >= 96 && virtualKey <= 105) {
        return XK_KP_0 + unsigned(virtualKey - 96);
    }
    if (virtualKey >= 112 && virtualKey <= 135) {
        return XK_F1 + unsigned(virtualKey - 112);
    }
    // Only the main table is searched, so a recorded XK_KP_Enter comes back through code 13 as
    // XK_Return.
    for (const KeyPair& pair : kKeys) {
        if (pair.virtualKey == virtualKey) {
            return pair.keysym;
        }
    }
    return 0;
}

}  // namespace quorvel
