#pragma once

#include <string>

namespace tessivarne {

// The longest name, in bytes, that the file system of a folder takes for a
// file in it (NAME_MAX as that file system has it); -1 when the system
// cannot tell, as for a folder that does not exist.
long longestFileName(const std::string& folder);

}  // namespace tessivarne
