#pragma once

#include <QString>

namespace quorvel {

// The recorder library's file name.
inline constexpr const char* kMacroLibraryName = "libquorvelmacro.so";

// Where the recorder library is: next to the program (the build tree), else in the installed
// program's private library folder. Empty when neither holds it.
QString FindMacroLibrary(const QString& programFolder);

}  // namespace quorvel
