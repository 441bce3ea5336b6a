/*
 * Hooking always fails with LibraryMissing, so nothing is ever reported; unhooking does nothing.
 */
#include "platform/unsupported/unsupported_macro_recorder.h"

namespace quorvel {

HookResult UnsupportedMacroRecorder::HookOn(std::function<void(const RecordedInput&)> /*report*/)
{
    return HookResult::LibraryMissing;
}

void UnsupportedMacroRecorder::HookOff() {}

}  // namespace quorvel
