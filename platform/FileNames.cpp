/*
 * Passes on pathconf's answer unchanged, where -1 can also mean no limit.
 */
#include "platform/FileNames.h"

#include <unistd.h>

namespace tessivarne {

long longestFileName(const std::string& folder)
{
    return ::pathconf(folder.c_str(), _PC_NAME_MAX);
}

}  // namespace tessivarne
