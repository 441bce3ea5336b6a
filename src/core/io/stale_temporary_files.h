#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace quorvel {

// Removes what a save cut short left in `folder`: the temporary files WriteFileAtomically names
// after each of `fileNames` ("task.dat.Ab12Cd", six letters or digits after the dot). Only regular
// files of this user changed before `before` (the start of this process) go, so a save under way
// is never touched. Returns the names removed, in no particular order.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder,
                                                   const std::vector<std::string>& fileNames,
                                                   std::chrono::system_clock::time_point before);

}  // namespace quorvel
