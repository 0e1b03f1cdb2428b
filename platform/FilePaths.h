#pragma once

#include "platform/SaveTarget.h"

#include <string>

#include <sys/types.h>

namespace tessivarne {

// The folder part and the last name of a path: "/a/b" gives "/a" and "b",
// "/b" gives "/" and "b", "b" gives "." and "b".
struct PathParts {
    std::string folder;
    std::string name;
};
PathParts splitPath(const std::string& path);

// The kind of file that a stat's st_mode tells.
FileKind fileKindOf(mode_t mode);

}  // namespace tessivarne
